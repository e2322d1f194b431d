/*
 * Builds a panel of buttons that call the ad services by hand, one column from top to bottom. The
 * rows in kButtons go to TestAdCalls, by handler name and, for requests, a placement number. Below
 * them come the test video, whose success event adds to the score, the photo share and the
 * cross-promotion card, which is built along with the panel and opened through its own component.
 */
#include "scenes/AdTestScene.h"

#include "photo/GeneralScript.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "services/AdSettings.h"
#include "services/Adspref.h"
#include "services/CrossPromotionImages.h"
#include "services/FixedPromotions.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "services/TestAdCalls.h"

namespace {


// The handler is bound by its text, so it must match a name that TestAdCalls registers.
struct PanelButton {
    const char* name;
    const char* caption;
    const char* handler;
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

// Rows are 132 apart and 112 high, which leaves a gap of 20. The eight table rows run from 560
// down to -364, then video, share and cross-promotion follow at -496, -628 and -760.
constexpr float kTopRow = 560;
constexpr float kRowStep = 132;
constexpr engine::Vec2 kButtonSize{720, 112};

constexpr const char* kPromotionCaptions[] = {"More looks", "More make-up", "More games"};

// The fixed promotion: one of three pictures, the next one in each scene of a run, and a link to
// the developer's store page; the card pops in a moment after it opens.
engine::GameObject& fixedPromotion(engine::GameObject& panel) {
    const auto popup = ui::popUp(panel, "CrossPromoPanel", {860, 760});
    auto& promotion = popup.dim;
    auto& card = popup.card;
    card.addComponent<services::CrossApper>();
    auto& images = card.addComponent<services::CrossPromotionImages>();
    // The three pictures lie on the same spot and start hidden, so they are meant to be shown one
    // at a time. The loop count must match both the captions and the slots of CPImages.
    for (int i = 0; i < 3; ++i) {
        auto& picture = ui::picture(card, ui::indexed("CPImages", i), {0, 110, 0}, {300, 400}, engine::Color::white(), "promo/panel");
        ui::label(picture.gameObject(), "Caption", {0, 0, 0}, kPromotionCaptions[i], 48, palette::kBerry, true, 260);
        picture.gameObject().setActive(false);
        images.CPImages[i] = &picture.gameObject();
    }
    auto& link = ui::button(card, "CrossPromotionObj", {0, -190, 0}, {400, 120}, palette::kRose, "See our games");
    auto& target = link.gameObject().addComponent<services::CrossPromotionObj>();
    target.url = services::AdSettings{}.moreGames;
    link.addListener(target, "CrossPromtionInvoke");
    // Closing hides the whole pop-up, not just the card, and keeps it for the next opening.
    ui::button(card, "CloseBtn", {0, -310, 0}, {300, 100}, palette::kPetal, "Close", palette::kBerry)
        .addListener([&promotion] { promotion.setActive(false); });
    return promotion;
}

} // namespace

void buildAdTestScene(engine::Scene& scene) {
    auto& panel = ui::screen(scene, "AdTestPanel", palette::kCream);
    auto& calls = panel.addComponent<TestAdCalls>();
    ui::label(panel, "Title", {0, 820, 0}, "Ad test panel", 80, palette::kBerry, true);
    ui::label(panel, "ScoreLabel", {-120, 700, 0}, "Score", 54, palette::kPlum);
    calls.RewardedText = &ui::label(panel, "RewardedText", {120, 700, 0}, "0", 54, palette::kPlum, true);

    float y = kTopRow;
    for (auto& b : kButtons) {
        auto& button = ui::button(panel, b.name, {0, y, 0}, kButtonSize, palette::kRose, b.caption);
        // A row without a placement calls its handler with no argument; GamePause, for one, passes
        // its enum value as an int.
        if (b.placement < 0) button.addListener(calls, b.handler);
        else button.addListener(calls, b.handler, b.placement);
        y -= kRowStep;
    }
    // The 300 here is caption text; the amount added is up to AddScore.
    auto& video = ui::button(panel, "VideoBtn", {0, y, 0}, kButtonSize, palette::kNavy, "Watch test video (+300)");
    auto& reward = video.gameObject().addComponent<RewardVideoAdCaller_CB>();
    video.addListener(reward, "CallRewardedVideo");
    reward.OnWatchVideoSuccess.addListener(calls, "AddScore");
    y -= kRowStep;
    auto& share = ui::button(panel, "ShareBtn", {0, y, 0}, kButtonSize, palette::kBerry, "Capture and share");
    // The listener is attached while the scene is built, so without a GeneralScript instance at
    // that moment the button does nothing.
    if (auto* photos = GeneralScript::_instance) share.addListener(*photos, "TakeSSAndShare");
    y -= kRowStep;
    auto& cross = ui::button(panel, "CrossPromoBtn", {0, y, 0}, kButtonSize, palette::kNavy, "Show cross-promotion");
    auto& opener = cross.gameObject().addComponent<services::ShowCrossPromotion_CB>();
    opener.promo = &fixedPromotion(panel);
    cross.addListener(opener, "ShowCrossPromo");
}
