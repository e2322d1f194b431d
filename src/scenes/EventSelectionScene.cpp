/*
 * Builds the screen where the player picks make-up or dress-up as the first step. One
 * DressAndMakeUpSelection component on the canvas receives nearly every tap by handler name and
 * holds pointers to the widgets it works with, so it is added before any of them. The two choice
 * cards and the link row come from constant tables, while the top bar has its own function. Adding
 * a choice takes a table row and a handler of that name on the component.
 */
#include "scenes/EventSelectionScene.h"

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "scenes/BackRoutes.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuPanels.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "studio/DressAndMakeUpSelection.h"

namespace {

using engine::Color;
using engine::GameObject;

// One row for each card. The handler is a name looked up on the screen component, so it must match
// one registered there.
struct Choice {
    const char* name;
    const char* handler;
    const char* caption;
    const char* icon;
    float x;
    engine::Color colour;
};
constexpr Choice kChoices[] = {
    {"MakeUpBtn", "FirstMakeUpSelection", "Make-up first", "ui/heart", -255, palette::kRose},
    {"DressUpBtn", "FirstDressUpSelection", "Dress-up first", "ui/figure", 255, palette::kBerry},
};

// Object name, handler name, caption and horizontal place; the row's height is given where linkRow
// is called.
constexpr menu_panels::Link kLinks[] = {
    {"RateBtn", "YesRateApp", "Rate us", -340},
    {"MoreGamesBtn", "MoreGames", "More games", 0},
    {"PrivacyBtn", "VisitSite", "Privacy", 340},
};

// Makes the bar and stores its photo, level text, progress fill and coin counter in the screen
// component. The level "1" is only a starting text.
void topBar(GameObject& canvas, DressAndMakeUpSelection& screen) {
    auto& bar = ui::card(canvas, "TopBar", {0, 830, 0}, {1040, 150}, Color::white(), 75).gameObject();
    ui::iconButton(bar, "BackBtn", {-440, 0, 0}, 110, palette::kPetal, "ui/back", palette::kBerry).addListener(screen, "BackBtn");
    screen.ProfilePhotoOnBar = &ui::image(bar, "ProfilePhotoOnBar", {-315, 0, 0}, {116, 116}, Color::white());
    auto& badge = ui::image(bar, "LevelBadge", {-190, 0, 0}, {112, 112}, palette::kMarigold, "ui/star").gameObject();
    screen.LevelNoText = &ui::label(badge, "LevelNoText", {0, -4, 0}, "1", 40, Color::white(), true, 100);
    ui::card(bar, "XpTrack", {-20, 0, 0}, {200, 34}, palette::kPetal, 17);
    // Lies exactly over the track in place and size. Horizontal filling shows part of its width,
    // so at half progress it covers 100 of the track's 200 units.
    auto& xp = ui::card(bar, "fillbar", {-20, 0, 0}, {200, 34}, palette::kRose, 17);
    xp.fillMethod = engine::FillMethod::Horizontal;
    screen.fillbar = &xp;
    screen.CoinsAre = &ui::coinCounter(bar, {235, 0, 0});
    ui::iconButton(bar, "HomeBtn", {440, 0, 0}, 110, palette::kPetal, "ui/home", palette::kBerry).addListener(screen, "Home");
}

} // namespace

void buildEventSelectionScene(engine::Scene& scene) {
    // This local shares its name with the namespace. Names written with engine:: below still find
    // the namespace, because a lookup before :: ignores variables.
    auto& engine = scene.engine();
    auto& canvas = ui::screen(scene, "Canvas", palette::kBlush);
    auto& screen = canvas.addComponent<DressAndMakeUpSelection>();
    // Pictures are numbered from 1 but the vector from 0, so "avatar/1" is Photos[0] and avatar n
    // is Photos[n - 1].
    for (int n = 1; n <= menu_art::kAvatarCount; ++n) screen.Photos.push_back(engine.resources().sprite("avatar/" + std::to_string(n)));
    topBar(canvas, screen);

    auto [sound, icon] = ui::iconButtonWithIcon(canvas, "SoundBtn", {440, 660, 0}, 110, Color::white(), {}, palette::kBerry);
    sound.addListener(screen, "soundsclick");
    // The icon shows the sound state the player left it in.
    icon.gameObject().setName("sound");
    // Read once while the scene is built; a later tap goes to soundsclick and does not run this
    // line again.
    icon.sprite = engine.resources().sprite(GameManager::instance().SoundOn ? "bag/On" : "bag/Off");

    // Beside home and back, the menu says in words where they lead.
    ui::button(canvas, "MenuBtn", {-420, 450, 0}, {200, 100}, Color::white(), "Menu", palette::kBerry).addListener([&engine] {
        // Loads the main menu directly, without passing through a handler of the screen component.
        engine.scenes().load(scene_names::MainMenu);
    });
    ui::label(canvas, "Title", {0, 660, 0}, "Style Studio", 100, palette::kBerry, true, 700);
    ui::label(canvas, "Prompt", {0, 555, 0}, "How would you like to start?", 52, palette::kPlum);
    // Forty units larger than the picture at the same centre, which leaves a rim of 20 around it.
    // The halo stays visible while the picture is hidden.
    ui::image(canvas, "PicHalo", {0, 250, 0}, {440, 440}, Color::white(), "ui/circle");
    auto& picture = ui::image(canvas, "MyPic", {0, 250, 0}, {400, 400}, Color::white());
    // Hidden at first because it has no sprite yet; the component gets the pointer and can fill
    // and show it.
    picture.gameObject().setActive(false);
    screen.MyPic = &picture;

    for (const auto& choice : kChoices) {
        auto& button = ui::button(canvas, choice.name, {choice.x, -240, 0}, {460, 440}, choice.colour, {}, Color::white(), 70);
        auto& card = button.gameObject();
        ui::image(card, "Disc", {0, 55, 0}, {250, 250}, Color{1, 1, 1, 0.3f}, "ui/circle");
        // Wrapped in a string_view so that the text is compared; == on two plain character
        // pointers would compare addresses.
        const bool tall = std::string_view(choice.icon) == "ui/figure";
        // The figure keeps a tall shape of 100 by 220, while any other icon is drawn as a square
        // of 150.
        ui::image(card, "Icon", {0, 55, 0}, tall ? engine::Vec2{100, 220} : engine::Vec2{150, 150}, Color::white(), choice.icon);
        ui::label(card, "Label", {0, -140, 0}, choice.caption, 54, Color::white(), true, 420);
        button.addListener(screen, choice.handler);
    }
    menu_panels::linkRow(canvas, screen, kLinks, -640);

    screen.SoundsArray = ui::clickSounds(canvas);
    // The list of exits is empty here, so the back key is given only the way back.
    BackKey::wire(canvas, {}, back_routes::kChoiceWayBack);
}
