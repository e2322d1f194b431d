#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "scenes/MenuArt.h"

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
// A rounded card or pill, its radius in canvas units.
engine::Image& card(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                    engine::Color color, int radius);
engine::Text& label(engine::GameObject& parent, std::string name, engine::Vec3 position, std::string text, float fontSize,
                    engine::Color color, bool bold = false, float width = 0);
// A pill button with a caption (an empty caption leaves it bare), or a card with rounded corners
// when given a radius.
engine::Button& button(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                       engine::Color color, std::string caption = {}, engine::Color captionColor = engine::Color::white(),
                       int radius = 0);
// A dimmed full-screen layer that keeps taps off the screen behind it, holding a white "Card";
// hidden until opened.
engine::GameObject& popUp(engine::GameObject& canvas, std::string name, engine::Vec2 cardSize);
// A round button showing an icon.
engine::Button& iconButton(engine::GameObject& parent, std::string name, engine::Vec3 position, float diameter,
                           engine::Color color, std::string_view icon, engine::Color iconColor = engine::Color::white());
// The screen's three click sounds, objects "SoundsArray[0]" to "SoundsArray[2]".
std::vector<engine::Ref<engine::AudioSource>> clickSounds(engine::GameObject& parent);
// The coin counter of a top bar; returns its text.
engine::Text& coinCounter(engine::GameObject& parent, engine::Vec3 position);

} // namespace ui
