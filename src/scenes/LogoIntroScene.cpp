/*
 * Builds the opening screen, where a card with a figure, three letters and a caption waits to be
 * animated. The objects are created in their starting state, out of view, shrunk to nothing or
 * switched off, and handed to the intro script. An animator beside it acts as the clock that ends
 * the scene.
 */
#include "scenes/LogoIntroScene.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "menus/LoadScene.h"
#include "menus/NewLoadingBrimbleScript.h"
#include "scenes/ui/Kit.h"

namespace {

using menu_art::color;
namespace palette = menu_art::palette;

// The tweens take about 2.4 s; the caption stays a moment before the splash.
constexpr float kIntroSeconds = 3.3f;

// Object name, letter, x on the card and colour of one tile; the three tiles stand 210 apart, so
// with a width of 180 a gap of 30 remains.
struct LetterTile {
    const char* name;
    const char* letter;
    float x;
    std::uint32_t colour;
};
constexpr LetterTile kLetters[] = {
    {"LetterOne", "F", -210, palette::Rose},
    {"LetterTwo", "U", 0, palette::Gold},
    {"LetterThree", "N", 210, palette::Mint},
};

} // namespace

void buildLogoIntroScene(engine::Scene& scene) {
    auto& intro = ui::screen(scene, "Intro", color(palette::Cream));

    // The card starts above the screen and drops in; everything on it pops up from nothing.
    auto& backdrop = ui::card(intro, "BlueBackGround", {0, 1920, 0}, {880, 1320}, color(palette::Navy), 90).gameObject();
    ui::image(backdrop, "Halo", {0, 200, 0}, {560, 560}, color(palette::Sky, 0.35f), "ui/circle");
    auto& girl = ui::image(backdrop, "Girl", {0, 190, 0}, {300, 660}, engine::Color::white(), "ui/figure").gameObject();
    girl.localScale = {0, 0, 1};

    auto& brimble = intro.addComponent<NewLoadingBrimbleScript>();
    brimble.BlueBackGround = &backdrop;
    brimble.Girl = &girl;
    // Lists the script's fields in the order of kLetters, because the loop pairs them by index. A
    // fourth letter needs an entry in both and a higher loop limit.
    engine::Ref<engine::GameObject>* letterFields[] = {&brimble.LetterOne, &brimble.LetterTwo, &brimble.LetterThree};
    for (int i = 0; i < 3; ++i) {
        const auto& tile = kLetters[i];
        auto& letter = ui::image(backdrop, tile.name, {tile.x, -300, 0}, {180, 180}, color(tile.colour), "ui/circle").gameObject();
        ui::label(letter, "Letter", {0, 6, 0}, tile.letter, 110, engine::Color::white(), true, 180);
        letter.localScale = {0, 0, 1};
        *letterFields[i] = &letter;
    }
    auto& caption = ui::label(backdrop, "LogoText", {0, -500, 0}, "Brimble Games", 72, engine::Color::white(), true).gameObject();
    caption.setActive(false);
    brimble.LogoText = &caption;

    intro.addComponent<LoadScene>();
    auto& animator = intro.addComponent<engine::Animator>();
    // Has no update function, so it moves nothing: it waits 3.3 s and then sends "LoadMe".
    animator.addState({"Intro", kIntroSeconds, false, {{kIntroSeconds, "LoadMe", {}}}, nullptr});
}
