#include <algorithm>
#include <cmath>
#include <string>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "engine/GameObject.h"
#include "studio/StripDrag.h"

namespace driver {

namespace {

// An item is in view when its centre is on the canvas with room for a finger.
constexpr float kHalfWidth = kCanvasHalfWidth - 60;
// Long enough for a strip to slide in or settle after a drag.
constexpr int kMostSettleFrames = 120;
constexpr int kMostStrokes = 8;
// Where the outermost item of a strip at rest stands: a press there lands on an item.
constexpr float kOuterItem = 420;

float xOf(const engine::GameObject& object) { return object.position().x; }

StripDrag* stripOf(engine::GameObject& object) {
    for (engine::GameObject* at = &object; at; at = at->parent())
        if (auto* strip = at->getComponent<StripDrag>()) return strip;
    return nullptr;
}

bool inView(const engine::GameObject& object) { return std::abs(xOf(object)) <= kHalfWidth; }

// Frames until the object comes into view or has stood still a while, as a player waits for a
// strip to slide in or come to rest.
void settle(Context& ctx, const engine::GameObject& object) {
    constexpr int kStillFrames = 20;
    float last = xOf(object);
    for (int i = 0, still = 0; i < kMostSettleFrames && still < kStillFrames; ++i) {
        runFrames(ctx, 1);
        if (inView(object) && std::abs(xOf(object) - last) < 0.01f) return;
        still = std::abs(xOf(object) - last) < 0.01f ? still + 1 : 0;
        last = xOf(object);
    }
}

// What a player does to reach an item past the screen's edge: wait for its strip to come to rest,
// then drag the strip slowly sideways, holding still before lifting so it does not fly on. Does
// nothing at all to an item already in view.
void reveal(Context& ctx, const Args& a) {
    auto& object = findObject(ctx, a[0]);
    if (!object.activeInHierarchy()) throw Failure("cannot reveal " + inQuotes(a[0]) + ": it is not shown");
    if (inView(object)) return;
    settle(ctx, object);
    if (inView(object)) return;
    StripDrag* strip = stripOf(object);
    if (!strip) throw Failure(inQuotes(a[0]) + " is off the canvas and in no strip a finger can drag");
    // The finger presses an item at the end the strip moves away from (gaps between items take
    // no touch) and stays on the screen, so a long way takes a few strokes.
    for (int pass = 0; pass < kMostStrokes && !inView(object); ++pass) {
        const float y = object.position().y;
        const float toward = xOf(object) > 0 ? -1.f : 1.f;
        const float from = -toward * kOuterItem;
        const float way = toward * std::min(std::abs(xOf(object)), 2 * kOuterItem);
        stroke(ctx, {from, y}, {{from + way, y}, {from + way, y}}, 0.5);
        settle(ctx, object);
    }
    if (!inView(object))
        throw Failure("dragging its strip did not bring " + inQuotes(a[0]) + " into view");
}

} // namespace

std::vector<Command> revealCommands() {
    return {{"reveal", 1, 1, "reveal OBJECT", reveal}};
}

} // namespace driver
