/*
 * Checks and shows the state of the game without running a frame, so a script must first advance
 * to the moment it asks about. The expectations find an object or field by name, compare it with
 * the script's text and stay silent when it matches. They throw Failure when the game differs and
 * Malformed when the question does not fit the target, such as the fill of an object with no
 * image. Print and dump write to the script's output, and screenshot writes a file and reports its
 * path.
 */
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "engine/AudioSource.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace driver {

namespace {

// Goes through the fields' own codec, so failure messages write numbers the way that codec does.
std::string number(float v) { return engine::FieldCodec<float>::write(v); }

void expectScene(Context& ctx, const Args& a) {
    auto* scene = ctx.game.engine().activeScene();
    // Having no active scene is an answer too: "expect-scene (none)" passes then.
    std::string actual = scene ? scene->name() : "(none)";
    if (actual != a[0]) throw Failure("scene: expected " + inQuotes(a[0]) + ", actual " + inQuotes(actual));
}

void expectActive(Context& ctx, const Args& a) {
    bool expected = parseBool(a[1]);
    // Asks about the whole hierarchy, whereas dump writes the object's own flag, so the two can
    // differ for one object.
    bool actual = findObject(ctx, a[0]).activeInHierarchy();
    if (actual != expected)
        throw Failure(a[0] + " active: expected " + a[1] + ", actual " + (actual ? "true" : "false"));
}

engine::Text& textOf(Context& ctx, const std::string& name) {
    auto& object = findObject(ctx, name);
    // Looks below the object too, so a script can name a button whose label is a child.
    if (auto* text = object.getComponentInChildren<engine::Text>(true)) return *text;
    throw Malformed(inQuotes(name) + " shows no text");
}

void expectText(Context& ctx, const Args& a) {
    auto& text = textOf(ctx, a[0]);
    if (text.text != a[1]) throw Failure(a[0] + " text: expected " + inQuotes(a[1]) + ", actual " + inQuotes(text.text));
}

void expectFill(Context& ctx, const Args& a) {
    auto* image = findObject(ctx, a[0]).getComponent<engine::Image>();
    if (!image) throw Malformed(inQuotes(a[0]) + " has no image");
    float expected = parseFloat(a[1]);
    // The tolerance absorbs a fill caught mid-animation or rounded: expecting 0.5 accepts 0.505
    // but not 0.52.
    if (std::abs(image->fillAmount - expected) > 0.01f)
        throw Failure(a[0] + " fill: expected " + a[1] + ", actual " + number(image->fillAmount));
}

void expectSprite(Context& ctx, const Args& a) {
    auto* image = findObject(ctx, a[0]).getComponent<engine::Image>();
    if (!image) throw Malformed(inQuotes(a[0]) + " has no image");
    // A missing sprite is compared like any other name and not refused, unlike a missing image.
    const std::string shown = image->sprite ? image->sprite->name : "";
    if (shown != a[1]) throw Failure(a[0] + " sprite: expected " + inQuotes(a[1]) + ", actual " + inQuotes(shown));
}

void expectPosition(Context& ctx, const Args& a) {
    auto& object = findObject(ctx, a[0]);
    float x = parseFloat(a[1]), y = parseFloat(a[2]);
    // This is the position relative to the parent, not the canvas point that tap and drag use, so
    // the numbers of one do not serve the other for a nested object. Each axis may be off by half
    // a unit: expecting 100 accepts 99.5 to 100.5. Depth is not compared.
    auto p = object.localPosition;
    if (std::abs(p.x - x) > 0.5f || std::abs(p.y - y) > 0.5f)
        throw Failure(a[0] + " position: expected (" + a[1] + ", " + a[2] + "), actual (" + number(p.x) + ", " + number(p.y) + ")");
}

void expectScale(Context& ctx, const Args& a) {
    auto& object = findObject(ctx, a[0]);
    float s = parseFloat(a[1]);
    auto scale = object.localScale;
    // One number stands for both axes, so a mirrored object at (-1, 1) fails against 1: its x is
    // off by 2.
    if (std::abs(scale.x - s) > 0.001f || std::abs(scale.y - s) > 0.001f)
        throw Failure(a[0] + " scale: expected " + a[1] + ", actual (" + number(scale.x) + ", " + number(scale.y) + ")");
}

// A sound or an effect, whichever the object carries: what the player hears or sees happening.
void expectPlaying(Context& ctx, const Args& a) {
    auto& object = findObject(ctx, a[0]);
    bool expected = parseBool(a[1]);
    bool actual;
    // The effect is asked first: on an object carrying both, the sound is not looked at.
    if (auto* effect = object.getComponent<engine::ParticleSystem>())
        actual = effect->isPlaying();
    else if (auto* sound = object.getComponent<engine::AudioSource>())
        actual = sound->isPlaying();
    else
        throw Malformed(inQuotes(a[0]) + " has no sound or effect");
    if (actual != expected)
        throw Failure(a[0] + " playing: expected " + a[1] + ", actual " + (actual ? "true" : "false"));
}

// Equal text matches at once; otherwise both sides must read as numbers and lie within 0.0001, so
// 1 matches 1.00005. Text that is no number matches only exactly. The order of the && chain
// matters: e and v hold nothing until both reads succeed.
bool sameValue(const std::string& expected, const std::string& actual) {
    if (expected == actual) return true;
    float e, v;
    return engine::FieldCodec<float>::read(expected, e) && engine::FieldCodec<float>::read(actual, v) && std::abs(e - v) <= 1e-4f;
}

void expectField(Context& ctx, const Args& a) {
    auto access = findField(ctx, a[0]);
    std::string actual = access.field->get(access.self);
    if (!sameValue(a[1], actual)) throw Failure(a[0] + ": expected " + inQuotes(a[1]) + ", actual " + inQuotes(actual));
}

void expectRange(Context& ctx, const Args& a) {
    auto access = findField(ctx, a[0]);
    std::string text = access.field->get(access.self);
    float low = parseFloat(a[1]), high = parseFloat(a[2]), actual;
    // Must come before the comparison, as actual has no value until the read succeeds.
    if (!engine::FieldCodec<float>::read(text, actual)) throw Malformed(a[0] + " is not a number: " + inQuotes(text));
    // Both bounds belong to the range: 3 passes for 3 to 5.
    if (actual < low || actual > high) throw Failure(a[0] + ": expected " + a[1] + ".." + a[2] + ", actual " + text);
}

void expectLog(Context&, const Args& a) {
    if (!engine::log().contains(a[0])) throw Failure("no log line contains " + inQuotes(a[0]));
}

void print(Context& ctx, const Args& a) {
    // The word "pref" is taken before any field lookup and switches to a stored value, which needs
    // the key as a second argument.
    if (a[0] == "pref") {
        if (a.size() < 2) throw Malformed("expected print pref KEY");
        printStored(ctx, a[1]);
        return;
    }
    auto access = findField(ctx, a[0]);
    ctx.out << a[0] << " = " << access.field->get(access.self) << "\n";
}

// Builds the JSON of one object and, by calling itself, of everything below it, inactive children
// included. Values at their default are left out to keep the dump short: an empty tag, no
// rotation, zero size, an enabled component. A reader must therefore take a missing key as the
// default. "components" and "children" are likewise absent when there are none, since push_back
// creates the array on first use.
nlohmann::json describe(const engine::GameObject& object) {
    nlohmann::json node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    if (!object.tag.empty()) node["tag"] = object.tag;
    node["position"] = {object.localPosition.x, object.localPosition.y, object.localPosition.z};
    node["scale"] = {object.localScale.x, object.localScale.y, object.localScale.z};
    if (object.localRotation != 0) node["rotation"] = object.localRotation;
    if (object.size.x != 0 || object.size.y != 0) node["size"] = {object.size.x, object.size.y};
    for (auto& c : object.components()) {
        nlohmann::json component;
        component["type"] = c->typeName();
        if (!c->enabled()) component["enabled"] = false;
        if (auto* text = dynamic_cast<const engine::Text*>(c.get())) component["text"] = text->text;
        if (auto* image = dynamic_cast<const engine::Image*>(c.get())) {
            if (image->sprite) component["sprite"] = image->sprite->name;
            if (image->fillMethod != engine::FillMethod::None) component["fill"] = image->fillAmount;
        }
        // A component may have no field table at all, hence the null check.
        if (auto* fields = c->fields())
            for (auto& f : *fields) component["fields"][f.name] = f.get(c->self());
        node["components"].push_back(component);
    }
    for (auto& child : object.children()) node["children"].push_back(describe(*child));
    return node;
}

void dump(Context& ctx, const Args& a) {
    nlohmann::json tree;
    if (!a.empty()) {
        tree = describe(findObject(ctx, a[0]));
    } else {
        auto& engine = ctx.game.engine();
        tree["scene"] = engine.activeScene() ? engine.activeScene()->name() : "";
        // Objects of the persistent scene follow those of the active one in the same list, with
        // nothing to tell them apart. The active scene may be null and is then skipped.
        for (auto* scene : {engine.activeScene(), &engine.persistentScene()})
            if (scene)
                for (auto& root : scene->roots()) tree["objects"].push_back(describe(*root));
    }
    ctx.out << tree.dump(2) << "\n";
}

// Screenshots land in the data folder, beside what expect-file looks at, and nowhere else.
void screenshot(Context& ctx, const Args& a) {
    const std::filesystem::path file = underDataFolder(ctx, a[0]);
    std::string error;
    if (!ctx.game.screenshot(file, &error)) throw Failure("screenshot " + inQuotes(a[0]) + " failed: " + error);
    // Written as an absolute path, so it can be found even when the data folder was given as a
    // relative one.
    ctx.out << "screenshot: " << std::filesystem::absolute(file).string() << "\n";
}

} // namespace

// The two numbers are the fewest and the most arguments a command takes. The functions index their
// arguments relying on the lower one, and test the size only for optional ones, as print does for
// KEY; change a count together with its function.
std::vector<Command> inspectCommands() {
    return {
        {"expect-scene", 1, 1, "expect-scene NAME", expectScene},
        {"expect-active", 2, 2, "expect-active OBJECT true|false", expectActive},
        {"expect-text", 2, 2, "expect-text OBJECT TEXT", expectText},
        {"expect-fill", 2, 2, "expect-fill OBJECT V", expectFill},
        {"expect-sprite", 2, 2, "expect-sprite OBJECT RESOURCE", expectSprite},
        {"expect-position", 3, 3, "expect-position OBJECT X Y", expectPosition},
        {"expect-scale", 2, 2, "expect-scale OBJECT S", expectScale},
        {"expect-playing", 2, 2, "expect-playing OBJECT true|false", expectPlaying},
        {"expect-field", 2, 2, "expect-field COMPONENT.FIELD VALUE", expectField},
        {"expect-range", 3, 3, "expect-range COMPONENT.FIELD MIN MAX", expectRange},
        {"expect-log", 1, 1, "expect-log TEXT", expectLog},
        {"print", 1, 2, "print pref KEY | print COMPONENT.FIELD", print},
        {"dump", 0, 1, "dump [OBJECT]", dump},
        {"screenshot", 1, 1, "screenshot FILE", screenshot},
    };
}

} // namespace driver
