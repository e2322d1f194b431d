#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// The free mode's congratulations panel: an interstitial is asked for each time it shows, and
// its Continue button grows in only after the player has had a moment with the look.
class Congo final : public engine::Behaviour<Congo> {
public:
    static constexpr std::string_view kTypeName = "Congo";

    engine::Ref<engine::GameObject> Continue; // starts at the size the scene gives it
    engine::Ref<engine::GameObject> Emoji;    // set by the scene; the panel itself leaves it alone

    void onEnable() override;
};
