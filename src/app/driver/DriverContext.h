#pragma once
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Reflection.h"

class Game;
class RunLoop;
namespace engine {
class Component;
class GameObject;
}

namespace driver {

using Args = std::vector<std::string>;

// An expectation that did not hold: "FAIL line N".
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A line that cannot be carried out as written: "ERROR line N".
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    Game& game;
    std::ostream& out;
    RunLoop& loop; // what `advance` and `frames` step, 1/60 s at a time
};

struct Command {
    std::string_view name;
    int minArgs;
    int maxArgs;
    std::string_view usage;
    void (*run)(Context&, const Args&);
};

constexpr float kFrameSeconds = 1.f / 60.f;
// The most one command may play: legs of a stroke, frames of a wait (an hour; more is a typing
// slip that would hang).
constexpr int kMostLegs = 32;
constexpr int kLongestFrames = 3600 * 60;
// A finger lands only on the 1080 x 1920 canvas, whose origin is its centre.
constexpr float kCanvasHalfWidth = 540, kCanvasHalfHeight = 960;

void runFrames(Context& ctx, int frames);
void runSeconds(Context& ctx, double seconds);
// A finger pressed at `from`, moved through each point in turn, each leg taking `secondsPerLeg`,
// and lifted at the last.
void stroke(Context& ctx, engine::Vec2 from, const std::vector<engine::Vec2>& through, double secondsPerLeg);

float parseFloat(std::string_view text);
int parseInt(std::string_view text);
// A finite number from 0 to `most` (a duration, a count): what would hang the run is refused.
double parseAmount(std::string_view text, double most);
bool parseBool(std::string_view text);

// An object by name or path; a name that matches nothing is a malformed line.
engine::GameObject& findObject(Context& ctx, std::string_view name);
// An object, or the object carrying the first live component of that class.
engine::GameObject& findObjectOrComponent(Context& ctx, std::string_view name);
engine::Component& findComponent(Context& ctx, std::string_view typeName);

// "Component.Field": reads or writes an inspectable field as text.
struct FieldAccess {
    const engine::Field* field;
    void* self;
};
FieldAccess findField(Context& ctx, std::string_view qualifiedName);

std::string inQuotes(std::string_view text);

// A relative path inside the data folder; anything reaching outside it is a malformed line.
std::filesystem::path underDataFolder(Context& ctx, const std::string& relative);

} // namespace driver
