#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Reflection.h"

namespace services {

// A full-screen ad while it is shown: its panel covers the game and takes every touch. The close
// button appears once the countdown has run out; a video counts down to its reward and fills its
// bar over its length, and reports the reward only at the end, so closing it early pays nothing. It runs on real time,
// whatever the game's time scale.
class FullScreenAd final : public engine::Behaviour<FullScreenAd> {
public:
    static constexpr std::string_view kTypeName = "FullScreenAd";

    struct Timing {
        float closeAfter = 0;  // seconds before the close button shows
        float videoLength = 0; // 0: not a video
    };
    struct Parts {
        engine::Ref<engine::Text> countdown;
        engine::Ref<engine::Image> progress;
        engine::Ref<engine::GameObject> close;
        engine::Ref<engine::Text> rewardCountdown; // a video's seconds to its reward
    };

    FullScreenAd(Timing timing, Parts parts) : timing_(timing), parts_(std::move(parts)) {}

    // onClosed runs once the player has closed it.
    void present(std::function<void()> onReward, std::function<void()> onClosed = {});
    bool showing() const { return gameObject().activeSelf(); }
    void Close();

    void update() override;

    static engine::HandlerTable handlerTable() { return {engine::handler("Close", &FullScreenAd::Close)}; }

private:
    void refresh();

    Timing timing_;
    Parts parts_;
    double shownAt_ = 0;
    bool rewarded_ = false;
    std::function<void()> onReward_;
    std::function<void()> onClosed_;
};

} // namespace services
