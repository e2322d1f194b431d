/*
 * Builds the views of one ad network: a banner strip and three full-screen cards, for the
 * interstitial, the rewarded video and the app-open ad. Each view is switched off first and then
 * gets its texts and pictures, a HouseCard holding pointers to them and, on the full screens, a
 * FullScreenAd with the timing. Most texts stay empty here; only the pill's caption is written.
 * Components come after the parts they point to, and buttons after the component they call.
 */
#include "services/AdViews.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"

namespace services {

namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 kCanvas{1080, 1920};
constexpr float kBannerHeight = 150;
constexpr FullScreenAd::Timing kInterstitial{3, 0};
constexpr FullScreenAd::Timing kRewardedVideo{0, 5};
constexpr FullScreenAd::Timing kAppOpen{3, 0};

// The palette's colours the house ads' texts use.
constexpr std::uint32_t kInk = 0x3d1a2c, kPlum = 0x6b2a48, kRose = 0xe0559a, kBerry = 0xb03a6f, kPetal = 0xf6c1d6;

engine::Image& picture(GameObject& parent, std::string name, engine::Vec3 at, engine::Vec2 size, std::string_view art = {}) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = at;
    object.size = size;
    auto& image = object.addComponent<engine::Image>();
    if (!art.empty()) image.sprite = object.engine().resources().sprite(art);
    return image;
}

engine::Text& label(GameObject& parent, std::string name, engine::Vec3 at, engine::Vec2 size, float fontSize, Color color,
                    bool bold, engine::TextAlign align = engine::TextAlign::Center) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = at;
    object.size = size;
    auto& label = object.addComponent<engine::Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.align = align;
    return label;
}

// The pill with a caption that invites the player to the promoted game.
GameObject& action(GameObject& parent, engine::Vec3 at, engine::Vec2 size, const char* caption, float fontSize) {
    auto& pill = picture(parent, "AdAction", at, size, "ads/button").gameObject();
    label(pill, "AdActionLabel", {0, size.y * 0.04f, 0}, size, fontSize, Color::white(), true).text = caption;
    return pill;
}

// The strip: the game's icon or the tip's picture at the left, what it is, its name and a line.
// A real banner takes the touches on itself, none beside it; a promoted game's opens its page.
std::pair<GameObject*, HouseCard*> buildBanner(GameObject& layer, const std::string& title, std::shared_ptr<HouseAds> house) {
    // The centre lies at (150 - 1920) / 2 = -885, which puts the strip's lower edge at -960, the
    // bottom of the canvas.
    engine::Vec3 bottom{0, (kBannerHeight - kCanvas.y) / 2, 0};
    auto& strip = picture(layer, title + "Banner", bottom, {kCanvas.x, kBannerHeight}, "ads/banner").gameObject();
    strip.setActive(false);
    auto& icon = picture(strip, "AdPicture", {-455, -2, 0}, {104, 104});
    auto& frame = picture(strip, "AdFrame", {-455, -2, 0}, {124, 124}, "promo/frame").gameObject();
    constexpr float kTextLeft = -380, kTextWidth = 620;
    // Positions name a box's centre, so left-aligned texts need it worked out: -380 + 310 = -70.
    // The box then ends at 240, short of the pill, which starts at 275.
    const float centre = kTextLeft + kTextWidth / 2;
    auto& heading = label(strip, "AdHeading", {centre, 42, 0}, {kTextWidth, 34}, 26, Color::rgb(kRose), true, engine::TextAlign::Left);
    auto& name = label(strip, "AdTitle", {centre, 4, 0}, {kTextWidth, 50}, 40, Color::rgb(kInk), true, engine::TextAlign::Left);
    // A tip's line runs on under where a game's pill would be.
    constexpr float kLineWidth = 850;
    // This box runs from -380 to 470, so a promoted game's line has 655 units before it reaches
    // the pill.
    auto& line = label(strip, "AdLine", {kTextLeft + kLineWidth / 2, -40, 0}, {kLineWidth, 36}, 24, Color::rgb(kPlum), false,
                       engine::TextAlign::Left);
    auto& pill = action(strip, {375, -2, 0}, {200, 80}, "Play", 34);
    pill.getComponent<engine::Image>()->raycastTarget = false; // the whole strip is the button
    // The parts are matched by position, and the first three are all texts: swapping two still
    // compiles but puts the words in the wrong place. buildScreen lists its parts in the same
    // order.
    auto& card = strip.addComponent<HouseCard>(std::move(house), HouseCard::Parts{&heading, &name, &line, &icon, &frame, &pill});
    // The one Button of the strip; the pill gets none here, while on a full-screen card the pill
    // carries its own.
    strip.addComponent<engine::Button>().addListener(card, "OpenLink");
    return {&strip, &card};
}

// The full-screen card over the studio's backdrop: what it is, the picture, the name, a line and,
// for a game, its call to action; a video also counts down to its reward and fills its bar.
std::pair<FullScreenAd*, HouseCard*> buildScreen(GameObject& layer, const std::string& name, FullScreenAd::Timing timing,
                                                 std::shared_ptr<HouseAds> house) {
    auto& panel = picture(layer, name, {}, kCanvas, "ads/backdrop").gameObject();
    panel.setActive(false);
    auto& paper = picture(panel, "AdCard", {0, -20, 0}, {920, 1400}, "ads/card").gameObject();
    auto& heading = label(paper, "AdHeading", {0, 600, 0}, {800, 70}, 52, Color::rgb(kBerry), true);
    auto& art = picture(paper, "AdPicture", {0, 250, 0}, {440, 440});
    art.raycastTarget = false;
    auto& frame = picture(paper, "AdFrame", {0, 250, 0}, {500, 500}, "promo/frame").gameObject();
    auto& title = label(paper, "AdTitle", {0, -50, 0}, {820, 100}, 68, Color::rgb(kInk), true);
    auto& line = label(paper, "AdLine", {0, -180, 0}, {760, 130}, 42, Color::rgb(kPlum), false);
    auto& pill = action(paper, {0, -370, 0}, {560, 140}, "Play now", 56);
    auto& rewardCountdown = label(paper, "AdRewardCountdown", {0, -505, 0}, {760, 60}, 44, Color::rgb(kBerry), true);
    // Without a video the reward countdown and the progress bar are still built, because
    // FullScreenAd is given pointers to both, but they stay inactive.
    rewardCountdown.gameObject().setActive(timing.videoLength > 0);

    auto& progressTrack = picture(paper, "AdProgressTrack", {0, -590, 0}, {760, 36});
    progressTrack.color = Color::rgb(kPetal);
    // Same place and size as the track and added after it, so it covers the track as it fills: 0
    // leaves the track bare, 0.5 covers 380 of its 760 units.
    auto& progress = picture(paper, "AdProgress", {0, -590, 0}, {760, 36});
    progress.color = Color::rgb(kRose);
    progress.fillMethod = engine::FillMethod::Horizontal;
    progress.fillAmount = 0;
    progressTrack.gameObject().setActive(timing.videoLength > 0);
    progress.gameObject().setActive(timing.videoLength > 0);

    // Countdown and close button take the same square in the corner and would cover one another if
    // shown together, so move them as a pair. They hang on the panel, not the paper, and so do not
    // follow the card's offset of -20.
    auto& countdown = label(panel, "AdCountdown", {440, 880, 0}, {140, 140}, 56, Color::white(), true);
    auto& close = picture(panel, "AdClose", {440, 880, 0}, {140, 140}, "ads/close").gameObject();

    auto& ad = panel.addComponent<FullScreenAd>(timing, FullScreenAd::Parts{&countdown, &progress, &close, &rewardCountdown});
    // The handler is bound by its name as text, so renaming it in FullScreenAd has to be repeated
    // here; the compiler does not notice a mismatch.
    close.addComponent<engine::Button>().addListener(ad, "Close");
    auto& card = panel.addComponent<HouseCard>(std::move(house), HouseCard::Parts{&heading, &title, &line, &art, &frame, &pill});
    pill.addComponent<engine::Button>().addListener(card, "OpenLink");
    return {&ad, &card};
}

} // namespace

AdViews buildAdViews(GameObject& bannerLayer, GameObject& screenLayer, const std::string& title, std::shared_ptr<HouseAds> house) {
    // Each of the four cards gets its own share of the same HouseAds, which keeps the content
    // alive as long as a card holds it. The title goes in front of the names, as in
    // "StaticRewarded", and tells the networks' views apart.
    auto [banner, bannerCard] = buildBanner(bannerLayer, title, house);
    auto [interstitial, interstitialCard] = buildScreen(screenLayer, title + "Interstitial", kInterstitial, house);
    auto [rewarded, rewardedCard] = buildScreen(screenLayer, title + "Rewarded", kRewardedVideo, house);
    auto [appOpen, appOpenCard] = buildScreen(screenLayer, title + "AppOpen", kAppOpen, house);
    // Filled by position: the banner, the three screens, then the four cards in that same order.
    // The screens share one type, as do the cards, so a wrong order would compile and pair a view
    // with another's card.
    return {banner, interstitial, rewarded, appOpen, bannerCard, interstitialCard, rewardedCard, appOpenCard};
}

} // namespace services
