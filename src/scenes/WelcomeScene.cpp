/*
 * Lays out a start screen from flat coloured panels and text, then attaches a behaviour that
 * reacts to the start button. buildWelcomeScene creates the objects and hands the model and the
 * counter text to WelcomeScreen. Each tap then runs from the Button through the handler name to
 * StartBtnClicked, which updates both.
 */
#include "scenes/WelcomeScene.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Tween.h"

namespace {

class WelcomeScreen final : public engine::Behaviour<WelcomeScreen> {
public:
    static constexpr std::string_view kTypeName = "WelcomeScreen";

    // Both references are filled in by buildWelcomeScene and must be set before the first tap,
    // since the handler dereferences them directly.
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Text> tapCount;
    int taps = 0;

    void StartBtnClicked() {
        ++taps;
        tapCount->text = "Taps: " + std::to_string(taps);
        // Odd taps send the model right and even ones left: tap 1 gives 250, tap 2 gives -250.
        float x = taps % 2 ? 250.f : -250.f;
        // The y of -150 is the height the model is built at, so the move is purely sideways.
        engine().tweens().moveLocal(*model, {x, -150, 0}, 0.5f).ease(engine::Ease::OutBack).owner(*this);
    }

    // The name here must match the one given to addListener, which finds the handler by its text.
    static engine::HandlerTable handlerTable() { return {engine::handler("StartBtnClicked", &WelcomeScreen::StartBtnClicked)}; }
    static engine::FieldTable fieldTable() { return {engine::field("taps", &WelcomeScreen::taps)}; }
};

engine::GameObject& panel(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, engine::Color color) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = position;
    object.size = size;
    object.addComponent<engine::Image>().color = color;
    return object;
}

engine::Text& label(engine::GameObject& parent, std::string name, engine::Vec3 position, std::string text, float fontSize, engine::Color color) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = position;
    object.size = {1000, fontSize * 1.6f};
    auto& label = object.addComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

} // namespace

void buildWelcomeScene(engine::Scene& scene) {
    using engine::Color;
    auto& canvas = scene.createObject("Canvas");
    panel(canvas, "Background", {0, 0, 0}, {1080, 1920}, Color::rgb(0xfbe3ec));
    label(canvas, "Title", {0, 700, 0}, "Fashion Studio", 110, Color::rgb(0xb03a6f)).bold = true;

    // Dress and Head are children of the model, so moving it carries them along.
    auto& model = panel(canvas, "Model", {0, -150, 0}, {260, 900}, Color::rgb(0xf2c6a0));
    panel(model, "Dress", {0, -150, 0}, {300, 520}, Color::rgb(0xe0559a));
    panel(model, "Head", {0, 380, 0}, {200, 220}, Color::rgb(0xf5d2b3));

    auto& start = panel(canvas, "StartBtn", {0, -780, 0}, {560, 150}, Color::rgb(0xb03a6f));
    label(start, "Label", {0, 0, 0}, "Tap to style", 64, Color::white()).bold = true;
    auto& count = label(canvas, "TapCount", {0, 520, 0}, "Taps: 0", 56, Color::rgb(0x6b2a48));

    auto& screen = canvas.addComponent<WelcomeScreen>();
    screen.model = &model;
    screen.tapCount = &count;
    start.addComponent<engine::Button>().addListener(screen, "StartBtnClicked");
}
