/*
 * Assembles the reward screen laid over the studio: a chest, progress and coin bars, coin
 * fountains, a sweeping multiplier needle and an avatar offer. The builders create the objects,
 * store pointers to them in one GiftBoxScriptTovel and bind buttons to its methods by name,
 * leaving that component to run the sequence. Parts that wait their turn start hidden, scaled to
 * nothing or beside the screen. Later builders read what earlier ones stored in the box, so order
 * matters: the bars come before the fountains, which aim at the coin bar, and the multiplier bar
 * before the offer, which stops and restarts its needle.
 */
#include "scenes/StudioChest.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "progression/CoinsGenerator.h"
#include "progression/GetImage_Id.h"
#include "progression/GiftBoxScriptTovel.h"
#include "progression/MoveCoins.h"
#include "progression/Picter_Id.h"
#include "scenes/ChestArt.h"
#include "scenes/CoinArt.h"
#include "scenes/MenuArt.h"
#include "scenes/CelebrationEffects.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "services/HideAndShowBanner.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "studio/DressUpTovel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kChestAt{0, 170, 0};
constexpr Vec3 kPanelStart{0, 120, 0}; // over the chest; the box pops it from here
constexpr float kSlideFrom = 1100;      // the bars wait beside the screen until the box opens
constexpr Vec3 kCoinBarHome{0, 690, 0};
constexpr Vec3 kBannerAt{0, 470, 0};
constexpr Vec3 kMultiplierBarAt{0, -300, 0};
// Six zones of 120 have their centres at -300 to 300 and fill -360 to 360, inside the bar's 760.
// Changing the width or the number of zones means checking kSweepReach as well.
constexpr float kZoneWidth = 120;
// Higher in the middle, so stopping the sweep there is the lucky tap.
constexpr std::array<int, 6> kMultipliers = {2, 3, 4, 5, 3, 2};
constexpr float kSweepSeconds = 2.4f; // there and back
// Short of the outer edge at 360, so the needle turns back while still over an outer zone.
constexpr float kSweepReach = 330;

using ui::picture;

// Gives the object an Animator with a single repeating state. The pose is worked out from the
// state's time in seconds, so it must end where it began or the object jumps at each repeat.
void loop(GameObject& object, std::string state, float seconds, std::function<void(GameObject&, float)> pose) {
    object.addComponent<engine::Animator>().addState({std::move(state), seconds, true, {}, std::move(pose)});
}

// A gentle beat for the things the player should look at.
void pulse(GameObject& object) {
    // One second is one full sine wave, so the scale runs between 0.95 and 1.05 and meets itself
    // at the repeat.
    loop(object, "Pulse", 1, [](GameObject& o, float s) {
        const float scale = 1 + 0.05f * std::sin(s * 6.2831853f);
        o.localScale = {scale, scale, 1};
    });
}

GameObject& burst(GameObject& parent, std::string name, Vec3 at) {
    return studio_widgets::burst(parent, std::move(name), at, {80, 1.1f, 360, 16, palette::kGold, {0, -420}}, 0.6f);
}

// A rewarded-video button: its success list pays, as the ad service reports a finished video.
RewardVideoAdCaller_CB& videoButton(engine::Button& button) {
    auto& video = button.gameObject().addComponent<RewardVideoAdCaller_CB>();
    button.addListener(video, "CallRewardedVideo");
    return video;
}

void buildChest(GameObject& panel, GiftBoxScriptTovel& box) {
    auto& shine = picture(panel, "shine", kChestAt, {720, 720}, Color{1, 1, 1, 0.8f}, chest_art::kShine).gameObject();
    // 9 seconds at -40 degrees a second is -360, one whole turn, so the loop has no visible seam.
    // Change the length and the rate together.
    loop(shine, "Turn", 9, [](GameObject& o, float s) { o.localRotation = -40 * s; });
    box.shine = &shine;
    auto& brighter = picture(panel, "shine1", kChestAt, {980, 980}, Color::white(), chest_art::kShine).gameObject();
    // Turns against the first shine: 6 seconds at 60 degrees is again exactly one turn.
    loop(brighter, "Turn", 6, [](GameObject& o, float s) { o.localRotation = 60 * s; });
    box.shine1 = &ui::hidden(brighter);

    // The closed and open pictures share one place and size, so swapping them does not make the
    // chest shift.
    box.CloseBox = &ui::hidden(picture(panel, "CloseBox", kChestAt, {520, 440}, Color::white(), chest_art::kClosed).gameObject());
    box.OpenBox = &ui::hidden(picture(panel, "OpenBox", kChestAt, {520, 440}, Color::white(), chest_art::kOpen).gameObject());

    auto& coins = ui::card(panel, "CoinsPanle", kPanelStart, {300, 130}, palette::kCream, 65).gameObject();
    // Flattened to nothing but left active, unlike the hidden parts: it shows as soon as its scale
    // grows.
    coins.localScale = {0, 0, 1};
    picture(coins, "Coin", {-90, 0, 0}, {90, 90}, Color::white(), coin_art::kCoin);
    box.PanleCoinsText = &ui::label(coins, "PanleCoinsText", {40, 2, 0}, "0", 60, palette::kPlum, true, 180);
    box.CoinsPanle = &coins;
}

void buildBars(GameObject& panel, GiftBoxScriptTovel& box) {
    auto& bar = panel.addChild("Bar");
    // At -1100 even the track's right end, 370 from the bar's centre, lies at -730, well past the
    // screen's left edge at -540.
    bar.localPosition = {-kSlideFrom, 840, 0};
    auto& frame = picture(bar, "Avatar", {-400, 0, 0}, {150, 150}, Color::white(), "ui/circle");
    box.profileImge = &picture(frame.gameObject(), "profileImge", {0, 0, 0}, {128, 128}, Color::white(), "avatar/1");
    // Picture names count from 1 but the list from 0, so avatar/1 lands at index 0 and avatar/16
    // at index 15.
    for (int i = 1; i <= menu_art::kAvatarCount; ++i)
        box.profilePics.push_back(panel.engine().resources().sprite("avatar/" + std::to_string(i)));
    auto& star = picture(bar, "Level", {-270, 0, 0}, {96, 96}, palette::kGold, "ui/star").gameObject();
    box.LevelNo = &ui::label(star, "LevelNo", {0, -2, 0}, "1", 40, palette::kPlum, true, 90);
    auto& track = ui::card(bar, "Track", {90, 0, 0}, {560, 52}, palette::kCream, 26).gameObject();
    auto& fill = ui::card(track, "fillbar", {0, 0, 0}, {540, 36}, palette::kRose, 18);
    fill.raycastTarget = false;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0;
    box.fillbar = &fill;
    // "XP +" and the award read as one figure, and grow in together once the points are paid.
    auto& points = ui::label(bar, "XPValueText", {150, -70, 0}, "0", 40, Color::white(), true, 120);
    // The number grows rightwards from a fixed left edge, 60 left of its centre. The "XP +" label
    // is right-aligned and ends 70 left of that centre, so the gap stays 10 however many digits
    // there are.
    points.align = engine::TextAlign::Left;
    // The "XP +" label is a child of the number, so this one scale hides and grows both.
    points.gameObject().localScale = {0, 0, 1};
    box.XPValueText = &points;
    ui::label(points.gameObject(), "XPLabel", {-125, 0, 0}, "XP +", 40, Color::white(), true, 110).align =
        engine::TextAlign::Right;
    box.Bar = &bar;

    auto& coinBar = panel.addChild("CoinBar");
    // Waits at the right, already at its resting height, so only x has to change to bring it home.
    coinBar.localPosition = {kSlideFrom, kCoinBarHome.y, 0};
    auto& total = ui::card(coinBar, "TotalCoinsBar", {0, 0, 0}, {340, 104}, palette::kCream, 52).gameObject();
    total.localScale = {0.85f, 0.85f, 1};
    picture(total, "Coin", {-115, 0, 0}, {84, 84}, Color::white(), coin_art::kCoin);
    box.CoinBarCoinText = &ui::label(total, "CoinBarCoinText", {35, 2, 0}, "00", 54, palette::kPlum, true, 220);
    box.TotalCoinsBar = &total;
    box.CoinBar = &coinBar;
}

void buildBanner(GameObject& panel, GiftBoxScriptTovel& box) {
    auto& banner = ui::card(panel, "Congratulation_Banner", kBannerAt, {940, 150}, palette::kBerry, 40).gameObject();
    box.LevelUpTextAnimated = &ui::label(banner, "LevelUpTextAnimated", {0, 2, 0}, "", 40, Color::white(), true, 880);
    pulse(banner);
    box.Congratulation_Banner = &ui::hidden(banner);
}

// A layer the coins are thrown in, and its generator, both hidden until the box pays.
void buildFountain(GameObject& panel, GiftBoxScriptTovel& box, int group, int coins) {
    // Group 0 has no suffix and group 1 adds "1", in step with the pairs of box fields chosen at
    // the end.
    const std::string suffix = group == 0 ? "" : "1";
    auto& layer = panel.addChild("CoinsGenraterCanvace" + suffix);
    auto& coin = picture(layer, "Coin", kPanelStart, {80, 80}, Color::white(), coin_art::kCoin).gameObject();
    coin.localScale = {0, 0, 1};
    // Reads box.CoinBar, so buildBars must have run. The target is the bar object itself, not its
    // position now, which is still off screen.
    coin.addComponent<MoveCoins>().target = box.CoinBar;
    auto& generator = panel.addChild("CoinsGenrateOb" + suffix).addComponent<CoinsGenerator>();
    generator.coin = &coin;
    generator.parent = &layer;
    generator.startingPosition = kPanelStart;
    generator.totalNumOfCoins = coins;
    (group == 0 ? box.CoinsGenraterCanvace : box.CoinsGenraterCanvace1) = &ui::hidden(layer);
    (group == 0 ? box.CoinsGenrateOb : box.CoinsGenrateOb1) = &ui::hidden(generator.gameObject());
}

void buildMultiplierBar(GameObject& panel, GiftBoxScriptTovel& box) {
    auto& bar = ui::card(panel, "DoubleRewardBar", kMultiplierBarAt, {760, 130}, palette::kCream, 40).gameObject();
    const Color zoneColors[] = {palette::kBlossom, palette::kWisteria};
    for (std::size_t i = 0; i < kMultipliers.size(); ++i) {
        // Centres the row on the bar: with six zones, index 0 gives (0 - 2.5) * 120 = -300 and
        // index 5 gives 300.
        const float x = (static_cast<float>(i) - (kMultipliers.size() - 1) / 2.f) * kZoneWidth;
        auto& zone = picture(bar, "Zone[" + std::to_string(i) + "]", {x, 0, 0}, {kZoneWidth - 6, 100}, zoneColors[i % 2],
                           studio_widgets::shape::kRounded).gameObject();
        // The tag is GetImage_Id's own constant, so the zones and the needle's component cannot
        // drift apart in spelling.
        zone.tag = std::string(GetImage_Id::kZoneTag);
        auto& area = zone.addComponent<engine::BoxCollider2D>();
        // Copies the picture's size, 114 by 100, so the area that counts is the one the player
        // sees. Neighbouring zones are therefore 6 apart.
        area.size = zone.size;
        area.isTrigger = true;
        zone.addComponent<Picter_Id>().Update_Id = kMultipliers[i];
        ui::label(zone, "Label", {0, 2, 0}, "x" + std::to_string(kMultipliers[i]), 44, palette::kPlum, true, kZoneWidth);
    }
    auto& needle = picture(bar, "GetImage_Id", {0, 30, 0}, {44, 150}, Color::white(), chest_art::kPointer).gameObject();
    auto& tip = needle.addComponent<engine::BoxCollider2D>();
    // Much narrower than the 44-wide picture, so the needle's middle decides the zone. At 8 it is
    // still wider than the gap of 6, so it touches a zone at every point of the sweep.
    tip.size = {8, 150};
    tip.isTrigger = true;
    needle.addComponent<GetImage_Id>();
    loop(needle, "Sweep", kSweepSeconds, [](GameObject& o, float s) {
        const float t = s / kSweepSeconds; // 0..1: left to right and back
        // A triangle wave at even speed: t = 0 gives -330, 0.25 gives 0, 0.5 gives 330 from either
        // formula, and 1 is back at -330. Only x is written, so the needle keeps its height.
        o.localPosition.x = kSweepReach * (t < 0.5f ? 4 * t - 1 : 3 - 4 * t);
    });
    box.DoubleRewardBar = &ui::hidden(bar);
}

// Speed 0 freezes the needle where it is and 1 lets it go on from there. The needle is found by
// its object name, which must stay the one buildMultiplierBar gives it, and it must carry the
// Animator added by loop.
void setSweep(GameObject& bar, float speed) {
    if (auto* needle = bar.find("GetImage_Id")) needle->getComponent<engine::Animator>()->speed = speed;
}

void buildOffer(GameObject& panel, GiftBoxScriptTovel& box) {
    auto& claim = ui::button(panel, "DoubleRewardBtn", {0, -470, 0}, {620, 140}, palette::kRose);
    auto& claimObject = claim.gameObject();
    picture(claimObject, "Video", {-240, 0, 0}, {84, 84}, Color::white(), chest_art::kVideo);
    box.RewardedValue = &ui::label(claimObject, "RewardedValue", {40, 2, 0}, "Claim +", 50, Color::white(), true, 460);
    // The sweep holds while the video plays, so it pays the multiplier the player stopped on.
    auto bar = engine::Ref<GameObject>(box.DoubleRewardBar);
    // Uses the multiplier bar stored in the box, so buildMultiplierBar has to come first. The Ref
    // is checked when the listener runs, not when it is added.
    claim.addListener([bar] {
        if (auto* b = bar.get()) setSweep(*b, 0);
    });
    auto& video = videoButton(claim);
    video.OnWatchVideoSuccess.addListener(box, "DoubleRewardFun");
    // Without a reward the needle moves again, so the player can try for another zone. Success
    // does not restart it here.
    video.OnWatchVideoFailed.addListener([bar] {
        if (auto* b = bar.get()) setSweep(*b, 1);
    });
    pulse(claimObject);
    box.DoubleRewardBtn = &ui::hidden(claimObject);

    auto& resources = panel.engine().resources();
    auto& noThanksButton = ui::pictureButton(panel, "NothanksBtn", {0, -650, 0}, {360, 110}, Color::white(), chest_art::kNoThanks);
    auto& noThanks = noThanksButton.gameObject();
    picture(noThanks, "Face", {0, 0, 0}, {360, 110}, Color::white(), chest_art::kNoThanks);
    auto& caption = ui::label(noThanks, "Label", {0, 2, 0}, "No thanks", 42, palette::kPlum, true, 320);
    // The same button and listener serve both captions: "No thanks" before a claim and "Continue"
    // after one.
    noThanksButton.addListener(box, "Continue");
    // The picture the box swaps in carries no words, so the caption follows it.
    video.OnWatchVideoSuccess.addListener([label = engine::Ref<engine::Text>(&caption)] {
        if (auto* l = label.get()) {
            l->text = "Continue";
            l->color = Color::white();
        }
    });
    box.ContinueBtnSprite = resources.sprite(chest_art::kContinue);
    box.NothanksBtn = &ui::hidden(noThanks);
}

void buildAvatarOffer(GameObject& panel, GiftBoxScriptTovel& box) {
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.7f};
    auto& layer = ui::image(panel, "UnlockAvatarPanel", {0, 0, 0}, {1080, 1920}, dim).gameObject();
    auto& card = ui::card(layer, "Card", {0, 60, 0}, {820, 940}, palette::kCream, 56).gameObject();
    ui::label(card, "Title", {0, 370, 0}, "New avatar!", 68, palette::kBerry, true, 760);
    auto& frame = picture(card, "Frame", {0, 130, 0}, {330, 330}, palette::kBlossom, "ui/circle");
    box.AvatarIConOnUnlockPanel = &picture(frame.gameObject(), "AvatarIConOnUnlockPanel", {0, 0, 0}, {300, 300}, Color::white());
    // This text and the congratulation below share one spot, so only one of them should be active
    // at a time; the offer starts with this one.
    box.WatchVideoAdText = &ui::label(card, "WatchVideoAdText", {0, -110, 0}, "Watch a video to unlock this avatar", 40,
                                      palette::kPlum, true, 760).gameObject();
    box.CongratulationText = &ui::hidden(ui::label(card, "CongratulationText", {0, -110, 0},
                                                   "Congratulations! The avatar is yours", 40, palette::kPlum, true, 760)
                                             .gameObject());

    auto& unlock = ui::button(card, "NewAvatarWatchVideoBtn", {0, -270, 0}, {440, 130}, palette::kBerry, "Unlock");
    picture(unlock.gameObject(), "Video", {-160, 0, 0}, {76, 76}, Color::white(), chest_art::kVideo);
    // The avatar is claimed from the video's success list, not from the tap, so a failed video
    // gives nothing.
    videoButton(unlock).OnWatchVideoSuccess.addListener(box, "ClaimAvatarFunction");
    box.NewAvatarWatchVideoBtn = &unlock.gameObject();

    // Sits exactly where the unlock button is and starts hidden, so it can take that button's
    // place.
    auto& next = ui::button(card, "NewAvaTarNextBtn", {0, -270, 0}, {440, 130}, palette::kMint, "Next");
    next.addListener(box, "NextBtnNewAvatarFunction");
    box.NewAvaTarNextBtn = &ui::hidden(next.gameObject());

    auto& cross = ui::button(card, "CrossBtnNewAvater", {350, 410, 0}, {100, 100}, palette::kBerry, "X");
    // Closing the offer runs the same method as "Next", so a change to that method affects both
    // ways out.
    cross.addListener(box, "NextBtnNewAvatarFunction");
    box.CrossBtnNewAvater = &cross.gameObject();
    box.UnlockAvatarPanel = &ui::hidden(layer);
}

} // namespace

void buildStudioChest(GameObject& canvas, DressUpTovel& studio) {
    // A root of its own after the studio's canvas, so the box covers every studio control, those
    // built after it included, and takes every tap.
    auto& layer = canvas.scene()->createObject("ChestCanvas");
    layer.size = canvas.size;
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.94f};
    auto& panel = ui::image(layer, "ChestPanle", {0, 0, 0}, {1080, 1920}, dim).gameObject();
    auto& box = panel.addComponent<GiftBoxScriptTovel>();
    // On a 3:4 screen the banner would sit over "No thanks" and the claim.
    panel.addComponent<HideAndShowBanner>();
    // Keep these calls in order: the fountains need the coin bar, the offer needs the multiplier
    // bar, and the avatar offer comes last so that its full-screen sheet covers the other
    // controls.
    buildChest(panel, box);
    buildBars(panel, box);
    buildBanner(panel, box);
    buildFountain(panel, box, 0, 8);
    buildFountain(panel, box, 1, 14);
    // Placed at the coin bar's resting place, not at the side where the bar waits.
    box.CoinsAddPartiEffect = &burst(panel, "CoinsAddPartiEffect", kCoinBarHome);
    auto& sound = panel.addChild("MoveCoinsSound").addComponent<engine::AudioSource>();
    sound.clip = "sounds/coins";
    // Otherwise the coin sound would play as soon as the panel is shown, before any coins move.
    sound.playOnAwake = false;
    box.MoveCoinsSound = &sound;
    buildMultiplierBar(panel, box);
    buildOffer(panel, box);
    buildAvatarOffer(panel, box);
    // The box is the reward: fireworks and a passing star behind it. None of them takes a tap.
    auto& celebration = panel.addChild("Celebration");
    // Added last, it would be drawn over the controls; index 0 moves it behind the panel's other
    // children.
    celebration.setSiblingIndex(0);
    celebration::addFireworks(celebration);
    celebration::addFlyingStar(celebration);
    // Only the panel is hidden, while its layer stays active, so the studio needs just this one
    // pointer to bring the whole screen up. Children hidden one by one stay hidden when the panel
    // is shown.
    studio.ChestPanle = &ui::hidden(panel);
}
