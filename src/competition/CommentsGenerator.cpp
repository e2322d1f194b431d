#include "competition/CommentsGenerator.h"

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Tween.h"

namespace {

constexpr float kFirstStrip = 0.1f;
constexpr float kStripInterval = 16.6f;
constexpr float kCanvasWidth = 1080;

} // namespace

void CommentsGenerator::start() {
    engine().scheduler().invokeRepeating(*this, "ShowComments", kFirstStrip, kStripInterval);
}

// The template stays hidden; each copy shows, enters at the template's place (off the right edge)
// and scrolls left until it has left the screen, where it goes.
void CommentsGenerator::ShowComments() {
    auto* original = Scroller.get();
    if (!original) return;
    auto& strip = engine::instantiate(*original, gameObject());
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
