/*
 * The common ground of the driver's commands: playing frames, moving a finger, reading arguments
 * and finding objects, fields and files. Time passes only through the run loop in fixed steps,
 * which makes durations a count of frames. The parsers and finders throw Malformed instead of
 * returning a failure value, so commands can use their results unchecked.
 */
#include "app/driver/DriverContext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/Game.h"
#include "app/RunLoop.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace driver {

void runFrames(Context& ctx, int frames) {
    for (int i = 0; i < frames; ++i) ctx.loop.frame(kFrameSeconds);
}

// Rounds to the nearest frame: 0.25 s plays 15, while 0.005 s comes to 0.3 of a frame and plays
// none.
void runSeconds(Context& ctx, double seconds) { runFrames(ctx, static_cast<int>(seconds * 60.0 + 0.5)); }

// Takes one frame for the press, framesPerLeg for each leg and one for the release: two legs of
// 0.1 s play 1 + 6 + 6 + 1 = 14 frames.
void stroke(Context& ctx, engine::Vec2 from, const std::vector<engine::Vec2>& through, double secondsPerLeg) {
    auto& input = ctx.game.engine().input();
    // At least one frame, or a leg of zero seconds would skip its point altogether.
    const int framesPerLeg = std::max(1, static_cast<int>(secondsPerLeg * 60 + 0.5));
    engine::Vec2 at = from;
    input.pressPointer(at);
    runFrames(ctx, 1);
    for (const engine::Vec2 to : through) {
        const engine::Vec2 legStart = at;
        for (int step = 1; step <= framesPerLeg; ++step) {
            // Worked out from the start of the leg rather than added up step by step, so rounding
            // does not pile up; the last step has the fraction 1 and ends the leg at its point.
            at = legStart + (to - legStart) * (static_cast<float>(step) / framesPerLeg);
            input.movePointer(at);
            runFrames(ctx, 1);
        }
    }
    input.releasePointer(at);
    runFrames(ctx, 1);
}

float parseFloat(std::string_view text) {
    float value;
    // The value is unset until read succeeds, so the finite check must come second.
    if (!engine::FieldCodec<float>::read(text, value) || !std::isfinite(value)) throw Malformed("not a number: " + inQuotes(text));
    return value;
}

int parseInt(std::string_view text) {
    int value;
    if (!engine::FieldCodec<int>::read(text, value)) throw Malformed("not a whole number: " + inQuotes(text));
    return value;
}

double parseAmount(std::string_view text, double most) {
    // parseFloat has already refused NaN, which would slip through both comparisons below.
    const double value = parseFloat(text);
    if (value < 0 || value > most)
        throw Malformed("expected a number from 0 to " + engine::FieldCodec<double>::write(most) + ", got " + inQuotes(text));
    return value;
}

bool parseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw Malformed("expected true or false, got " + inQuotes(text));
}

engine::GameObject& findObject(Context& ctx, std::string_view name) {
    if (auto* object = ctx.game.engine().find(name)) return *object;
    throw Malformed("no object named " + inQuotes(name));
}

engine::Component& findComponent(Context& ctx, std::string_view typeName) {
    if (auto* component = ctx.game.engine().findComponent(typeName)) return *component;
    throw Malformed("no live component " + inQuotes(typeName));
}

// Objects come first: a name shared by an object and a component class gives the object.
engine::GameObject& findObjectOrComponent(Context& ctx, std::string_view name) {
    if (auto* object = ctx.game.engine().find(name)) return *object;
    if (auto* component = ctx.game.engine().findComponent(name)) return component->gameObject();
    throw Malformed("no object or component named " + inQuotes(name));
}

// Splits at the first dot, so any later dot belongs to the field's name. The result points into
// the live owner and must not outlast it.
FieldAccess findField(Context& ctx, std::string_view qualifiedName) {
    auto dot = qualifiedName.find('.');
    if (dot == std::string_view::npos) throw Malformed("expected Component.Field, got " + inQuotes(qualifiedName));
    auto owner = qualifiedName.substr(0, dot);
    auto name = qualifiedName.substr(dot + 1);
    const engine::FieldTable* table;
    void* self;
    if (owner == "GameManager") {
        // GameManager is reached through its instance, not the component search; its table is
        // built once and kept, since the returned field points into it.
        static const engine::FieldTable gameManagerFields = GameManager::fieldTable();
        table = &gameManagerFields;
        self = &GameManager::instance();
    } else {
        auto& component = findComponent(ctx, owner);
        table = component.fields();
        self = component.self();
    }
    if (auto* field = engine::findField(table, name)) return {field, self};
    throw Malformed(std::string(owner) + " has no field " + inQuotes(name));
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::filesystem::path underDataFolder(Context& ctx, const std::string& relative) {
    std::filesystem::path path(relative);
    // Folds the dots away before judging: "a/../b" becomes "b" and passes, "a/../../b" becomes
    // "../b" and is refused.
    auto inside = path.lexically_normal();
    if (relative.empty() || path.is_absolute() || inside.empty() || *inside.begin() == "..")
        throw Malformed("expected a path inside the data folder, got " + inQuotes(relative));
    // A link inside the folder must not lead out of it either.
    std::error_code ec;
    // The weak form also takes a path whose last parts do not exist yet, as expect-no-file needs.
    const auto folder = std::filesystem::weakly_canonical(ctx.game.dataDir(), ec);
    const auto target = std::filesystem::weakly_canonical(ctx.game.dataDir() / inside, ec);
    // Compares whole path parts, so a sibling folder whose name merely begins like the data
    // folder's does not pass as inside.
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (ec || end != folder.end()) throw Malformed("expected a path inside the data folder, got " + inQuotes(relative));
    return ctx.game.dataDir() / inside;
}

} // namespace driver
