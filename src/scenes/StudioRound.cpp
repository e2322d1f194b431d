/*
 * Builds the end-of-round part of a studio under the canvas and hooks it up to the studio's parts.
 * Objects are created here, while the pointers kept in Round, VersusScreen and the popup
 * components let the running code find them later. Taps travel as listeners that name a handler on
 * the studio or on a component. The studio's MainGrid, Scroller, submitBtn and character are used
 * without a null check, so they must be set before this runs, and so must the Round and
 * VersusScreen parts.
 */
#include "scenes/StudioRound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "competition/FailedPanelTovel.h"
#include "competition/TimesUpPanelTovel.h"
#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "core/EventLevels.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "menus/MainSelectionTovel.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "scenes/StudioRating.h"
#include "scenes/StudioResults.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "studio/DressUpTovel.h"
#include "studio/Framing.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Serves both as the length of the times-up popup's opening and as the moment its countdown
// starts, so the two stay in step.
constexpr float kPopSeconds = 0.3f;
constexpr float kPreviewSeconds = 1.2f;
constexpr Vec2 kActionSize{320, 110};

// The layer is the full-screen dimmer that gets shown or hidden; the card is its child and holds
// the content. Both are references into the canvas tree, so a copy of this struct still names the
// same objects.
struct Popup {
    GameObject& layer;
    GameObject& card;
};

// A question or notice over a dimmed studio, which it keeps taps away from; hidden until opened.
Popup popup(GameObject& canvas, std::string name, std::string title, std::string text) {
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.55f};
    // As large as the 1080 by 1920 canvas, so no part of the studio is left uncovered around the
    // card.
    auto& layer = ui::image(canvas, std::move(name), {0, 0, 0}, {1080, 1920}, dim).gameObject();
    auto& card = ui::card(layer, "Card", {0, 120, 0}, {820, 620}, palette::kCream, 48).gameObject();
    ui::label(card, "Title", {0, 210, 0}, std::move(title), 64, palette::kBerry, true, 740);
    ui::label(card, "Text", {0, 100, 0}, std::move(text), 40, palette::kPlum, false, 740);
    layer.setActive(false);
    return {layer, card};
}

engine::Button& action(GameObject& parent, std::string name, Vec3 at, Color color, std::string caption) {
    return ui::button(parent, std::move(name), at, kActionSize, color, std::move(caption));
}

// The popup's own button closes it before the handler runs.
void closes(engine::Button& button, GameObject& popup) {
    // Call this before adding the button's other listeners, since closing first depends on being
    // registered first. The Ref is checked at tap time, so a popup that is already gone is
    // skipped.
    button.addListener([target = engine::Ref<GameObject>(&popup)] {
        if (auto* object = target.get()) object->setActive(false);
    });
}

engine::AudioSource& sound(GameObject& parent, std::string name, std::string clip) {
    auto& source = parent.addChild(std::move(name)).addComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.playOnAwake = false;
    return source;
}

// A still pose made as a zero-length state: it ignores the time and writes the shot's position and
// scale to the model. The shot is captured by value, so it need not outlive the call.
engine::AnimationState hold(std::string name, studio::Shot shot) {
    return {std::move(name), 0, false, {}, [shot](GameObject& model, float) {
                model.localPosition = shot.position;
                model.localScale = {shot.scale, shot.scale, 1};
            }};
}

// The model's states for going back to styling and for presenting the finished look, which ends
// on the full figure the way back from the final-look view starts from.
void addModelStates(GameObject& model) {
    // The model must already carry an Animator; the pointer is used unchecked.
    auto* states = model.getComponent<engine::Animator>();
    states->addState(hold("staticOnZoom", studio::kFaceCloseUp));
    states->addState(hold("staticOnZoomOut", studio::kFullFigure));
    states->addState({"PreviewChaer", kPreviewSeconds, false, {}, [](GameObject& o, float s) {
                          // Half a sine wave gives one swell: the factor is 1 at 0 s, 1.06 at 0.6
                          // s and back to 1 at 1.2 s. The clamp keeps a late frame from running
                          // into the negative half, which would shrink her below the final size.
                          const float bounce = std::sin(std::min(s / kPreviewSeconds, 1.f) * 3.1415927f);
                          const float scale = studio::kFinalLookFigure.scale * (1 + 0.06f * bounce);
                          o.localPosition = studio::kFinalLookFigure.position;
                          o.localScale = {scale, scale, 1};
                      }});
}

void buildFinishing(GameObject& canvas, DressUpTovel& studio) {
    // Rides on the category bar, so it goes whenever styling does.
    ui::button(*studio.MainGrid, "OkBtn", {420, 580, 0}, {200, 90}, palette::kBerry, "Preview")
        .addListener(studio, "OkBtnClickCameraOn");
    addModelStates(*studio.character);

    // The Round part is needed in the free studios too, because the confetti and the sounds below
    // are stored in it.
    studio.part<Round>()->confettiParticle =
        &studio_widgets::burst(canvas, "confettiParticle", {0, 780, 0}, {90, 2.4f, 420, 18, palette::kGold, {0, -520}}, 1.2f);

    auto& sounds = canvas.addChild("RoundSounds");
    studio.part<Round>()->ConfettiSound = &sound(sounds, "ConfettiSound", "sounds/confetti");
    studio.part<Round>()->CelebrationSound = &sound(sounds, "CelebrationSound", "sounds/celebration");
    studio.part<Round>()->CompletionSound = &sound(sounds, "CompletionSound", "sounds/completion");
}

void buildClock(GameObject& canvas, DressUpTovel& studio) {
    // In the top bar, between "i" and the coin video: the taller model's hair reaches the row
    // below it.
    auto& clock = ui::card(canvas, "TimerObj", {-110, 860, 0}, {200, 100}, palette::kCream, 50).gameObject();
    // Minutes and seconds are separate labels on either side of a fixed colon, so each can be
    // rewritten alone; the clock first reads 02:00.
    studio.part<Round>()->Min = &ui::label(clock, "Min", {-44, 2, 0}, "02", 52, palette::kPlum, true, 76);
    ui::label(clock, "Colon", {0, 6, 0}, ":", 52, palette::kPlum, true, 24);
    studio.part<Round>()->sec = &ui::label(clock, "sec", {44, 2, 0}, "00", 52, palette::kPlum, true, 76);
    // The out-of-time panel is handed this pointer later, so the clock has to be built before it.
    studio.part<Round>()->TimerObj = &clock;
}

void buildWaiting(GameObject& canvas, DressUpTovel& studio) {
    // The bindings refer to the objects in the canvas tree, not to locals, so the addresses stored
    // below stay good after this function returns.
    auto [layer, card] = popup(canvas, "PanelForWait", "Please wait", "Your opponent is adding her last touches.");
    studio.part<Round>()->WaitOtherIcon = &ui::image(card, "WaitOtherIcon", {-120, -40, 0}, {170, 170}, Color::white());
    studio.part<Round>()->WaitOtherFlag = &ui::image(card, "WaitOtherFlag", {-50, -110, 0}, {72, 48}, Color::white());

    auto& spinner = studio_widgets::picture(card, "WaitLoading", {120, -40, 0}, {90, 90}, palette::kBerry,
                                        studio_widgets::shape::kDiamond);
    auto& turn = spinner.addComponent<engine::Animator>();
    // One full turn per second, looping: a quarter of a second gives -90 degrees. The ends of the
    // loop are a whole turn apart, so it repeats without a jump.
    turn.addState({"Spin", 1, true, {}, [](GameObject& o, float s) { o.localRotation = -360 * s; }});
    // Starts switched off, so the spinner stands still until something enables its animator.
    turn.setEnabled(false);
    studio.part<VersusScreen>()->WaitLoading = &spinner;
    // Takes the same spot as the spinner and starts hidden, so the two are meant to be swapped,
    // not shown together.
    auto& tick = studio_widgets::picture(card, "WaitTick", {120, -40, 0}, {110, 110}, palette::kMint,
                                     studio_widgets::shape::kEllipse);
    ui::label(tick, "Label", {0, 2, 0}, "Ready", 30, Color::white(), true, 110);
    tick.setActive(false);
    studio.part<VersusScreen>()->WaitTick = &tick;

    // The two halves of this clock live in different parts: the minutes in Round, the seconds in
    // VersusScreen.
    studio.part<Round>()->WaitMin = &ui::label(card, "WaitMin", {-45, -220, 0}, "02", 56, palette::kPlum, true, 90);
    ui::label(card, "Colon", {0, -216, 0}, ":", 56, palette::kPlum, true, 30);
    studio.part<VersusScreen>()->WaitSec = &ui::label(card, "WaitSec", {45, -220, 0}, "00", 56, palette::kPlum, true, 90);
    studio.part<Round>()->PanelForWait = &layer;
}

void buildSubmitQuestions(GameObject& canvas, DressUpTovel& studio) {
    auto early = popup(canvas, "WantToSubmitPanelBeforeTime", "Submit now?", "Your opponent is still styling.");
    auto& now = action(early.card, "SubmitNowBtn", {-190, -180, 0}, palette::kRose, "Submit");
    // Registered ahead of SubmitPanelActive, so the question is already gone when the submission
    // starts.
    closes(now, early.layer);
    now.addListener(studio, "SubmitPanelActive");
    // Unlike Submit, this button is not passed to closes, so putting the question away is left to
    // RestyleClicked.
    action(early.card, "RestyleBtn", {190, -180, 0}, palette::kBerry, "Restyle").addListener(studio, "RestyleClicked");
    studio.part<Round>()->WantToSubmitPanelBeforeTime = &early.layer;

    auto undressed = popup(canvas, "UndressedPanel", "Dress required", "Put on a long or a short dress first.");
    auto& ok = action(undressed.card, "OkBtn", {0, -180, 0}, palette::kBerry, "OK");
    closes(ok, undressed.layer);
    ok.addListener(studio, "OkaybtnOfFailed");
    studio.part<Round>()->UndressedPanel = &undressed.layer;
}

// Returns the dimming layer, still hidden, so the caller can store it or add a component to it.
// Leaving for the event selection is its one button.
GameObject& failure(GameObject& canvas, DressUpTovel& studio, std::string name, std::string title, std::string text) {
    auto lost = popup(canvas, std::move(name), std::move(title), std::move(text));
    auto& leave = action(lost.card, "LeaveBtn", {0, -180, 0}, palette::kBerry, "Leave");
    leave.addListener(studio, "GoToMultiEventsSelection");
    return lost.layer;
}

// The popup gives ten seconds from the end of its opening, then fails the round.
void buildTimesUp(GameObject& canvas, DressUpTovel& studio, GameObject& failed) {
    auto timesUp = popup(canvas, "TimesUpPanel", "Time's up!", "");
    // Sits on the layer, the same object as the animator below whose event names TimerStart.
    auto& countdown = timesUp.layer.addComponent<TimesUpPanelTovel>();
    countdown.sec = &ui::label(timesUp.card, "sec", {0, 100, 0}, "10", 96, palette::kRose, true, 200);

    // Groups the offer of more time under one object, so the countdown can handle the question and
    // both buttons together while Submit, placed directly on the card, is unaffected.
    auto& more = timesUp.card.addChild("WantToModifyPanel");
    ui::label(more, "Text", {0, -20, 0}, "Take 20 more seconds?", 42, palette::kPlum, false, 740);
    // The price and the seconds are caption text here; changing them does not change what
    // GetMoreTimes does.
    action(more, "CoinsBtn", {-190, -120, 0}, palette::kGold, "300 coins").addListener(studio, "GetMoreTimes");
    auto& video = action(more, "VideoBtn", {190, -120, 0}, palette::kBerry, "Watch video");
    auto& reward = video.gameObject().addComponent<RewardVideoAdCaller_CB>();
    // The extra time hangs on the video's success event and not on the tap, so starting a video
    // grants nothing by itself.
    reward.OnWatchVideoSuccess.addListener(studio, "GetTimeByVideo");
    video.addListener(reward, "CallRewardedVideo");
    countdown.WantToModifyPanel = &more;

    auto& submit = action(timesUp.card, "SubmitBtn", {0, -240, 0}, palette::kRose, "Submit");
    // Stops the countdown before submitting; in the other order it would still be running when the
    // submission begins.
    submit.addListener(countdown, "StopAll");
    submit.addListener(studio, "SubmitPanelActive");
    countdown.FailedPanel = &failed;

    auto& opening = timesUp.layer.addComponent<engine::Animator>();
    // The event time equals the state's length, so the ten seconds are not eaten into by the
    // opening.
    opening.addState({"Open", kPopSeconds, false, {{kPopSeconds, "TimerStart", {}}},
                      [card = engine::Ref<GameObject>(&timesUp.card)](GameObject&, float s) {
                          const float t = engine::applyEase(engine::Ease::OutBack, std::min(s / kPopSeconds, 1.f));
                          // The card grows from 0.6 at the start to full size at 0.3 s. Just the
                          // card is scaled, so the dimmer covers the whole studio from the first
                          // frame.
                          const float scale = engine::lerp(0.6f, 1.f, t);
                          if (card) card->localScale = {scale, scale, 1};
                      }});
    studio.part<Round>()->TimesUpPanel = &timesUp.layer;
}

// The order matters in two places: the clock comes before the out-of-time panel that points to it,
// and that panel comes before the times-up popup that receives it.
void buildCompetitionRound(GameObject& canvas, DressUpTovel& studio) {
    studio.submitBtn->getComponent<engine::Button>()->addListener(studio, "Submitbtnclick");
    // The bar and the strips are the grids a submission puts away.
    studio.part<Round>()->MainGridCanvce = studio.MainGrid;
    studio.part<Round>()->SubGridCanvce = studio.Scroller;

    buildClock(canvas, studio);
    buildStudioResults(canvas, studio);
    buildWaiting(canvas, studio);
    buildSubmitQuestions(canvas, studio);
    studio.part<Round>()->FailedPopUpAfterTime = &failure(canvas, studio, "FailedPopUpAfterTime", "No dress, no entry",
                                           "A long or a short dress was needed to take part.");
    auto& outOfTime = failure(canvas, studio, "FailedPanel", "Out of time", "The round ended before your look was in.");
    // This component goes on the out-of-time panel alone; the no-dress panel is a plain notice.
    outOfTime.addComponent<FailedPanelTovel>().TimerPanel = studio.part<Round>()->TimerObj;
    studio.part<Round>()->FailedPanelOfMulti = &outOfTime;
    buildTimesUp(canvas, studio, outOfTime);
}

} // namespace

// The finishing pieces come first and are shared by all modes; after that the competition gets its
// popups and results, and the free studios get the next event's name and the rating.
void buildStudioRound(GameObject& canvas, DressUpTovel& studio, StudioMode which) {
    buildFinishing(canvas, studio);
    if (which == StudioMode::Competition) {
        buildCompetitionRound(canvas, studio);
    } else {
        // A finished free look opens the next event of the list it was picked from.
        studio.part<Round>()->NextLevel = std::string(event_levels::nextFreeModeLevel(MainSelectionTovel::EventNo()));
        buildStudioRating(canvas, studio);
    }
}
