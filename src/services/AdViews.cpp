/*
 * Builds the views one ad network shows: a banner strip on one layer and three full-screen panels
 * on another. Small helpers make the boxes and texts, and buildScreen joins a panel's countdown,
 * progress bar and close button into a FullScreenAd. Banner and panels are switched off as they
 * are built, so nothing appears until a network shows it.
 */
#include "services/AdViews.h"

#include "engine/Button.h"
#include "engine/Graphic.h"

namespace services {

namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 kCanvas{1080, 1920};
constexpr float kBannerHeight = 150;
constexpr FullScreenAd::Timing kInterstitial{3, 0};
constexpr FullScreenAd::Timing kRewardedVideo{0, 5};
constexpr FullScreenAd::Timing kAppOpen{3, 0};

engine::Image& box(GameObject& parent, std::string name, engine::Vec3 at, engine::Vec2 size, Color color) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = at;
    object.size = size;
    auto& image = object.addComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& label(GameObject& parent, std::string name, engine::Vec3 at, std::string text, float fontSize) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = at;
    // Text boxes default to 1000 wide, so labels on small badges and buttons have their size
    // replaced by the caller.
    object.size = {kCanvas.x - 80, fontSize * 1.6f};
    auto& label = object.addComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.bold = true;
    return label;
}

GameObject& buildBanner(GameObject& layer, const std::string& title) {
    // A real banner takes the touches on itself, none beside it.
    engine::Vec3 bottom{0, (kBannerHeight - kCanvas.y) / 2, 0};
    // The strip's centre lies at (150 - 1920) / 2 = -885, so it spans -960 to -810 and rests on
    // the canvas's bottom edge.
    auto& strip = box(layer, title + "Banner", bottom, {kCanvas.x, kBannerHeight}, Color::rgb(0xf1f1f1)).gameObject();
    strip.setActive(false);
    auto& badge = box(strip, "AdBadge", {-460, 0, 0}, {110, 70}, Color::rgb(0xf2b705));
    label(badge.gameObject(), "AdLabel", {}, "AD", 44).gameObject().size = {110, 70};
    label(strip, "AdTitle", {60, 0, 0}, title + " banner", 48).color = Color::rgb(0x333333);
    return strip;
}

FullScreenAd& buildScreen(GameObject& layer, const std::string& name, const std::string& caption, FullScreenAd::Timing timing) {
    auto& panel = box(layer, name, {}, kCanvas, Color::rgb(0x1d1b2e)).gameObject();
    panel.setActive(false);
    label(panel, "AdBadge", {-420, 880, 0}, "AD", 52).color = Color::rgb(0xf2b705);
    label(panel, "AdTitle", {0, 120, 0}, caption, 72);

    auto& progressTrack = box(panel, "AdProgressTrack", {0, -600, 0}, {900, 36}, Color::rgb(0x4a4766));
    // The bar has the same rectangle as its track and is created after it, so the filled part
    // covers the track from an empty start.
    auto& progress = box(panel, "AdProgress", {0, -600, 0}, {900, 36}, Color::rgb(0xe0559a));
    progress.fillMethod = engine::FillMethod::Horizontal;
    progress.fillAmount = 0;
    // Track and bar are both shown only for an ad with a positive videoLength; the others keep
    // them hidden.
    progressTrack.gameObject().setActive(timing.videoLength > 0);
    progress.gameObject().setActive(timing.videoLength > 0);

    auto& countdown = label(panel, "AdCountdown", {440, 880, 0}, "", 56);
    countdown.gameObject().size = {140, 140};
    // The close button takes the same 140-unit square as the countdown, in the top right corner.
    auto& close = box(panel, "AdClose", {440, 880, 0}, {140, 140}, Color::rgb(0x3b3857)).gameObject();
    label(close, "AdLabel", {}, "X", 64).gameObject().size = {140, 140};

    // FullScreenAd receives pointers to its parts, so they are all built before it, and the
    // button's listener comes after because it targets the ad.
    auto& ad = panel.addComponent<FullScreenAd>(timing, FullScreenAd::Parts{&countdown, &progress, &close});
    close.addComponent<engine::Button>().addListener(ad, "Close");
    return ad;
}

} // namespace

// The braces fix the order of creation: banner, interstitial, rewarded, app-open. The title
// prefixes the object names, which keeps two networks' views apart on shared layers.
AdViews buildAdViews(GameObject& bannerLayer, GameObject& screenLayer, const std::string& title) {
    return {&buildBanner(bannerLayer, title),
            &buildScreen(screenLayer, title + "Interstitial", title + " interstitial", kInterstitial),
            &buildScreen(screenLayer, title + "Rewarded", title + " rewarded video", kRewardedVideo),
            &buildScreen(screenLayer, title + "AppOpen", title + " app-open ad", kAppOpen)};
}

} // namespace services
