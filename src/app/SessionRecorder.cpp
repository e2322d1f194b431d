#include "app/SessionRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "app/Game.h"
#include "app/driver/DriverContext.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"
#include "engine/Scene.h"
#include "platform/SystemClock.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// A finger that moved less than this between press and lift tapped.
constexpr float kTapSlop = 12;

// A word the script reads back as it is; empty when the driver's syntax cannot hold it.
std::string scriptWord(const std::string& text) {
    if (text.empty() || text.find_first_of("\"#\n") != std::string::npos) return {};
    return text.find_first_of(" \t\r") == std::string::npos ? text : "\"" + text + "\"";
}

// Canvas points to a tenth of a unit; seconds to the microsecond.
std::string number(double value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The shortest path that the driver's lookup resolves to this very object, or empty.
std::string nameFor(engine::Engine& engine, engine::GameObject& object) {
    std::string path;
    for (const engine::GameObject* at = &object; at; at = at->parent()) {
        path = path.empty() ? at->name() : at->name() + "/" + path;
        if (engine.find(path) == &object) return path;
    }
    return {};
}

// What a press at this point lands on: the kept layer (a full-screen ad) lies over the scene.
engine::GameObject* hitAt(engine::Engine& engine, engine::Vec2 at) {
    if (auto* hit = engine::Input::hitTest(engine.persistentScene(), at)) return hit;
    return engine.activeScene() ? engine::Input::hitTest(*engine.activeScene(), at) : nullptr;
}

bool within(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// The button a press on a picture inside it presses, when a tap on the button's own centre lands
// inside it too: "tap BuyBtn" reads better than a tap on its label, and does the same.
engine::GameObject& tappedObject(engine::Engine& engine, engine::GameObject& hit) {
    for (engine::GameObject* at = &hit; at; at = at->parent())
        if (at->getComponent<engine::Button>()) return within(hitAt(engine, at->position().xy()), *at) ? *at : hit;
    return hit;
}

} // namespace

SessionRecorder::SessionRecorder(Game& game, std::ostream& out, std::uint64_t seed) : game_(game), out_(out) {
    engine::Engine& engine = game.engine();
    out_ << "# A window session, recorded: replay with fashion-studio --headless --fresh --data-dir DIR --script FILE\n";
    out_ << "seed " << seed << "\n";
    out_ << "clock set " << platform::SystemClock::format(game.clock().localTicks()) << "\n";
    for (const auto& [key, value] : engine.prefs().entries()) {
        const std::string word = scriptWord(key);
        const std::string text = std::holds_alternative<std::int32_t>(value) ? std::to_string(std::get<std::int32_t>(value))
                                                                             : std::get<std::string>(value);
        const std::string quoted = text.empty() ? "\"\"" : scriptWord(text);
        if (word.empty() || quoted.empty()) {
            out_ << "# a stored value the script cannot spell is left out\n";
            continue;
        }
        out_ << "pref-set " << word << (std::holds_alternative<std::int32_t>(value) ? " int " : " string ") << quoted << "\n";
    }
    out_ << "boot\n";
    engine.input().watch([this](engine::Input::EventKind kind, engine::Vec2 at) { onInput(kind, at); });
}

SessionRecorder::~SessionRecorder() { game_.engine().input().watch({}); }

void SessionRecorder::frame(float seconds) { elapsed_ += seconds; }

void SessionRecorder::finish() {
    catchUp(elapsed_);
    out_ << "screenshot " << kFinalScreenshot << "\n";
    out_.flush();
    game_.screenshot(game_.dataDir() / kFinalScreenshot);
}

void SessionRecorder::onInput(engine::Input::EventKind kind, engine::Vec2 at) {
    using Kind = engine::Input::EventKind;
    switch (kind) {
    case Kind::Back:
        catchUp(elapsed_);
        command("back", 1);
        break;
    case Kind::Down:
        stroke_ = {{at, elapsed_}};
        pressedName_.clear();
        if (auto* hit = hitAt(game_.engine(), at))
            pressedName_ = scriptWord(nameFor(game_.engine(), tappedObject(game_.engine(), *hit)));
        break;
    case Kind::Move:
        if (!stroke_.empty()) stroke_.push_back({at, elapsed_});
        break;
    case Kind::Up: {
        if (stroke_.empty()) break;
        stroke_.push_back({at, elapsed_});
        const engine::Vec2 from = stroke_.front().at;
        const bool still = std::all_of(stroke_.begin(), stroke_.end(), [&](const Sample& s) {
            return std::hypot(s.at.x - from.x, s.at.y - from.y) < kTapSlop;
        });
        if (still) writeTap();
        else writeDrag();
        stroke_.clear();
        break;
    }
    }
}

// A button acts when the finger lifts, so the replayed tap lifts in the frame the player's did.
void SessionRecorder::writeTap() {
    catchUp(stroke_.back().time - kFrame);
    const engine::Vec2 at = stroke_.front().at;
    if (!pressedName_.empty()) command("tap " + pressedName_, 2);
    else command("drag-at 0 " + number(at.x) + " " + number(at.y) + " " + number(at.x) + " " + number(at.y), 3);
}

// The stroke as the driver plays one: even legs through points taken at even times.
void SessionRecorder::writeDrag() {
    catchUp(stroke_.front().time);
    const double duration = stroke_.back().time - stroke_.front().time;
    const int legs = std::clamp(static_cast<int>(std::lround(duration / kFrame)), 1, driver::kMostLegs);
    const int framesPerLeg = std::max(1, static_cast<int>(std::lround(duration / legs / kFrame)));
    std::string line = "drag-at " + number(framesPerLeg * kFrame, 6);
    line += " " + number(stroke_.front().at.x) + " " + number(stroke_.front().at.y);
    std::size_t next = 0;
    for (int leg = 1; leg <= legs; ++leg) {
        const double time = stroke_.front().time + duration * leg / legs;
        while (next + 1 < stroke_.size() && stroke_[next + 1].time <= time) ++next;
        const engine::Vec2 at = leg == legs ? stroke_.back().at : stroke_[next].at;
        line += " " + number(at.x) + " " + number(at.y);
    }
    if (!pressedName_.empty()) line += " # on " + pressedName_;
    command(line, 2 + legs * framesPerLeg);
}

void SessionRecorder::catchUp(double until) {
    int frames = static_cast<int>(std::lround(until / kFrame)) - scriptFrames_;
    while (frames > 0) {
        const int step = std::min(frames, driver::kLongestFrames);
        out_ << "frames " << step << "\n";
        scriptFrames_ += step;
        frames -= step;
    }
}

void SessionRecorder::command(const std::string& line, int frames) {
    out_ << line << "\n";
    scriptFrames_ += frames;
}
