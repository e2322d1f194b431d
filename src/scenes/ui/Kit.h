#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"

// The widgets the scenes are laid out with, one way each: screens, pictures, cards, labels,
// buttons, popups, click sounds and the coin counter.
namespace ui {

// A scene's root: the whole canvas in one flat colour, under everything else.
engine::GameObject& screen(engine::Scene& scene, std::string name, engine::Color color);
// A picture over the element's rectangle; an empty path draws a flat colour.
engine::Image& image(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                     engine::Color color, std::string_view sprite = {});
// The same picture, left out of hit tests so taps reach what lies beneath.
engine::Image& picture(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                       engine::Color color, std::string_view sprite = {});
// A rounded card or pill, its radius in canvas units; a card that only frames what lies on it can
// let taps through.
engine::Image& card(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                    engine::Color color, int radius, bool catchesTaps = true);
// Where a label's lines wrap: at so many canvas units (1000 when none is given), or, as the studio
// sets its captions, at the edges of what the label sits on (200 at least, the line a little taller).
struct Width {
    constexpr Width(float units = 0) : units(units) {}
    static constexpr Width ofParent() {
        Width parent;
        parent.fromParent = true;
        return parent;
    }
    float units;
    bool fromParent = false;
};
inline constexpr Width kParentWidth = Width::ofParent();
engine::Text& label(engine::GameObject& parent, std::string name, engine::Vec3 position, std::string text, float fontSize,
                    engine::Color color, bool bold = false, Width width = {});
// A pill button with a caption (an empty caption leaves it bare), or a card with rounded corners
// when given a radius.
engine::Button& button(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                       engine::Color color, std::string caption = {}, engine::Color captionColor = engine::Color::white(),
                       int radius = 0);
// The same pill button with the caption in hand, for the screens that reword or recolour it.
struct CaptionedButton {
    engine::Button& button;
    engine::Text& caption;
};
CaptionedButton captionedButton(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                                engine::Color color, std::string caption,
                                engine::Color captionColor = engine::Color::white(), int radius = 0);
// A tappable picture.
engine::Button& pictureButton(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                              engine::Color color, std::string_view sprite);
// The name of element `index` of a named list of objects, as "Name[index]".
std::string indexed(std::string_view name, int index);
// A studio button: a bold white caption across the picture given, or else across a card with
// corners of 40.
engine::Button& textButton(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                           engine::Color color, std::string caption, float fontSize = 44, std::string_view sprite = {});
// The studio's information button in the top bar, beside the home button.
engine::Button& infoButton(engine::GameObject& canvas, std::string name);
// A dimmed full-screen layer that keeps taps off the screen behind it; hidden until opened.
engine::GameObject& overlay(engine::GameObject& canvas, std::string name);
// A popup: the overlay that opens and closes it, and the white "Card" on it.
struct PopUp {
    engine::GameObject& dim;
    engine::GameObject& card;
};
PopUp popUp(engine::GameObject& canvas, std::string name, engine::Vec2 cardSize);
// A cream card with a title over its text, as the studio's description popups show it.
struct TextCard {
    engine::GameObject& card;
    engine::Text& title;
    engine::Text& text;
};
TextCard textCard(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, std::string title,
                  std::string body);
// A round button showing an icon.
engine::Button& iconButton(engine::GameObject& parent, std::string name, engine::Vec3 position, float diameter,
                           engine::Color color, std::string_view icon, engine::Color iconColor = engine::Color::white());
// The same round button with its "Icon" in hand, for the screens that change the picture.
struct IconButton {
    engine::Button& button;
    engine::Image& icon;
};
IconButton iconButtonWithIcon(engine::GameObject& parent, std::string name, engine::Vec3 position, float diameter,
                              engine::Color color, std::string_view icon, engine::Color iconColor = engine::Color::white());
// The screen's three click sounds, objects "SoundsArray[0]" to "SoundsArray[2]".
std::vector<engine::Ref<engine::AudioSource>> clickSounds(engine::GameObject& parent);
// The coin counter of a top bar; returns its text.
engine::Text& coinCounter(engine::GameObject& parent, engine::Vec3 position);
// Hides an object built shown and hands it back, for the field that keeps it.
engine::GameObject& hidden(engine::GameObject& object);

} // namespace ui
