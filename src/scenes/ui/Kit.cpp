/*
 * Lays out the scenes' widgets as child objects. The larger ones are put together from image and
 * label, which add a child to the parent, place it and give it an Image or a Text; a button adds
 * its Button to the object that carries the picture. Positions are relative to the parent, with y
 * growing upwards. The returned references point to things the scene holds, so they must not be
 * used once the object is gone. A parent needs its scene before a sprite is looked up, and its
 * size before a label takes its width.
 */
#include "scenes/ui/Kit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "scenes/Palette.h"

namespace ui {

using engine::Color;
using engine::GameObject;

namespace {

// A white rounded rectangle drawn at its own size, so wide cards keep round corners.
std::string rounded(engine::Vec2 size, int radius) {
    // Size and radius are part of the sprite's path: a card of 260 by 96 with radius 48 asks for
    // "ui/round/260x96/48". Fractions are cut off, so 95.5 becomes 95.
    return "ui/round/" + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) + "/" +
           std::to_string(radius);
}

} // namespace

GameObject& screen(engine::Scene& scene, std::string name, Color color) {
    auto& root = scene.createObject(std::move(name));
    // The same measure as in overlay: the dimming covers the whole screen only while the two
    // agree.
    root.size = {1080, 1920};
    root.addComponent<engine::Image>().color = color;
    return root;
}

engine::Image& image(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                     std::string_view sprite) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = position;
    object.size = size;
    auto& picture = object.addComponent<engine::Image>();
    picture.color = color;
    if (!sprite.empty()) picture.sprite = parent.scene()->engine().resources().sprite(sprite);
    return picture;
}

engine::Image& picture(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                       std::string_view sprite) {
    auto& flat = image(parent, std::move(name), position, size, color, sprite);
    flat.raycastTarget = false;
    return flat;
}

engine::Image& card(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color, int radius,
                    bool catchesTaps) {
    auto& shape = image(parent, std::move(name), position, size, color, rounded(size, radius));
    shape.raycastTarget = catchesTaps;
    return shape;
}

engine::Text& label(GameObject& parent, std::string name, engine::Vec3 position, std::string text, float fontSize, Color color,
                    bool bold, Width width) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = position;
    // The parent's width is copied at this moment, so the parent must have its size already. At
    // font size 40 the box is 60 high with the parent's width and 56 high otherwise; a width of
    // zero or less becomes 1000.
    object.size = width.fromParent ? engine::Vec2{std::max(parent.size.x, 200.f), fontSize * 1.5f}
                                   : engine::Vec2{width.units > 0 ? width.units : 1000.f, fontSize * 1.4f};
    auto& words = object.addComponent<engine::Text>();
    words.text = std::move(text);
    words.fontSize = fontSize;
    words.color = color;
    words.bold = bold;
    return words;
}

namespace {

// A button's card: round ends unless a radius is given.
GameObject& buttonCard(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color, int radius) {
    // Half the height gives fully round ends: a button 96 high gets radius 48. A radius of zero or
    // less counts as not given.
    return card(parent, std::move(name), position, size, color, radius > 0 ? radius : static_cast<int>(size.y / 2)).gameObject();
}

} // namespace

engine::Button& button(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                       std::string caption, Color captionColor, int radius) {
    if (!caption.empty())
        return captionedButton(parent, std::move(name), position, size, color, std::move(caption), captionColor, radius).button;
    return buttonCard(parent, std::move(name), position, size, color, radius).addComponent<engine::Button>();
}

CaptionedButton captionedButton(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                                std::string caption, Color captionColor, int radius) {
    auto& object = buttonCard(parent, std::move(name), position, size, color, radius);
    // The caption grows with the button, 100 high giving font size 38, and wraps 20 units short of
    // either side. Unlike in button, the label is added even for an empty caption, so the returned
    // reference has a text to reword.
    auto& words = label(object, "Label", {0, 4, 0}, std::move(caption), size.y * 0.38f, captionColor, true, size.x - 40);
    return {object.addComponent<engine::Button>(), words};
}

engine::Button& pictureButton(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                              std::string_view sprite) {
    return image(parent, std::move(name), position, size, color, sprite).gameObject().addComponent<engine::Button>();
}

std::string indexed(std::string_view name, int index) { return std::string(name) + "[" + std::to_string(index) + "]"; }

engine::Button& textButton(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                           std::string caption, float fontSize, std::string_view sprite) {
    // The choice is a string_view, and the path from rounded is a temporary string that lives
    // until this statement ends. Keeping the view in a variable first would leave it dangling.
    auto& tap = pictureButton(parent, std::move(name), position, size, color, sprite.empty() ? rounded(size, 40) : sprite);
    label(tap.gameObject(), "Label", {0, 0, 0}, std::move(caption), fontSize, Color::white(), true, kParentWidth);
    return tap;
}

engine::Button& infoButton(GameObject& canvas, std::string name) {
    return textButton(canvas, std::move(name), {-280, 860, 0}, {110, 110}, palette::kBerry, "i", 60);
}

engine::Button& iconButton(GameObject& parent, std::string name, engine::Vec3 position, float diameter, Color color,
                           std::string_view icon, Color iconColor) {
    return iconButtonWithIcon(parent, std::move(name), position, diameter, color, icon, iconColor).button;
}

IconButton iconButtonWithIcon(GameObject& parent, std::string name, engine::Vec3 position, float diameter, Color color,
                              std::string_view icon, Color iconColor) {
    auto& object = image(parent, std::move(name), position, {diameter, diameter}, color, "ui/circle").gameObject();
    // The icon takes 56% of the diameter, 56 units on a button of 100, and stays out of hit tests
    // so that the tap lands on the circle, which carries the Button.
    auto& picture = image(object, "Icon", {0, 0, 0}, {diameter * 0.56f, diameter * 0.56f}, iconColor, icon);
    picture.raycastTarget = false;
    return {object.addComponent<engine::Button>(), picture};
}

GameObject& overlay(GameObject& canvas, std::string name) {
    auto& dim = image(canvas, std::move(name), {0, 0, 0}, {1080, 1920}, palette::withAlpha(palette::kPlum, 0.55f)).gameObject();
    // What is added to the layer later, such as popUp's card, shows and hides with it, so opening
    // a popup takes this one object.
    dim.setActive(false);
    return dim;
}

PopUp popUp(GameObject& canvas, std::string name, engine::Vec2 cardSize) {
    auto& dim = overlay(canvas, std::move(name));
    return {dim, card(dim, "Card", {0, 0, 0}, cardSize, Color::white(), 60).gameObject()};
}

TextCard textCard(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, std::string title,
                  std::string body) {
    auto& panel = card(parent, std::move(name), position, size, palette::kCream, 48, false).gameObject();
    auto& heading = label(panel, "Title", {0, size.y / 2 - 110, 0}, std::move(title), 64, palette::kBerry, true, kParentWidth);
    // The text wraps inside the card's margins.
    auto& words = label(panel, "Text", {0, 40, 0}, std::move(body), 42, palette::kPlum);
    // Replaces the one-line box from label, 63 high, with one that leaves 60 units at either side:
    // a card of 800 by 900 gets 680 by 540. The card must be wider than 120 and taller than 360.
    words.gameObject().size = {size.x - 120, size.y - 360};
    return {panel, heading, words};
}

std::vector<engine::Ref<engine::AudioSource>> clickSounds(GameObject& parent) {
    auto& holder = parent.addChild("Sounds");
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    for (int i = 0; i < 3; ++i) {
        auto& sound = holder.addChild("SoundsArray[" + std::to_string(i) + "]").addComponent<engine::AudioSource>();
        // Objects count from 0 and clips from 1: "SoundsArray[0]" holds "sfx/click1".
        sound.clip = "sfx/click" + std::to_string(i + 1);
        sound.playOnAwake = false;
        sounds.push_back(&sound);
    }
    return sounds;
}

engine::Text& coinCounter(GameObject& parent, engine::Vec3 position) {
    auto& pill = card(parent, "CoinsPanel", position, {260, 96}, Color::white(), 48).gameObject();
    image(pill, "Coin", {-86, 0, 0}, {76, 76}, Color::white(), "ui/coin");
    // Starts as "00" whatever the player owns; the caller writes the real count through the
    // returned text.
    return label(pill, "CoinsAre", {26, 2, 0}, "00", 50, palette::kPlum, true, 160);
}

GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

} // namespace ui
