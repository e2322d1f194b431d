/*
 * Copies a template object and its subtree under a new parent. Each call makes the object, sets
 * its own fields, adds its components and then calls itself for the children with the new copy as
 * their parent, so the tree is built from the top down.
 */
#include "engine/Instantiate.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Physics2D.h"

namespace engine {

namespace {

// A new component starts with default settings, so a switched-off state has to be carried over as
// well.
void copyGraphic(const Graphic& from, Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.setEnabled(from.enabled());
}

void copyComponents(const GameObject& from, GameObject& to, const ComponentCopier& copyOther) {
    for (auto& component : from.components()) {
        // Settings are carried over field by field, so a field added to Image, Text or
        // BoxCollider2D needs a line here too.
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            auto& copy = to.addComponent<Image>();
            copyGraphic(*image, copy);
            copy.sprite = image->sprite;
            copy.fillMethod = image->fillMethod;
            copy.fillAmount = image->fillAmount;
            copy.fillOrigin = image->fillOrigin;
            copy.fillClockwise = image->fillClockwise;
            copy.preserveAspect = image->preserveAspect;
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            auto& copy = to.addComponent<Text>();
            copyGraphic(*text, copy);
            copy.text = text->text;
            copy.fontSize = text->fontSize;
            copy.bold = text->bold;
            copy.align = text->align;
        } else if (auto* box = dynamic_cast<const BoxCollider2D*>(component.get())) {
            auto& copy = to.addComponent<BoxCollider2D>();
            copy.size = box->size;
            copy.offset = box->offset;
            copy.isTrigger = box->isTrigger;
        } else if (copyOther) {
            // The copier gets the target object and adds to it itself, so it may add one
            // component, several or none.
            copyOther(*component, to);
        }
    }
}

} // namespace

GameObject& instantiate(const GameObject& original, GameObject& parent, const ComponentCopier& copyOther) {
    auto& copy = parent.addChild(original.name());
    copy.tag = original.tag;
    // These are local values, so the copy's place follows its new parent: (10, 0) under an
    // unturned, unscaled parent at (100, 0) lands at (110, 0).
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    copy.localRotation = original.localRotation;
    copy.size = original.size;
    // Before the components go on, so a hidden template's copy wakes only when it is shown.
    copy.setActive(original.activeSelf());
    copyComponents(original, copy, copyOther);
    // Children come last, so copyOther runs on an object that has none of its copied children yet.
    for (auto& child : original.children()) instantiate(*child, copy, copyOther);
    return copy;
}

} // namespace engine
