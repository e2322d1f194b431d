/*
 * Small inline steps that change one aspect of a scene part: its picture, animation, particle
 * burst or response to taps. The component steps resolve the reference first, then look up the
 * component, and do nothing when either is null, so callers need no checks of their own. The
 * picture and tap steps share one lookup and the animation steps another.
 */
#pragma once
#include <string_view>
#include <vector>

#include "core/Shown.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

// Steps on the model parts the wardrobe shows; a part the scene does not have is skipped.
namespace wardrobe {

using scene_objects::setShown;

inline engine::Image* imageOf(const engine::Ref<engine::GameObject>& part) {
    auto* o = part.get();
    return o ? o->getComponent<engine::Image>() : nullptr;
}

inline void setPicture(const engine::Ref<engine::GameObject>& part, const engine::Sprite& picture) {
    if (auto* image = imageOf(part)) image->sprite = picture;
}

// A part without an Image is still switched on, since only the picture step depends on that
// component.
inline void showPicture(const engine::Ref<engine::GameObject>& part, const engine::Sprite& picture) {
    setShown(part, true);
    setPicture(part, picture);
}

// A picture table's entry for a 0-based index; the scene gives one per item button.
inline engine::Sprite entry(const std::vector<engine::Sprite>& table, int index) {
    // The sign test and the signed cast keep a negative index from passing as a huge unsigned one.
    // With three pictures, 0 to 2 give an entry, while -1 and 3 give a default Sprite.
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : engine::Sprite();
}

inline engine::Animator* animatorOf(const engine::Ref<engine::GameObject>& part) {
    auto* o = part.get();
    return o ? o->getComponent<engine::Animator>() : nullptr;
}

inline void restartAnimation(const engine::Ref<engine::GameObject>& part) {
    if (auto* a = animatorOf(part)) a->restart();
}

inline void switchOnAnimation(const engine::Ref<engine::GameObject>& part) {
    if (auto* a = animatorOf(part)) a->setEnabled(true);
}

inline void playState(const engine::Ref<engine::GameObject>& part, std::string_view state) {
    if (auto* a = animatorOf(part)) a->play(state);
}

inline void playBurst(const engine::Ref<engine::GameObject>& effect) {
    if (auto* o = effect.get())
        if (auto* burst = o->getComponent<engine::ParticleSystem>()) burst->play();
}

// Changes only raycastTarget, so the buttons stay as visible as they were.
inline void setTappable(const std::vector<engine::Ref<engine::GameObject>>& buttons, bool tappable) {
    for (auto& button : buttons)
        if (auto* image = imageOf(button)) image->raycastTarget = tappable;
}

} // namespace wardrobe
