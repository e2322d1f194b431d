#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Graphic.h"

// Decoration of the loading screens: two emojis take turns rising across their lane.
class collageGirlloadingAnim final : public engine::Behaviour<collageGirlloadingAnim> {
public:
    static constexpr std::string_view kTypeName = "collageGirlloadingAnim";

    engine::Ref<engine::Image> Emoji1;
    engine::Ref<engine::Image> Emoji2;

    void start() override;

private:
    void riseInTurn();
};
