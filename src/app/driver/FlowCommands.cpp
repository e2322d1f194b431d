#include "app/Game.h"
#include "app/driver/Commands.h"

namespace driver {

namespace {

// A load takes effect at the end of a frame and the scene starts in the next one; the commands
// return once it has started.
void settleScene(Context& ctx) { runFrames(ctx, 2); }

void boot(Context& ctx, const Args&) {
    ctx.game.boot();
    settleScene(ctx);
}

void load(Context& ctx, const Args& a) {
    if (!ctx.game.engine().scenes().load(a[0])) throw Malformed("no scene named " + inQuotes(a[0]));
    settleScene(ctx);
}

void advance(Context& ctx, const Args& a) {
    float seconds = parseFloat(a[0]);
    if (seconds < 0) throw Malformed("cannot advance by a negative time");
    runSeconds(ctx, seconds);
}

void frames(Context& ctx, const Args& a) {
    int count = parseInt(a[0]);
    if (count < 0) throw Malformed("cannot run a negative number of frames");
    runFrames(ctx, count);
}

void seed(Context& ctx, const Args& a) { ctx.game.engine().random().seed(static_cast<std::uint64_t>(parseInt(a[0]))); }

void clock(Context& ctx, const Args& a) {
    if (a[0] == "set") {
        auto ticks = platform::SystemClock::parse(a.size() > 1 ? a[1] : "");
        if (!ticks) throw Malformed("expected clock set YYYY-MM-DDTHH:MM:SS");
        ctx.game.clock().set(*ticks);
    } else if (a[0] == "advance" && a.size() > 1) {
        ctx.game.clock().advanceHours(parseFloat(a[1]));
    } else {
        throw Malformed("expected clock set DATE or clock advance HOURS");
    }
}

} // namespace

std::vector<Command> flowCommands() {
    return {
        {"boot", 0, 0, "boot", boot},
        {"load", 1, 1, "load SCENE", load},
        {"advance", 1, 1, "advance SECONDS", advance},
        {"frames", 1, 1, "frames N", frames},
        {"seed", 1, 1, "seed N", seed},
        {"clock", 2, 2, "clock set YYYY-MM-DDTHH:MM:SS | clock advance HOURS", clock},
    };
}

} // namespace driver
