#pragma once
#include <array>

#include "core/GameSession.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace services {

// Fixed promotion pictures: each scene that holds them shows the next of the three in turn.
class CrossPromotionImages final : public engine::Behaviour<CrossPromotionImages> {
public:
    static constexpr std::string_view kTypeName = "CrossPromotionImages";

    std::array<engine::GameObject*, 3> CPImages{};
    // Counts across the scenes of one game.
    static int& num() { return GameSession::current().crossPromotion.num; }

    void start() override;

private:
    engine::Routine showNext();
};

} // namespace services
