#include "scenes/SplashScene.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Ease.h"
#include "menus/SplashAnimTovel.h"
#include "menus/SplashAnmation.h"
#include "menus/Splashoading.h"
#include "scenes/MenuPanels.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "services/AbTestingSet.h"
#include "services/AdsInitilizer.h"
#include "services/PrivacyPanel_CB.h"
#include "services/SelfCrossPromotionHandler.h"

namespace {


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

// Asked on the first launch, before anything else: the ads start only once the player accepts,
// and the bar fills only then. A returning player's stored answer goes straight on.
void consentPanel(engine::GameObject& splash, Splashoading& filler) {
    auto& panel = menu_panels::popUp(splash, "PPPanel", {880, 820}).dim;
    menu_panels::privacyWords(panel);
    auto& privacy = splash.addComponent<PrivacyPanel_CB>();
    privacy.PPPanel = &panel;
    ui::button(panel, "ReadBtn", {0, -150, 0}, {420, 110}, palette::kPetal, "Read the policy", palette::kBerry)
        .addListener(privacy, "VisitWebsite");
    ui::button(panel, "AcceptBtn", {0, -290, 0}, {420, 120}, palette::kRose, "Accept")
        .addListener(privacy, "AcceptOurPrivacyPolicy");
    privacy.OnAcceptPolicy.addListener([&engine = splash.engine()] {
        if (auto* ads = engine.findComponent<AdsInitilizer>()) ads->CallAdsNow();
    });
    privacy.OnAcceptPolicy.addListener(filler, "LoadingFill");
}

} // namespace

void buildSplashScene(engine::Scene& scene) {
    auto& splash = ui::screen(scene, "Splash", palette::kBlush);

    ui::image(splash, "GlowLeft", {-420, 520, 0}, {520, 520}, palette::kPetal, "ui/circle");
    ui::image(splash, "GlowRight", {460, -180, 0}, {640, 640}, palette::withAlpha(palette::kLilac, 0.6f), "ui/circle");
    ui::image(splash, "Stage", {0, -280, 0}, {760, 160}, palette::kPetal, "ui/circle");
    ui::image(splash, "Figure", {0, 60, 0}, {380, 836}, engine::Color::white(), "ui/figure");
    ui::label(splash, "Title", {0, 690, 0}, "Fashion Studio", 120, palette::kBerry, true);
    ui::label(splash, "Subtitle", {0, 580, 0}, "Dress up, make up, shine", 50, palette::kPlum);

    ui::card(splash, "BarTrack", {0, -600, 0}, {780, 64}, engine::Color::white(), 32);
    auto& bar = ui::card(splash, "Bar", {0, -600, 0}, {756, 42}, palette::kRose, 21);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    ui::label(splash, "LoadingLabel", {0, -690, 0}, "Loading...", 46, palette::kPlum);

    auto& filler = splash.addComponent<Splashoading>();
    filler.Bar = &bar;
    splash.addComponent<SplashAnmation>();
    splash.addComponent<StartAnalytics>();
    splash.addComponent<AbTestingSet>();
    // Its start tells a returning player from a new one; its end marks the splash as run.
    splash.addComponent<SplashAnimTovel>();
    // Start-up only refreshes the catalogue's cache; the menu's panel shows it.
    splash.addComponent<services::SelfCrossPromotionHandler>().SplashLoadCrossPromotion = true;
    consentPanel(splash, filler);
    auto& animator = splash.addComponent<engine::Animator>();
    animator.addState({"Intro", kTitlePopSeconds, false, {{kTitlePopSeconds, "ShowPolicy", {}}}, popTitle});
}
