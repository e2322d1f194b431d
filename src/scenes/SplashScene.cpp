/*
 * Builds the start-up screen and drives its title animation. The builder lays out the art, then
 * adds the components that run the loading bar, then an animator with a single state. That state
 * scales the title through popTitle and carries a "StartLoading" event at its end, which links the
 * pop to the bar.
 */
#include "scenes/SplashScene.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Ease.h"
#include "menus/SplashAnimTovel.h"
#include "menus/SplashAnmation.h"
#include "menus/Splashoading.h"
#include "scenes/MenuWidgets.h"

namespace {

using menu_art::color;
namespace palette = menu_art::palette;

// The title pops in; the bar's start sequence begins as the pop ends.
constexpr float kTitlePopSeconds = 1.f;

// Scale runs from 0.6 at the start to 1 at the end. OutBack overshoots, so the title is briefly
// larger than full size. The time is capped at the pop's length, so later calls keep it at 1.
void popTitle(engine::GameObject& splash, float seconds) {
    if (auto* title = splash.find("Title")) {
        const float s = 0.6f + 0.4f * engine::applyEase(engine::Ease::OutBack, std::min(seconds / kTitlePopSeconds, 1.f));
        title->localScale = {s, s, 1};
    }
}

} // namespace

void buildSplashScene(engine::Scene& scene) {
    auto& splash = menu_ui::screen(scene, "Splash", color(palette::Blush));

    menu_ui::image(splash, "GlowLeft", {-420, 520, 0}, {520, 520}, color(palette::Petal), "ui/circle");
    menu_ui::image(splash, "GlowRight", {460, -180, 0}, {640, 640}, color(palette::Lilac, 0.6f), "ui/circle");
    menu_ui::image(splash, "Stage", {0, -280, 0}, {760, 160}, color(palette::Petal), "ui/circle");
    menu_ui::image(splash, "Figure", {0, 60, 0}, {380, 836}, engine::Color::white(), "ui/figure");
    menu_ui::label(splash, "Title", {0, 690, 0}, "Fashion Studio", 120, color(palette::Plum), true);
    menu_ui::label(splash, "Subtitle", {0, 580, 0}, "Dress up, make up, shine", 50, color(palette::Ink));

    menu_ui::card(splash, "BarTrack", {0, -600, 0}, {780, 64}, engine::Color::white(), 32);
    // Drawn over the track and smaller than it, leaving a rim of 12 at the ends and 11 above and
    // below. Each radius is half its card's height, which makes the ends round.
    auto& bar = menu_ui::card(splash, "Bar", {0, -600, 0}, {756, 42}, color(palette::Rose), 21);
    bar.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty; Splashoading gets a pointer to this image below.
    bar.fillAmount = 0;
    menu_ui::label(splash, "LoadingLabel", {0, -690, 0}, "Loading...", 46, color(palette::Ink));

    splash.addComponent<Splashoading>().Bar = &bar;
    splash.addComponent<SplashAnmation>();
    // Its start tells a returning player from a new one; its end marks the splash as run.
    splash.addComponent<SplashAnimTovel>();
    auto& animator = splash.addComponent<engine::Animator>();
    animator.addState({"Intro", kTitlePopSeconds, false, {{kTitlePopSeconds, "StartLoading", {}}}, popTitle});
}
