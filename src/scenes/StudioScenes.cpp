#include "scenes/StudioScenes.h"

#include <algorithm>
#include <span>
#include <string>

#include "competition/CompetitionParts.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "progression/AddCoinsAsReward.h"
#include "scenes/BackRoutes.h"
#include "scenes/Palette.h"
#include "scenes/StudioWidgets.h"
#include "scenes/StudioCategories.h"
#include "scenes/StudioChest.h"
#include "scenes/StudioCongratulations.h"
#include "scenes/StudioDescription.h"
#include "scenes/StudioLife.h"
#include "scenes/StudioLocks.h"
#include "scenes/StudioModel.h"
#include "scenes/StudioRound.h"
#include "scenes/StudioPaintKit.h"
#include "scenes/StudioPhoto.h"
#include "scenes/WardrobeScene.h"
#include "scenes/ui/Kit.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "studio/DressUpTovel.h"
#include "studio/PaintTools.h"
#include "studio/painting/Painting.h"

namespace {

using engine::Color;
using engine::GameObject;
using studio_widgets::picture;
namespace shape = studio_widgets::shape;

struct Variant {
    StudioMode studio;
    std::string_view sceneName;
    bool paintOrderButtons; // the paint studio starts the half chosen first and goes on to the other
    float finalLookBackX;   // the final-look view's way back to styling; the free studios' Done sits right of it
    std::string_view finishLabel;
    std::span<const BackKey::Exit> backRoutes;
};

constexpr Variant kVariants[] = {
    {StudioMode::FreeDress, "Zevevurirorar Erodidoza", false, -150, "Done", back_routes::kFreeStudio},
    {StudioMode::FreePaint, "Zevevurirorar Erodidoza Paint", true, -150, "Done", back_routes::kFreeStudio},
    {StudioMode::Competition, "Multi-Zevevurirorar Erodidoza Events", false, 0, "Submit", back_routes::kCompetitionStudio},
};

const Variant& variantOf(StudioMode studio) {
    return *std::find_if(std::begin(kVariants), std::end(kVariants), [studio](auto& v) { return v.studio == studio; });
}

// A quick pop each time a control comes up.
void addEntrance(GameObject& control) {
    constexpr float kSeconds = 0.3f;
    // Runs from 0.9 to 1 in 0.3 s, and min() holds 1 after that. It overwrites the whole scale, so
    // it suits only controls that rest at scale 1; the finish button, which starts at 0, does not
    // get it.
    control.addComponent<engine::Animator>().addState({"Entrance", kSeconds, false, {}, [](GameObject& o, float s) {
        float scale = engine::lerp(0.9f, 1.f, engine::applyEase(engine::Ease::OutBack, std::min(s / kSeconds, 1.f)));
        o.localScale = {scale, scale, 1};
    }});
}

engine::Button& labelledButton(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                               std::string text) {
    return ui::textButton(parent, std::move(name), position, size, color, std::move(text), 40, shape::kRounded);
}

// Unlike the popups of the round, this one has no dimmed layer: just the 820 by 520 panel itself
// stops taps.
GameObject& popup(GameObject& canvas, std::string name, std::string text) {
    auto& panel = picture(canvas, std::move(name), {0, 120, 0}, {820, 520}, palette::kCream, shape::kRounded);
    panel.getComponent<engine::Image>()->raycastTarget = true; // keeps taps off the studio behind it
    ui::label(panel, "Label", {0, 0, 0}, std::move(text), 52, palette::kPlum, false, ui::kParentWidth);
    panel.setActive(false);
    return panel;
}

// The backdrop `Bg3` with the model and her sparkle; `Bg1` behind repeats the backdrop exactly as
// the wide framing shows it, so `Bg3` can drop its picture there without a visible change.
void buildStage(GameObject& canvas, DressUpTovel& studio) {
    auto& wall = picture(canvas, "Bg1", {0, 0, 0}, {880, 1560}, Color::white(), studio_widgets::kBackdrop);
    wall.localScale = {studio::kWideBackdrop.scale, studio::kWideBackdrop.scale, 1};

    auto& backdrop = picture(canvas, "Bg3", studio::kWideBackdrop.position, {880, 1560}, Color::white(),
                             studio_widgets::kBackdrop);
    backdrop.localScale = wall.localScale;
    backdrop.getComponent<engine::Image>()->setEnabled(false);
    studio.Bg3 = &backdrop;

    auto& model = buildStudioModel(backdrop);
    model.setActive(false); // shown when the description closes
    studio.character = &model;

    // A picked item's sparkle: a short burst around her, gone within a second and a half, so a
    // photo taken later shows her and not the dust.
    studio.loop = &studio_widgets::burst(backdrop, "loop", {2, 93, 0}, {60, 0.8f, 150, 14, Color{1, 0.93f, 0.7f, 0.9f}, {0, -30}},
                                         0.5f);
}

void buildTopBar(GameObject& canvas, DressUpTovel& studio) {
    auto& home = labelledButton(canvas, "Homebtn", {-440, 860, 0}, {150, 110}, palette::kBerry, "Home").gameObject();
    addEntrance(home);
    home.setActive(false);
    studio.Homebtn = &home;

    auto& coins = picture(canvas, "CoinsPanel", {350, 860, 0}, {330, 110}, palette::kCream, shape::kRounded);
    picture(coins, "Coin", {-110, 0, 0}, {70, 70}, palette::kGold, shape::kEllipse);
    auto& count = ui::label(coins, "CoinsAre", {40, 0, 0}, "00", 56, palette::kPlum, true, ui::kParentWidth);
    addEntrance(coins);
    coins.setActive(false);
    studio.CoinsPanel = &coins;
    studio.CoinsAre = &count;

    // A finished video pays 100 coins; the studio's ad rhythm then starts its quiet 30 s over.
    auto& moreButton = labelledButton(coins, "CoinsVideoBtn", {-265, 0, 0}, {170, 100}, palette::kBerry, "+100");
    auto& more = moreButton.gameObject();
    auto& video = more.addComponent<RewardVideoAdCaller_CB>();
    // The tap leads to the video, and the video's success event, connected at the end of this
    // function, leads to the reward. AddCoinsReward is never tied to the tap itself.
    moreButton.addListener(video, "CallRewardedVideo");
    auto& reward = more.addComponent<AddCoinsAsReward>();
    // The reward gets the same label that the studio holds as CoinsAre, so both refer to one count
    // on the screen.
    reward.txt = &count;
    // Its coins shower down from the panel's coin, apart from the congratulations panel's burst.
    reward.CoinsParticle = studio_widgets::burst(coins, "CoinsParticle", {-110, 0, 0},
                          {120, 0.9f, 380, 20, palette::kGold, {0, -600}}, 0.4f).getComponent<engine::ParticleSystem>();
    auto& sound = coins.addChild("CoinSound").addComponent<engine::AudioSource>();
    sound.clip = "sounds/coins";
    sound.playOnAwake = false;
    reward.CoinSound = &sound;
    video.OnWatchVideoSuccess.addListener(reward, "AddCoinsReward");
}

void buildStrips(GameObject& canvas, DressUpTovel& studio) {
    // Spans -490 to -280 in height, which leaves 20 units above the category bar, whose top is at
    // -510. Changing either height means checking the other.
    auto& scroller = picture(canvas, "Scroller", {0, -385, 0}, {1080, 210},
                             Color{palette::kCream.r, palette::kCream.g, palette::kCream.b, 0.92f});
    buildItemStrips(scroller, studio);
    addEntrance(scroller);
    scroller.setActive(false);
    studio.Scroller = &scroller;
}

// The bar and the strips stay above the bottom 150 units, where the banner shows.
void buildBar(GameObject& canvas, DressUpTovel& studio, const Variant& variant) {
    auto& bar = picture(canvas, "MainGrid", {0, -660, 0}, {1080, 300}, palette::kBlossom);
    buildCategoryBar(bar, studio);

    auto& resources = canvas.engine().resources();
    studio.switching = {{resources.sprite(studio_widgets::kSwitchToDress), resources.sprite(studio_widgets::kSwitchToMakeUp)}};
    auto& toggle = ui::pictureButton(bar, "switchObj", {-440, 470, 0}, {150, 150}, Color::white(), studio_widgets::kSwitchToMakeUp);
    toggle.addListener(studio, "SwitchMaingrid");
    studio.switchObj = &toggle.gameObject();
    // Straight to the accessories of the make-up half, above the switch.
    auto& accessories = ui::pictureButton(bar, "AccessoriesBtn", {-440, 630, 0}, {130, 130}, Color::white(), studio_widgets::kTab);
    picture(accessories.gameObject(), "Mark", {0, 0, 0}, {70, 70}, palette::kPlum, "studio/category/bag");
    accessories.addListener(studio, "AccessoriesBtnClicked");

    // At the screen's edges, clear of her in every framing: Start above the accessories button,
    // Next below Preview.
    if (variant.paintOrderButtons) {
        labelledButton(bar, "PaintFirstBtn", {-440, 910, 0}, {170, 90}, palette::kBerry, "Start")
            .addListener(studio, "SwitchMaingridPainting");
        labelledButton(bar, "NextBtn", {420, 470, 0}, {170, 90}, palette::kBerry, "Next").addListener(studio, "NextBtnInPaintingFunc");
    }
    addEntrance(bar);
    bar.setActive(false);
    studio.MainGrid = &bar;
}

void buildFinish(GameObject& canvas, DressUpTovel& studio, const Variant& variant) {
    auto& submit =
        labelledButton(canvas, "submitBtn", {420, -190, 0}, {200, 90}, palette::kRose, std::string(variant.finishLabel)).gameObject();
    submit.localScale = {0, 0, 1}; // grows in when styling begins
    studio.submitBtn = &submit;

    auto& finalLook = picture(canvas, "SemiFinalGrid", {0, -640, 0}, {1080, 300}, palette::kCream);
    ui::label(finalLook, "Label", {0, 70, 0}, "Final look", 52, palette::kPlum, false, ui::kParentWidth);
    ui::button(finalLook, "BackBtn", {variant.finalLookBackX, -50, 0}, {260, 100}, palette::kBerry, "Back")
        .addListener(studio, "BackBtnClicked");
    finalLook.setActive(false);
    studio.SemiFinalGrid = &finalLook;

    studio.ItemsUnlockPanleOnCoins = &popup(canvas, "ItemsUnlockPanleOnCoins", "Unlock with coins");
    studio.ItemsUnlockPanleOnVedioBtn = &popup(canvas, "ItemsUnlockPanleOnVedioBtn", "Watch a video to unlock");
}

// The six make-up tools wait on the drawing layer beside the face until a colour is chosen: at the
// right edge, clear of the face close-up's head and above the camera.
void buildDrawingTools(GameObject& canvas, DressUpTovel& studio) {
    auto& layer = canvas.addChild("DrwingObj");
    layer.localPosition = {430, 300, 0};
    // Their tints, in the order of `studio::MakeUp`.
    const Color tints[] = {palette::kBlossom, palette::kBerry, palette::kHair, palette::kPlum, palette::kWisteria, palette::kPlum};
    for (const auto& tool : studio::kPaintTools) {
        auto& object = picture(layer, std::string(tool.name), tool.resting, {54, 170}, tints[static_cast<int>(tool.kind)],
                               shape::kRounded);
        object.setActive(false);
        studio.painting().*tool.tool = &object;
    }
    layer.setActive(false);
    studio.painting().DrwingObj = &layer;
}

// The countdown sits on the bar below the strips, over the half switches, where no framing ever
// puts her; it takes no touch, so the switches under it still work.
void buildAdCountdown(GameObject& canvas, DressUpTovel& studio) {
    constexpr engine::Vec3 kAt{0, -556, 0};
    studio.loadIngTextBg = &picture(canvas, "loadIngTextBg", kAt, {680, 100}, palette::kPlum, shape::kRounded);
    studio.loadIngTextBg->getComponent<engine::Image>()->raycastTarget = false;
    studio.loadingAdText = &ui::label(canvas, "loadingAdText", kAt, "Loading Ad in 3", 48, Color::white(), false, ui::kParentWidth);
    studio.adRhythm = &studio.gameObject().addComponent<StudioAdRhythm>();
}

void buildSounds(engine::Scene& scene, DressUpTovel& studio) {
    auto& sounds = scene.createObject("Sounds");
    // The written return type matters: without it the lambda would return a copy of the
    // AudioSource, and the pointers stored below would not point at the component in the scene.
    auto source = [&sounds](std::string name, std::string clip, bool music) -> engine::AudioSource& {
        auto& audio = sounds.addChild(std::move(name)).addComponent<engine::AudioSource>();
        audio.clip = std::move(clip);
        audio.loop = music;
        audio.playOnAwake = false;
        return audio;
    };
    // The array counts from 0 but the clips from 1: SoundsArray[0] plays click1 and SoundsArray[3]
    // plays click4.
    for (int i = 0; i < 4; ++i)
        studio.SoundsArray.push_back(
            &source("SoundsArray[" + std::to_string(i) + "]", "sounds/click" + std::to_string(i + 1), false));
    studio.SelectionMusic = &source("SelectionMusic", "sounds/selection-music", true);
    auto& game = source("GameMusic", "sounds/game-music", true);
    // source() turns this off for each clip, so the game music is the only one here that starts by
    // itself.
    game.playOnAwake = true; // styling plays to the game music
    studio.GameMusic = &game;
}

} // namespace

std::string_view studioSceneName(StudioMode studio) { return variantOf(studio).sceneName; }

void buildStudioScene(engine::Scene& scene, StudioMode which) {
    const Variant& variant = variantOf(which);

    auto& root = scene.createObject("Studio");
    root.addComponent<StudioModeTag>(which); // first: the parts built below read it
    auto& studio = root.addComponent<DressUpTovel>();
    attachCompetition(studio);
    auto& canvas = scene.createObject("Canvas");
    canvas.size = {1080, 1920};
    buildStage(canvas, studio);
    buildTopBar(canvas, studio);
    buildStrips(canvas, studio);
    buildBar(canvas, studio, variant);
    buildFinish(canvas, studio, variant);
    addCoinUnlockControls(*studio.ItemsUnlockPanleOnCoins);
    buildDrawingTools(canvas, studio);
    buildPaintKit(canvas, studio, which);
    buildAdCountdown(canvas, studio);
    buildSounds(scene, studio);
    buildStudioRound(canvas, studio, which);
    buildStudioChest(canvas, studio);
    if (which != StudioMode::Competition) buildStudioCongratulations(studio);
    buildStudioDescription(canvas, studio, which);
    addStudioLocks(scene, studio);
    buildStudioPhoto(canvas, studio);
    addModelLife(*studio.character);
    BackKey::wire(canvas, variant.backRoutes, back_routes::kStudioWayBack);
}

void registerStudioScenes(engine::SceneManager& scenes) {
    // The lambda copies the studio value, as it runs later, when the scene is built, and the
    // loop's reference is gone by then.
    for (const Variant& variant : kVariants)
        scenes.add(std::string(variant.sceneName), [studio = variant.studio](engine::Scene& scene) {
            buildStudioScene(scene, studio);
        });
}
