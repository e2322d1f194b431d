/*
 * Builds the logo intro: a card with a figure, three letter tiles and a caption, all handed to
 * NewLoadingBrimbleScript, which moves them. An animator on the same root object serves as the
 * clock and names LoadMe when the time is up.
 */
#include "scenes/LogoIntroScene.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "menus/LoadScene.h"
#include "menus/NewLoadingBrimbleScript.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace {


// The tweens take about 2.4 s; the caption stays a moment before the splash.
constexpr float kIntroSeconds = 3.3f;

// The order of the tiles must match the order of letterFields in buildLogoIntroScene, since both
// are read with the same index.
struct LetterTile {
    const char* name;
    const char* letter;
    float x;
    engine::Color colour;
};
constexpr LetterTile kLetters[] = {
    {"LetterOne", "F", -210, palette::kRose},
    {"LetterTwo", "U", 0, palette::kMarigold},
    {"LetterThree", "N", 210, palette::kSeafoam},
};

} // namespace

void buildLogoIntroScene(engine::Scene& scene) {
    auto& intro = ui::screen(scene, "Intro", palette::kCream);

    // The card starts above the screen and drops in; everything on it pops up from nothing.
    auto& backdrop = ui::card(intro, "BlueBackGround", {0, 1920, 0}, {880, 1320}, palette::kNavy, 90).gameObject();
    ui::image(backdrop, "Halo", {0, 200, 0}, {560, 560}, palette::withAlpha(palette::kSky, 0.35f), "ui/circle");
    auto& girl = ui::image(backdrop, "Girl", {0, 190, 0}, {300, 660}, engine::Color::white(), "ui/figure").gameObject();
    girl.localScale = {0, 0, 1};

    auto& brimble = intro.addComponent<NewLoadingBrimbleScript>();
    brimble.BlueBackGround = &backdrop;
    brimble.Girl = &girl;
    // Holds the addresses of the script's three fields, so the loop can fill them by index. A
    // fourth letter needs an entry here, one in kLetters and a higher loop limit.
    engine::Ref<engine::GameObject>* letterFields[] = {&brimble.LetterOne, &brimble.LetterTwo, &brimble.LetterThree};
    for (int i = 0; i < 3; ++i) {
        const auto& tile = kLetters[i];
        auto& letter = ui::image(backdrop, tile.name, {tile.x, -300, 0}, {180, 180}, tile.colour, "ui/circle").gameObject();
        ui::label(letter, "Letter", {0, 6, 0}, tile.letter, 110, engine::Color::white(), true, 180);
        letter.localScale = {0, 0, 1};
        *letterFields[i] = &letter;
    }
    auto& caption = ui::label(backdrop, "LogoText", {0, -500, 0}, "Brimble Games", 72, engine::Color::white(), true).gameObject();
    // Hidden outright, unlike the figure and the letters, which are active but scaled to nothing.
    caption.setActive(false);
    brimble.LogoText = &caption;

    intro.addComponent<LoadScene>();
    auto& animator = intro.addComponent<engine::Animator>();
    // The state has no drawing function; it only lets 3.3 seconds pass and then sends its event.
    animator.addState({"Intro", kIntroSeconds, false, {{kIntroSeconds, "LoadMe", {}}}, nullptr});
}
