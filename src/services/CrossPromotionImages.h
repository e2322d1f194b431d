#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace services {

// Fixed promotion pictures: each scene that holds them shows the next of the three in turn.
class CrossPromotionImages final : public engine::Behaviour<CrossPromotionImages> {
public:
    static constexpr std::string_view kTypeName = "CrossPromotionImages";

    std::array<engine::GameObject*, 3> CPImages{};
    static inline int num = 0; // counts across the scenes of one run

    void start() override;

private:
    engine::Routine showNext();
};

} // namespace services
