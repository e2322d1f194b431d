/*
 * Plays the part of the player's finger and back key in a script, and also reaches past the input
 * to handlers, fields and active flags. Targets are found by name, and arguments are checked
 * before anything is changed. Tap and back run the frames that let the game react, and drag leaves
 * its timing to stroke. Call, set and activate run no frame here, so effects that need one show
 * only after a later command runs it.
 */
#include <cmath>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/driver/Commands.h"

namespace driver {

namespace {

engine::Vec2 centreOf(const engine::GameObject& object) { return object.position().xy(); }

bool onCanvas(engine::Vec2 at) { return std::abs(at.x) <= kCanvasHalfWidth && std::abs(at.y) <= kCanvasHalfHeight; }

std::string pointText(engine::Vec2 at) {
    std::ostringstream text;
    text << "(" << at.x << ", " << at.y << ")";
    return text.str();
}

void tap(Context& ctx, const Args& a) {
    auto& object = findObject(ctx, a[0]);
    if (!object.activeInHierarchy()) throw Failure("cannot tap " + inQuotes(a[0]) + ": it is not shown");
    // The press may replace the scene, and the object with it: only its place is kept.
    const engine::Vec2 at = centreOf(object);
    if (!onCanvas(at)) throw Failure("cannot tap " + inQuotes(a[0]) + ": its centre " + pointText(at) + " is off the canvas");
    auto& input = ctx.game.engine().input();
    // Press and release get a frame each, so the game sees the pointer down before it goes up.
    input.pressPointer(at);
    runFrames(ctx, 1);
    input.releasePointer(at);
    runFrames(ctx, 1);
}

void drag(Context& ctx, const Args& a) {
    const engine::Vec2 from = centreOf(findObject(ctx, a[0]));
    // X and Y are the canvas point where the finger ends, not an offset from the object; the time
    // is capped at 60 seconds.
    stroke(ctx, from, {{parseFloat(a[1]), parseFloat(a[2])}}, parseAmount(a[3], 60));
}

void back(Context& ctx, const Args&) {
    ctx.game.engine().input().pressBack();
    runFrames(ctx, 1);
}

void call(Context& ctx, const Args& a) {
    auto& component = findComponent(ctx, a[0]);
    const engine::Handler* handler = engine::findHandler(component.handlers(), a[1]);
    if (!handler) throw Malformed(a[0] + " has no handler " + inQuotes(a[1]));
    engine::HandlerArg arg;
    switch (handler->kind) {
    case engine::ArgKind::None:
        if (a.size() > 2) throw Malformed(a[1] + " takes no argument");
        break;
    case engine::ArgKind::Int:
        if (a.size() < 3) throw Malformed(a[1] + " takes a whole number");
        arg = parseInt(a[2]);
        break;
    case engine::ArgKind::String:
        // A text argument may be left out and is then passed as an empty string, while a missing
        // whole number is refused.
        arg = a.size() > 2 ? a[2] : std::string();
        break;
    }
    handler->call(component.self(), arg);
}

void set(Context& ctx, const Args& a) {
    auto access = findField(ctx, a[0]);
    if (!access.field->set(access.self, a[1])) throw Malformed("cannot set " + a[0] + " to " + inQuotes(a[1]));
}

void activate(Context& ctx, const Args& a) { findObjectOrComponent(ctx, a[0]).setActive(parseBool(a[1])); }

} // namespace

std::vector<Command> inputCommands() {
    return {
        {"tap", 1, 1, "tap OBJECT", tap},
        {"drag", 4, 4, "drag OBJECT X Y SECONDS", drag},
        {"back", 0, 0, "back", back},
        {"call", 2, 3, "call COMPONENT HANDLER [ARG]", call},
        {"set", 2, 2, "set COMPONENT.FIELD VALUE", set},
        {"activate", 2, 2, "activate OBJECT|COMPONENT true|false", activate},
    };
}

} // namespace driver
