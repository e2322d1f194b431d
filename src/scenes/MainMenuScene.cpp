/*
 * Builds the main menu: the backdrop, the sound switch, the play button with its progress bar, a
 * row of links and two popups. MainMenuTovel on the canvas handles most taps by method name and
 * receives the objects it has to change, while the exit dialog's buttons go through a MoodScript
 * of their own.
 */
#include "scenes/MainMenuScene.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "menus/MainMenuTovel.h"
#include "menus/MoodScript.h"
#include "menus/SettingPanelTovel.h"
#include "scenes/CrossPromotionPanel.h"
#include "scenes/MenuPanels.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace {

using engine::Color;
using engine::GameObject;

using menu_panels::popUp;

constexpr menu_panels::Link kLinks[] = {
    {"PrivacyBtn", "PrivacyClick", "Privacy", -340},
    {"RateBtn", "YesRateApp", "Rate us", 0},
    {"MoreGamesBtn", "MoreGm", "More games", 340},
};

// Neither button hides the panel here; that is left to the menu's handlers. The content hangs on
// the dimmed backdrop that popUp returns, not on the card.
GameObject& privacyPanel(GameObject& canvas, MainMenuTovel& menu) {
    auto& panel = popUp(canvas, "PrivacyPanel", {880, 820}).dim;
    menu_panels::privacyWords(panel);
    ui::button(panel, "ReadBtn", {0, -150, 0}, {420, 110}, palette::kPetal, "Read the policy", palette::kBerry)
        .addListener(menu, "VisitSite");
    ui::button(panel, "AcceptBtn", {0, -290, 0}, {420, 120}, palette::kRose, "Accept").addListener(menu, "AcceptPrivacy");
    return panel;
}

GameObject& exitDialog(GameObject& canvas, MainMenuTovel& menu) {
    auto& dialog = popUp(canvas, "ExitDialog", {860, 760}).dim;
    auto& relay = dialog.addComponent<MoodScript>();
    ui::label(dialog, "Heading", {0, 280, 0}, "Leaving already?", 70, palette::kBerry, true);
    auto& sad = ui::image(dialog, "sad", {-150, 80, 0}, {200, 200}, palette::kSky, "ui/circle").gameObject();
    ui::label(sad, "Face", {0, 0, 0}, ":(", 90, Color::white(), true, 200);
    auto& happy = ui::image(dialog, "happy", {150, 80, 0}, {200, 200}, palette::kMarigold, "ui/circle").gameObject();
    ui::label(happy, "Face", {0, 0, 0}, ":)", 90, Color::white(), true, 200);
    // Where the platform does not let a game quit, the Quit button is never made and Stay moves
    // from x 190 to the centre.
    const bool canQuit = menu.engine().device().canQuit;
    if (canQuit)
        ui::button(dialog, "YesBtn", {-190, -230, 0}, {320, 120}, palette::kPetal, "Quit", palette::kBerry)
            .addListener(relay, "PanelOff");
    ui::button(dialog, "NoBtn", {canQuit ? 190.f : 0.f, -230, 0}, {320, 120}, palette::kRose, "Stay")
        .addListener(relay, "NoExitBtn");
    // The menu gets both faces, though the buttons talk to the relay on the dialog.
    menu.sad = &sad;
    menu.happy = &happy;
    return dialog;
}

} // namespace

void buildMainMenuScene(engine::Scene& scene) {
    auto& canvas = ui::screen(scene, "Canvas", palette::kBlush);
    auto& menu = canvas.addComponent<MainMenuTovel>();

    ui::image(canvas, "GlowLeft", {-400, 560, 0}, {520, 520}, palette::kPetal, "ui/circle");
    ui::image(canvas, "GlowRight", {430, -80, 0}, {600, 600}, palette::withAlpha(palette::kLilac, 0.6f), "ui/circle");
    ui::image(canvas, "Stage", {0, -190, 0}, {720, 150}, palette::kPetal, "ui/circle");
    ui::image(canvas, "Figure", {0, 140, 0}, {300, 660}, Color::white(), "ui/figure");
    ui::label(canvas, "Title", {0, 720, 0}, "Fashion Studio", 120, palette::kBerry, true);
    ui::label(canvas, "Subtitle", {0, 610, 0}, "Dress up, make up, shine", 50, palette::kPlum);

    auto [sound, icon] = ui::iconButtonWithIcon(canvas, "SoundBtn", {440, 860, 0}, 120, Color::white(), "bag/On", palette::kBerry);
    // Renamed before SettingPanelTovel is added, which looks for its icon under this name.
    icon.gameObject().setName("sound");
    sound.gameObject().addComponent<SettingPanelTovel>();
    sound.addListener(menu, "SoundOnOff");

    auto& play = ui::button(canvas, "Playbtn", {0, -380, 0}, {620, 170}, palette::kRose, "Play");
    play.addListener(menu, "Play");
    menu.Playbtn = &play.gameObject();
    ui::card(canvas, "BarTrack", {0, -530, 0}, {620, 44}, Color::white(), 22);
    // Starts empty and leaves a rim of 10 at the ends and 8 above and below inside the track.
    auto& bar = ui::card(canvas, "Bar", {0, -530, 0}, {600, 28}, palette::kRose, 14);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    menu.Bar = &bar;

    menu_panels::linkRow(canvas, menu, kLinks, -680);
    buildCrossPromotionPanel(canvas, {-340, 290, 0});

    // A braced list is evaluated from left to right, so the privacy panel is built first and
    // becomes entry 0, the exit dialog entry 1. Keep this order, as position is all that tells the
    // entries apart. Both are built after the rest of the menu and so lie over it.
    menu.PopUps = {&privacyPanel(canvas, menu), &exitDialog(canvas, menu)};
    menu.SoundsArray = ui::clickSounds(canvas);
}
