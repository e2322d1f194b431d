#include "menus/NewLoadingBrimbleScript.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace {
constexpr int kLetterCount = 3;
}

void NewLoadingBrimbleScript::start() {
    if (!BlueBackGround) return popGirl();
    engine().tweens().moveLocal(*BlueBackGround, {0, 0, 0}, 1.f).ease(engine::Ease::OutBack).owner(*this).onComplete([this] { popGirl(); });
}

void NewLoadingBrimbleScript::popGirl() {
    if (!Girl) return popLetter(0);
    engine().tweens().scale(*Girl, 1.f, 0.4f).ease(engine::Ease::OutBack).owner(*this).onComplete([this] { popLetter(0); });
}

void NewLoadingBrimbleScript::popLetter(int index) {
    if (index == kLetterCount) {
        if (LogoText) LogoText->setActive(true);
        return;
    }
    const engine::Ref<engine::GameObject> letters[kLetterCount] = {LetterOne, LetterTwo, LetterThree};
    if (!letters[index]) return popLetter(index + 1);
    engine().tweens().scale(*letters[index], 1.f, 0.3f).ease(engine::Ease::OutBack).owner(*this).onComplete([this, index] {
        popLetter(index + 1);
    });
}
