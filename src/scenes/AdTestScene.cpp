/*
 * Lays out the test panel as one column of buttons. The rows of kButtons are wired by handler name
 * to the TestAdCalls component on the panel, and two more buttons follow below them: one for the
 * rewarded video, one for capture and share. A running y, lowered by one step per button, carries
 * the layout from the table into those last two.
 */
#include "scenes/AdTestScene.h"

#include "photo/GeneralScript.h"
#include "scenes/ui/Kit.h"
#include "services/Adspref.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "services/TestAdCalls.h"

namespace {

using menu_art::color;
namespace palette = menu_art::palette;

struct PanelButton {
    const char* name;
    const char* caption;
    const char* handler;
    // The sign picks how the button is wired: -1 adds the handler without an argument, a value
    // from 0 up is handed to it.
    int placement = -1; // the argument of a request, -1 for none
};

// Top to bottom, each row a button of the panel.
constexpr PanelButton kButtons[] = {
    {"ShowBannerBtn", "Show banner", "ShowBanner"},
    {"HideBannerBtn", "Hide banner", "HideBanner"},
    {"InterstitialBtn", "Mediated interstitial", "ShowInterstitial"},
    {"JustStaticBtn", "Request JustStatic", "RequestInterstitial", static_cast<int>(Adspref::JustStatic)},
    {"GamePauseBtn", "Request GamePause", "RequestInterstitial", static_cast<int>(Adspref::GamePause)},
    {"GameEndBtn", "Request GameEnd", "RequestInterstitial", static_cast<int>(Adspref::GameEnd)},
    {"SelectionBtn", "Request Selection", "RequestInterstitial", static_cast<int>(Adspref::Selection)},
    {"MenuBtn", "Request Menu", "RequestInterstitial", static_cast<int>(Adspref::Menu)},
};

// Ten buttons share the column: the first at 560, the last at 560 - 9 * 132 = -628. The step of
// 132 leaves a gap of 20 between buttons 112 high.
constexpr float kTopRow = 560;
constexpr float kRowStep = 132;
constexpr engine::Vec2 kButtonSize{720, 112};

} // namespace

void buildAdTestScene(engine::Scene& scene) {
    auto& panel = ui::screen(scene, "AdTestPanel", color(palette::Cream));
    auto& calls = panel.addComponent<TestAdCalls>();
    ui::label(panel, "Title", {0, 820, 0}, "Ad test panel", 80, color(palette::Plum), true);
    ui::label(panel, "ScoreLabel", {-120, 700, 0}, "Score", 54, color(palette::Ink));
    calls.RewardedText = &ui::label(panel, "RewardedText", {120, 700, 0}, "0", 54, color(palette::Ink), true);

    float y = kTopRow;
    for (auto& b : kButtons) {
        auto& button = ui::button(panel, b.name, {0, y, 0}, kButtonSize, color(palette::Rose), b.caption);
        if (b.placement < 0) button.addListener(calls, b.handler);
        else button.addListener(calls, b.handler, b.placement);
        y -= kRowStep;
    }
    auto& video = ui::button(panel, "VideoBtn", {0, y, 0}, kButtonSize, color(palette::Navy), "Watch test video (+300)");
    auto& reward = video.gameObject().addComponent<RewardVideoAdCaller_CB>();
    video.addListener(reward, "CallRewardedVideo");
    // The tap goes to the reward component; the score is added from its success event, not from
    // the tap itself.
    reward.OnWatchVideoSuccess.addListener(calls, "AddScore");
    y -= kRowStep;
    auto& share = ui::button(panel, "ShareBtn", {0, y, 0}, kButtonSize, color(palette::Plum), "Capture and share");
    // The instance is read once, while the scene is built; if it is null then, the share button
    // shows but has no listener.
    if (auto* photos = GeneralScript::_instance) share.addListener(*photos, "TakeSSAndShare");
}
