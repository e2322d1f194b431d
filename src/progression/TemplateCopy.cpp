#include "progression/TemplateCopy.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "progression/MoveCoins.h"
#include "progression/coinsSpriteChange.h"

namespace progression {

namespace {

void copyGraphic(const engine::Graphic& from, engine::Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.setEnabled(from.enabled());
}

void copyComponents(const engine::GameObject& from, engine::GameObject& to) {
    for (auto& component : from.components()) {
        if (auto* image = dynamic_cast<const engine::Image*>(component.get())) {
            auto& copy = to.addComponent<engine::Image>();
            copyGraphic(*image, copy);
            copy.sprite = image->sprite;
            copy.fillMethod = image->fillMethod;
            copy.fillAmount = image->fillAmount;
            copy.fillOrigin = image->fillOrigin;
            copy.fillClockwise = image->fillClockwise;
            copy.preserveAspect = image->preserveAspect;
        } else if (auto* text = dynamic_cast<const engine::Text*>(component.get())) {
            auto& copy = to.addComponent<engine::Text>();
            copyGraphic(*text, copy);
            copy.text = text->text;
            copy.fontSize = text->fontSize;
            copy.bold = text->bold;
            copy.align = text->align;
        } else if (auto* mover = dynamic_cast<const MoveCoins*>(component.get())) {
            to.addComponent<MoveCoins>().target = mover->target;
        } else if (auto* sparkle = dynamic_cast<const coinsSpriteChange*>(component.get())) {
            to.addComponent<coinsSpriteChange>().DiamondImages = sparkle->DiamondImages;
        }
    }
}

} // namespace

engine::GameObject& copyTemplate(const engine::GameObject& original, engine::GameObject& parent) {
    auto& copy = parent.addChild(original.name());
    copy.tag = original.tag;
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    copy.localRotation = original.localRotation;
    copy.size = original.size;
    // Before the components go on, so a hidden template's copy wakes only when it is shown.
    copy.setActive(original.activeSelf());
    copyComponents(original, copy);
    for (auto& child : original.children()) copyTemplate(*child, copy);
    return copy;
}

} // namespace progression
