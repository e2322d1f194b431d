/*
 * Builds one loading screen that serves two scenes. The SceneUnlocking value given to buildLoader
 * picks the words on the screen and is passed on to LoadingHandeler_CB, which also receives the
 * bar, the percentage, the two bottom texts and the button. The tip card is what shows first;
 * events at the end of its animation lead over to the collage, which is built hidden in the same
 * place.
 */
#include "scenes/LoaderScene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "menus/LoadNewPanle.h"
#include "menus/Loading.h"
#include "menus/LoadingHandeler_CB.h"
#include "menus/collageGirlloadingAnim.h"
#include "menus/unlockLoading.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace {

using engine::Color;
using engine::GameObject;

// The pop lands before the animation's end, where its animator is switched off.
constexpr float kTipPopSeconds = 0.3f;
constexpr float kTipAnimationSeconds = 0.4f;

// The lane holds the x position and the image only its height within the lane, so the image can be
// moved along y alone. The two callers start their images at different heights, 300 apart, which
// keeps them out of step.
engine::Image& emojiLane(GameObject& screen, const char* lane, const char* name, float x, float startY, const char* sprite,
                         engine::Color colour) {
    auto& holder = screen.addChild(lane);
    holder.localPosition = {x, 0, 0};
    return ui::image(holder, name, {0, startY, 0}, {130, 130}, palette::withAlpha(colour, 0.8f), sprite);
}

// What the loader says is where it leads: the studio, the choice screen after a look, or elsewhere.
struct Words {
    const char* header;
    const char* caption;
};

// Compares the text of the names, not their addresses. A target that is neither a studio nor the
// choice screen, an empty one included, gets the last pair.
Words wordsFor(std::string_view target) {
    for (auto studio : {scene_names::FreeStudio, scene_names::FreePaintStudio, scene_names::ChallengeStudio})
        if (target == studio) return {"Getting your studio ready", "Your model is on her way"};
    if (target == scene_names::EventSelection) return {"Off to your next look", "She is ready for more"};
    return {"Just a moment", "Almost there"};
}

// Each loader shows one, drawn afresh, so a player waiting often learns something new.
constexpr std::string_view kTips[] = {
    "Match your bag and shoes: the judges love a look that goes together.",
    "A long or a short dress is a must: without one, a look is not rated.",
    "Make-up and hair lift a dressed look to the top scores.",
    "Out of time in a competition? 300 coins or a video buy 20 more seconds.",
    "Short of coins? Every finished look pays, and a video can double it.",
};

// The tip card pops in, switches its animator off and, a moment later, gives way to the collage.
GameObject& tipCard(GameObject& screen) {
    auto& tip = ui::card(screen, "Tip", {0, 130, 0}, {780, 900}, Color::white(), 60).gameObject();
    ui::image(tip, "TipStar", {0, 230, 0}, {220, 220}, palette::kMarigold, "ui/star");
    ui::label(tip, "TipTitle", {0, 30, 0}, "Styling tip", 72, palette::kBerry, true);
    // The upper bound is the last index, so tips can be added or removed without a change here, as
    // long as one remains. The cast comes before the subtraction to keep it in signed numbers.
    const auto drawn = screen.engine().random().range(0, static_cast<int>(std::size(kTips)) - 1);
    ui::label(tip, "TipText", {0, -140, 0}, std::string(kTips[drawn]), 48, palette::kPlum, false, 640);
    tip.addComponent<unlockLoading>();
    auto& animator = tip.addComponent<engine::Animator>();
    // Both events sit at the very end, 0.4 s, when the card has been at full size for 0.1 s. They
    // are named by text, so a renamed method must be renamed here too.
    animator.addState({"Pop", kTipAnimationSeconds, false, {{kTipAnimationSeconds, "ShowOldCanvse", {}}, {kTipAnimationSeconds, "Adeffect", {}}},
                       [](GameObject& card, float seconds) {
                           // The scale runs from 0.7 to 1, and the OutBack curve carries it
                           // slightly past 1 before it settles. The limit of 1 matters in the last
                           // tenth of a second: at 0.35 s the quotient would be about 1.17, beyond
                           // the end of the curve.
                           const float s = 0.7f + 0.3f * engine::applyEase(engine::Ease::OutBack, std::min(seconds / kTipPopSeconds, 1.f));
                           card.localScale = {s, s, 1};
                       }});
    return tip;
}

void buildLoader(engine::Scene& scene, SceneUnlocking unlocking) {
    auto& engine = scene.engine();
    // The whole screen is the continue button.
    auto& screen = ui::screen(scene, "LoadingScreen", palette::kBlush);
    auto& emoji1 = emojiLane(screen, "EmojiLaneLeft", "Emoji1", -462, -1100, "ui/heart", palette::kRose);
    auto& emoji2 = emojiLane(screen, "EmojiLaneRight", "Emoji2", 462, -1400, "ui/star", palette::kMarigold);

    // "Loading" always leads to the choice screen; "Loading2" to the scene the record names.
    const Words words = wordsFor(unlocking == SceneUnlocking::FromSceneIndex ? scene_names::EventSelection
                                                                             : std::string_view(GameManager::instance().ScenetoLoad));
    ui::label(screen, "Header", {0, 740, 0}, words.header, 66, palette::kBerry, true);

    // Has the same place, size and corners as the tip card, so one takes the other's place without
    // a visible shift.
    auto& collage = ui::card(screen, "Collage", {0, 130, 0}, {780, 900}, Color::white(), 60).gameObject();
    ui::image(collage, "Frame", {0, 90, 0}, {540, 540}, palette::kPetal, "ui/circle");
    auto& ring = ui::image(collage, "MyBar", {0, 90, 0}, {600, 600}, palette::kRose, "ui/ring");
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = 2;
    ring.fillAmount = 0;
    ui::image(collage, "Figure", {0, 80, 0}, {210, 462}, Color::white(), "ui/figure");
    ui::label(collage, "CollageCaption", {0, -320, 0}, words.caption, 52, palette::kPlum, true);
    collage.setActive(false);
    auto& tip = tipCard(screen);
    // Sits on the tip's object, whose animation names ShowOldCanvse. Mind the field names: the
    // "old" one is the collage that is still hidden, the "new" one the tip already on view.
    auto& panels = tip.addComponent<LoadNewPanle>();
    panels.OldCanvse = &collage;
    panels.NewCanvse = &tip;

    ui::card(screen, "SliderTrack", {0, -520, 0}, {780, 64}, Color::white(), 32);
    // Smaller than its track by 12 at each end and 11 above and below, so a white rim stays
    // visible even when it is full.
    auto& slider = ui::card(screen, "slider", {0, -520, 0}, {756, 42}, palette::kRose, 21);
    slider.fillMethod = engine::FillMethod::Horizontal;
    slider.fillAmount = 0;
    auto& percent = ui::label(screen, "sliderText", {0, -610, 0}, "0%", 58, palette::kBerry, true);
    auto& waiting = ui::label(screen, "loadingObject", {0, -710, 0}, "Loading...", 48, palette::kPlum).gameObject();
    // Shares its place with "Loading...", so just one of the two should be active at a time; this
    // one starts hidden.
    auto& tapToContinue = ui::label(screen, "TapToContinueObject", {0, -710, 0}, "Tap to continue", 56, palette::kRose, true).gameObject();
    tapToContinue.setActive(false);

    auto& button = screen.addComponent<engine::Button>();
    auto& handler = screen.addComponent<LoadingHandeler_CB>();
    handler.sceneUnloking = unlocking;
    // Looked up by name, so the number follows the engine's scene list if its order changes. It is
    // set for both kinds of loader.
    handler.sceneIndex = engine.scenes().indexOf(scene_names::EventSelection);
    handler.slider = &slider;
    handler.sliderText = &percent;
    handler.loadingObject = &waiting;
    handler.TapToContinueObject = &tapToContinue;
    handler.loadingButton = &button;
    button.addListener(handler, "LoadNextScene");

    screen.addComponent<Loading>().MyBar = &ring;
    auto& emojis = screen.addComponent<collageGirlloadingAnim>();
    emojis.Emoji1 = &emoji1;
    emojis.Emoji2 = &emoji2;
}

} // namespace

void buildLoadingScene(engine::Scene& scene) { buildLoader(scene, SceneUnlocking::FromSceneIndex); }

// The words are chosen while the scene is built, so ScenetoLoad has to be set before this scene is
// opened.
void buildLoading2Scene(engine::Scene& scene) { buildLoader(scene, SceneUnlocking::FromSceneString); }
