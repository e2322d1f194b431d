#include "competition/CommentsGenerator.h"

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Physics2D.h"
#include "engine/Tween.h"

namespace {

constexpr float kFirstStrip = 0.1f;
constexpr float kStripInterval = 16.6f;
constexpr float kCanvasWidth = 1080;

void copyGraphic(const engine::Graphic& from, engine::Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.setEnabled(from.enabled());
}

// What a strip is made of: pictures, labels and the emojis' colliders with their tags.
void copyParts(const engine::GameObject& from, engine::GameObject& to) {
    for (auto& component : from.components()) {
        if (auto* image = dynamic_cast<const engine::Image*>(component.get())) {
            auto& copy = to.addComponent<engine::Image>();
            copyGraphic(*image, copy);
            copy.sprite = image->sprite;
            copy.preserveAspect = image->preserveAspect;
        } else if (auto* text = dynamic_cast<const engine::Text*>(component.get())) {
            auto& copy = to.addComponent<engine::Text>();
            copyGraphic(*text, copy);
            copy.text = text->text;
            copy.fontSize = text->fontSize;
            copy.bold = text->bold;
            copy.align = text->align;
        } else if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(component.get())) {
            auto& copy = to.addComponent<engine::BoxCollider2D>();
            copy.size = box->size;
            copy.offset = box->offset;
            copy.isTrigger = box->isTrigger;
        }
    }
}

engine::GameObject& copyOf(const engine::GameObject& original, engine::GameObject& parent) {
    auto& copy = parent.addChild(original.name());
    copy.tag = original.tag;
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    copy.localRotation = original.localRotation;
    copy.size = original.size;
    copy.setActive(original.activeSelf());
    copyParts(original, copy);
    for (auto& child : original.children()) copyOf(*child, copy);
    return copy;
}

} // namespace

void CommentsGenerator::start() {
    engine().scheduler().invokeRepeating(*this, "ShowComments", kFirstStrip, kStripInterval);
}

// The template stays hidden; each copy shows, enters at the template's place (off the right edge)
// and scrolls left until it has left the screen, where it goes.
void CommentsGenerator::ShowComments() {
    auto* original = Scroller.get();
    if (!original) return;
    auto& strip = copyOf(*original, gameObject());
    strip.setActive(true);
    // A strip moves its own length between two strips, so the next one follows it without a gap.
    const float speed = strip.size.x / kStripInterval;
    const float travel = strip.size.x + kCanvasWidth;
    engine()
        .tweens()
        .moveLocalX(strip, strip.localPosition.x - travel, travel / speed)
        .ease(engine::Ease::Linear)
        .owner(*this)
        .onComplete([copy = engine::Ref<engine::GameObject>(&strip)] {
            if (auto* gone = copy.get()) gone->destroy();
        });
}

engine::HandlerTable CommentsGenerator::handlerTable() {
    return {engine::handler("ShowComments", &CommentsGenerator::ShowComments)};
}
