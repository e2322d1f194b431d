#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Reflection.h"
#include "services/HouseAds.h"

namespace services {

// The house content of one ad view, filled anew from the shared source each time the view comes
// on screen. A promoted game shows its icon in the gold frame and a call to action that opens its
// store page; a tip shows its picture alone.
class HouseCard final : public engine::Behaviour<HouseCard> {
public:
    static constexpr std::string_view kTypeName = "HouseCard";

    struct Parts {
        engine::Ref<engine::Text> heading;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> line;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::GameObject> frame;  // around a game's icon
        engine::Ref<engine::GameObject> action; // a game's call to action
    };

    HouseCard(std::shared_ptr<HouseAds> source, Parts parts) : source_(std::move(source)), parts_(std::move(parts)) {}

    void fill();
    const HouseAd& shown() const { return shown_; }
    // Opens the promoted game's store page; a tip has none.
    void OpenLink();

    static engine::HandlerTable handlerTable() { return {engine::handler("OpenLink", &HouseCard::OpenLink)}; }

private:
    std::shared_ptr<HouseAds> source_;
    Parts parts_;
    HouseAd shown_;
};

} // namespace services
