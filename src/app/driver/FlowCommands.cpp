#include "app/Game.h"
#include "app/driver/Commands.h"
#include "platform/SystemClock.h"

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

// A script plays at most an hour of game time a command: more is a typing slip that would hang.
constexpr double kLongestAdvance = 3600;
// The wall clock moves at most a century a command.
constexpr double kLongestClockHours = 100 * 365.25 * 24;

void advance(Context& ctx, const Args& a) { runSeconds(ctx, parseAmount(a[0], kLongestAdvance)); }

void frames(Context& ctx, const Args& a) {
    int count = parseInt(a[0]);
    if (count < 0 || count > kLongestFrames)
        throw Malformed("expected a number of frames from 0 to " + std::to_string(kLongestFrames) + ", got " + inQuotes(a[0]));
    runFrames(ctx, count);
}

void seed(Context& ctx, const Args& a) { ctx.game.engine().random().seed(static_cast<std::uint64_t>(parseInt(a[0]))); }

void clock(Context& ctx, const Args& a) {
    if (a[0] == "set") {
        auto ticks = platform::SystemClock::parse(a.size() > 1 ? a[1] : "");
        if (!ticks) throw Malformed("expected clock set YYYY-MM-DDTHH:MM:SS");
        ctx.game.clock().set(*ticks);
    } else if (a[0] == "advance" && a.size() > 1) {
        // The clock may also be put back, as a player can.
        const bool back = a[1].starts_with('-');
        const double hours = parseAmount(back ? std::string_view(a[1]).substr(1) : a[1], kLongestClockHours);
        ctx.game.clock().advanceHours(back ? -hours : hours);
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
