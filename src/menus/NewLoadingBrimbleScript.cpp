#include "menus/NewLoadingBrimbleScript.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

// A part the scene leaves out is skipped, and the next comes straight on.
void NewLoadingBrimbleScript::start() {
    auto& tweens = engine().tweens();
    auto intro = tweens.sequence().owner(*this);
    auto pop = [&](const engine::Ref<engine::GameObject>& part, float seconds) {
        if (part) intro.then(tweens.scale(*part, 1.f, seconds).ease(engine::Ease::OutBack));
    };
    if (BlueBackGround) intro.then(tweens.moveLocal(*BlueBackGround, {0, 0, 0}, 1.f).ease(engine::Ease::OutBack));
    pop(Girl, 0.4f);
    for (auto* letter : {&LetterOne, &LetterTwo, &LetterThree}) pop(*letter, 0.3f);
    intro.call([this] {
        if (LogoText) LogoText->setActive(true);
    });
}
