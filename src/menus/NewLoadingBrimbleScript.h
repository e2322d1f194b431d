#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// The studio logo intro: the blue backdrop drops in, the girl pops up, the three logo letters pop
// one after the other and the caption appears.
class NewLoadingBrimbleScript final : public engine::Behaviour<NewLoadingBrimbleScript> {
public:
    static constexpr std::string_view kTypeName = "NewLoadingBrimbleScript";

    engine::Ref<engine::GameObject> BlueBackGround;
    engine::Ref<engine::GameObject> Girl;
    engine::Ref<engine::GameObject> LetterOne;
    engine::Ref<engine::GameObject> LetterTwo;
    engine::Ref<engine::GameObject> LetterThree;
    engine::Ref<engine::GameObject> LogoText;

    void start() override;
};
