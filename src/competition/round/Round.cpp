// The competition round: its clock, submitting the look, waiting for the opponent, the time-up
// with its extra time and leaving a lost round; and the finishing preview both modes share.
#include "competition/round/Round.h"

#include <string>
#include <utility>
#include <vector>

#include "competition/RoundClock.h"
#include "competition/results/ResultsBoard.h"
#include "competition/versus/VersusScreen.h"
#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "core/TwoDigits.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "progression/Economy.h"
#include "services/AssignAdIds_CB.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;

namespace {

// One grant of extra time, written into second while minute is 0. A further grant starts from this
// value again instead of adding to what is left.
constexpr int kExtraSeconds = 20;
// An early submission cuts a longer wait for the opponent to a few seconds.
constexpr int kLongestUncutWait = 6;
constexpr int kShortestCutWait = 3;
constexpr int kLongestCutWait = 5;
constexpr float kZoomDelay = 0.3f;
// Counted from CameraZoomingOfchar, which runs kZoomDelay after the OK click, so for a dressed
// look in free mode the grid appears about 0.3 + 3 = 3.3 seconds after the click.
constexpr float kFinalGridDelay = 3.f;
constexpr float kPreviewSeconds = 0.5f;
constexpr float kBackToStylingSeconds = 0.5f;
// The model's place on the results panel, beside the opponent.
constexpr engine::Vec3 kResultsPosition{-21, 0, 0};
constexpr float kResultsScale = 0.81123f;
constexpr float kUndressedPreviewScale = 0.78f; // a touch over the full figure

// A label the scene leaves unset is skipped, so callers may pass their labels without checking
// them.
void write(const engine::Ref<engine::Text>& label, int value) {
    if (auto* text = label.get()) text->text = twoDigits(value);
}

// minute and second are the raw counters, where a minute starts at 60 and minute may be -1. They
// go through reading() first, so every place that shows both numbers shows the same form.
void writeClock(const engine::Ref<engine::Text>& minutes, const engine::Ref<engine::Text>& seconds, int minute, int second) {
    const auto shown = round_clock::reading(minute, second);
    write(minutes, shown.minutes);
    write(seconds, shown.seconds);
}

// A look handed in, or done, leaves nothing to choose from on screen.
void hideChoosing(DressUpTovel& s) {
    for (auto* control : {&s.SemiFinalGrid, &s.MainGrid, &s.Scroller, &s.CoinsPanel}) setShown(*control, false);
}

// Portrait tables are scene data; a number the scene has no picture for shows none.
engine::Sprite pictureAt(const std::vector<engine::Sprite>& table, int index) {
    // Negative numbers are refused before the cast to an unsigned index. With 5 pictures, indexes
    // 0 to 4 give a picture, while 5 and -1 give an empty sprite.
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
}

void showPicture(const engine::Ref<engine::Image>& image, engine::Sprite picture) {
    // An empty sprite is assigned as well, so a number without a picture clears whatever the image
    // showed before.
    if (auto* i = image.get()) i->sprite = std::move(picture);
}

// The analytics service's progression and design events.
void reportRoundFailed() {
    // With no ads object or no analytics service nothing is sent, and the caller goes on leaving
    // the round.
    auto* ads = AssignAdIds_CB::instance;
    auto* log = ads ? ads->analytics.get() : nullptr;
    if (!log) return;
    log->progression("Fail", "MultiPlayer_Mode");
    log->design("Main_Selection:MultiPlayer_Mode:Level_Failed");
}

} // namespace

// Only the flags are reset. minute, second and mb keep the values they already hold, so code that
// reuses this object for another round has to set those three itself.
void Round::start() {
    AlreadyGetTime = SubmitTrue = TimesUpPanelShow = false;
    Undressed = GamePlayed = true;
}

void Round::update() {
    if (studio_.mode() == StudioMode::Competition) checkRound();
}

// The result is dereferenced unchecked, here and in results(), so both parts must be registered
// with the studio before a round's check or submission runs.
VersusScreen& Round::versus() { return *studio_.part<VersusScreen>(); }
ResultsBoard& Round::results() { return *studio_.part<ResultsBoard>(); }

// The routine is started on the studio, which is why stopAll(studio_) ends it. A second call while
// one is running would take two ticks off the clock each second.
void Round::TimerStart() { studio_.engine().routines().start(studio_, roundClock()); }

// Waits before the first tick, so the starting time stays up for a full second. When the time is
// over it only stops the clocks; checkRound then sees minute below 0 and opens the time-up panel.
engine::Routine Round::roundClock() {
    for (;;) {
        co_await engine::Wait(1.f);
        const auto step = round_clock::tick(minute, second);
        writeClock(Min, sec, minute, second);
        if (step == round_clock::Step::Over) {
            studio_.engine().routines().stopAll(studio_);
            co_return;
        }
    }
}

// Runs every frame in competition mode, so each outcome needs a latch. mb is the shared one:
// whichever branch fires first clears it, and neither can fire again until something sets it back.
void Round::checkRound() {
    if (minute < 0 && mb && !SubmitTrue) {
        mb = false;
        // Leaving -1 for 0:00 keeps the labels below from showing a negative minute. It also sends
        // a later submission into routeSubmission's out-of-time case, because second is 0.
        second = minute = 0;
        studio_.engine().routines().stopAll(studio_); // the round clock and the opponent's stop together
        setShown(TimesUpPanel, true);
    } else if (versus().oppotime == 0 && mb && SubmitTrue) {
        // The opponent finished while the player waited.
        mb = SubmitTrue = false;
        minute = 0;
        studio_.engine().routines().stopAll(studio_);
        setShown(PanelForWait, false);
        SubmittedPanelFunction();
    }
    // Both clocks show the time as this check leaves it.
    writeClock(WaitMin, versus().WaitSec, minute, second);
    // Written after the branches on purpose: in the frame where time runs out, the labels already
    // read the reset values.
    writeClock(Min, sec, minute, second);
}

// With time left, the look is checked here and the player is asked to confirm while the opponent
// is still busy. At 0:00 both steps are skipped and SubmitPanelActive decides, so a click on the
// time-up panel goes straight through.
void Round::Submitbtnclick() {
    studio_.SoundsPlay();
    if (minute >= 0 && second >= 1) {
        hideChoosing(studio_);
        if (!studio_.dressedToSubmit()) {
            setShown(UndressedPanel, true);
            return;
        }
        // Must be cleared before the confirmation panel can return early: the later comparison
        // refuses to run while Undressed is true.
        Undressed = false;
        if (versus().oppotime >= 1) {
            setShown(WantToSubmitPanelBeforeTime, true);
            return;
        }
    }
    SubmitPanelActive();
}

void Round::SubmitPanelActive() {
    auto& record = GameManager::instance();
    // checkRound and extraTime read SubmitTrue to tell a player who is waiting from one who is
    // still dressing, so it is set before the routing that may start a wait.
    SubmitTrue = record.SubmitIsTrue = true;
    setShown(SubmittingPanel, true);
    setShown(TimesUpPanel, false);
    studio_.SoundsPlay();
    if (studio_.mode() == StudioMode::Competition) {
        setShown(MainGridCanvce, false);
        setShown(SubGridCanvce, false);
    }
    // The panel is already open at this point, and routeSubmission closes it again when it returns
    // false. The model moves onto it only for an accepted look, so a refused one stays in the
    // studio to be dressed.
    if (routeSubmission()) {
        ShowCharForMultiEvents();
        showResultsPortraits();
    }
}

// The cases are tested in order: time used up, extra time running, then normal time. For example,
// a dressed look at 0:00 is compared at once, at 0:12 of extra time also at once, and at 0:12 of
// normal time only if the opponent has finished.
bool Round::routeSubmission() {
    const bool dressed = studio_.dressedToSubmit();
    if (minute < 0 || second <= 0) {
        if (dressed) {
            Undressed = false;
            SubmittedPanelFunction();
            return true;
        }
        setShown(SubmittingPanel, false);
        // After the times-up popup an undressed look has lost the round; before it, the player
        // may still dress.
        setShown(TimesUpPanelShow && Undressed ? FailedPopUpAfterTime : UndressedPanel, true);
        return false;
    }
    // The time-up stopped the opponent's countdown, so a wait started now would never see it reach
    // 0. The comparison therefore starts directly.
    if (AlreadyGetTime) {
        if (!dressed) {
            setShown(UndressedPanel, true);
            setShown(SubmittingPanel, false);
            return false;
        }
        Undressed = false;
        SubmittedPanelFunction();
        return true;
    }
    if (versus().Othercheck) {
        setShown(PanelForWait, false);
        SubmittedPanelFunction();
        setShown(TimerObj, false);
    } else {
        waitForOpponent();
    }
    return true;
}

void Round::waitForOpponent() {
    setShown(PanelForWait, true);
    showPicture(WaitOtherIcon, pictureAt(versus().Icon_ArrayRound, versus().valurofrr));
    showPicture(WaitOtherFlag, pictureAt(versus().CountryIcon_Array, versus().valurofrr));
    const auto& loading = versus().WaitLoading;
    if (auto* spin = loading ? loading->getComponent<engine::Animator>() : nullptr) spin->setEnabled(true);
    setShown(TimerObj, false);
    // Her clock goes on; the per-frame check starts the comparison when it reaches 0.
    const int cut = studio_.engine().random().range(kShortestCutWait, kLongestCutWait);
    // Only waits above 6 are shortened: 40 becomes the drawn cut, while 6 or 2 stays as it is. The
    // cut never lengthens a wait.
    if (versus().oppotime > kLongestUncutWait) versus().oppotime = cut;
}

// Every path to the comparison ends here: a direct submission, the opponent finishing, or extra
// time running out on a submitted look.
void Round::SubmittedPanelFunction() {
    if (Undressed) {
        setShown(UndressedPanel, true);
        return;
    }
    // The comparison runs once a round: the per-frame check must not start it again when the
    // player submitted after the opponent had finished.
    mb = false;
    // Scores are worked out before MovingTags starts the reveal at the end of this method, since
    // the reveal presents them.
    results().ScoringChecking();
    versus().OtherCharacterGettingReady();
    setShown(FailedPanelOfMulti, false);
    setShown(PanelForWait, false);
    SubmitTrue = GameManager::instance().SubmitIsTrue = true;
    if (CompletionSound) CompletionSound->play();
    // Stops the clocks before the reveal begins. Placed after MovingTags, it would also stop any
    // routine the reveal had started on the studio.
    studio_.engine().routines().stopAll(studio_);
    setShown(TimesUpPanel, false);
    setShown(TimerObj, false);
    setShown(YourStars, true);
    setShown(OtherStars, true);
    // GamePlayed is true from start() until the first reveal, so calling this method again in the
    // same round does not restart the tags.
    if (GamePlayed) {
        results().MovingTags();
        GamePlayed = false;
    }
}

void Round::RestyleClicked() {
    studio_.SoundsPlay();
    for (auto* control : {&studio_.MainGrid, &studio_.CoinsPanel, &studio_.Homebtn}) setShown(*control, true);
    setShown(WantToSubmitPanelBeforeTime, false);
    studio_.SoundsPlay();
    // Both branches press the two section buttons and end on the one the player came from: 9 with
    // the half view when DressGridCheck was false, 0 with the full view when it was true. The
    // order matters because the last press decides what stays selected.
    if (!studio_.DressGridCheck) {
        studio_.MainSelectionButton(0);
        studio_.showHalf(true);
        studio_.playModelState("staticOnZoom");
        studio_.Makeupcheck = true;
        studio_.DressGridCheck = false;
        studio_.MainSelectionButton(9);
    } else {
        studio_.MainSelectionButton(9);
        studio_.showHalf(false);
        studio_.playModelState("staticOnZoomOut");
        studio_.MainSelectionButton(0);
        studio_.Makeupcheck = false;
        studio_.DressGridCheck = true;
        studio_.SwitchCount = 0;
    }
}

void Round::OkaybtnOfFailed() {
    setShown(studio_.MainGrid, true);
    setShown(studio_.SemiFinalGrid, false);
    // Uses the same pairing as RestyleClicked, 0 for DressGridCheck and 9 otherwise, and the zoom
    // target below follows the same flag so that grid and framing agree.
    studio_.MainSelectionButton(studio_.DressGridCheck ? 0 : 9);
    studio_.switchOffModelAnimation();
    const studio::Shot look = studio_.DressGridCheck ? studio::kFinalLookFigure : studio::kFinalLookFace;
    studio_.zoom(*studio_.character, look, kBackToStylingSeconds);
}

void Round::GetMoreTimes() {
    studio_.SoundsPlay();
    // A purchase that succeeds joins the video path, so both ways give the same time. One that
    // fails leaves the time-up panel open.
    if (!economy::buyExtraTime(studio_.engine().prefs())) {
        // The countdown goes on, so the player can still watch the video or submit.
        studio_.engine().device().showToast("You need " + std::to_string(economy::kExtraTimePrice) + " coins for more time");
        return;
    }
    GetTimeByVideo();
}

// Charges nothing, so payment or the watched video must be settled before the call. AlreadyGetTime
// then makes a later submission skip the wait for the opponent.
void Round::GetTimeByVideo() {
    minute = 0;
    second = kExtraSeconds;
    MoreTimerStart();
    setShown(TimesUpPanel, false);
    studio_.TaskPlay();
    AlreadyGetTime = true;
}

void Round::MoreTimerStart() { studio_.engine().routines().start(studio_, extraTime()); }

// The opponent's clock stays stopped, and the per-frame check spent its latch on the time-up.
engine::Routine Round::extraTime() {
    while (true) {
        co_await engine::Wait(1.f);
        // Tested before the decrement, so 0 stays visible for a second. Starting from 20, the
        // twentieth wait brings second to 0 and the twenty-first leaves the loop.
        if (second < 1) break;
        --second;
        write(sec, second);
    }
    if (SubmitTrue) {
        mb = SubmitTrue = false;
        second = minute = 0;
        writeClock(Min, sec, minute, second);
        // This routine is itself among those stopped, yet it continues with the lines below. They
        // rely on a stop taking effect only once the coroutine suspends or returns.
        studio_.engine().routines().stopAll(studio_);
        setShown(PanelForWait, false);
        SubmittedPanelFunction();
    } else {
        second = 0;
        write(sec, second);
        studio_.engine().routines().stopAll(studio_);
        // Nothing was submitted, so the time-up choices return and the player can take another
        // grant or hand in the look at 0:00.
        setShown(TimesUpPanel, true);
    }
}

void Round::GoToMultiEventsSelection() {
    studio_.SoundsPlay();
    auto& record = GameManager::instance();
    if (studio_.mode() == StudioMode::Competition) reportRoundFailed();
    // The destination goes into the shared record before the loading scene is requested, so it is
    // in place when that scene starts.
    record.ScenetoLoad = scene_names::EventSelection;
    studio_.engine().scenes().load(scene_names::Loading2);
}

void Round::OkBtnClickCameraOn() {
    studio_.hideLoop();
    const bool competition = studio_.mode() == StudioMode::Competition;
    if (competition) {
        studio_.setBackdropPicture(true);
        setShown(studio_.SemiFinalGrid, true);
    }
    studio_.hideStylingControls();
    // The call is made by name, so the string has to match the entry in publish(). The same holds
    // for ShowSamiGrid below.
    studio_.engine().scheduler().invoke(studio_, "CameraZoomingOfchar", kZoomDelay);
    // Free mode only, and only when the scene names a key; an empty NextLevel writes nothing.
    if (!competition && !NextLevel.empty()) studio_.engine().prefs().setInt(NextLevel, 1);
    SoundParticlePlayAfterEffect();
    studio_.HideTools();
}

void Round::CameraZoomingOfchar() {
    studio_.hideStylingControls();
    studio_.engine().scheduler().invoke(studio_, "ShowSamiGrid", kFinalGridDelay);
    if (studio_.dressedToSubmit()) {
        studio_.setBackdropPicture(true);
    } else {
        setShown(studio_.SemiFinalGrid, true);
        studio_.hideStylingControls();
    }
    // The callback asks dressedToSubmit() again when the zoom ends, half a second later, so the
    // animation follows the look at that moment. It captures this, so the Round must outlive the
    // tween.
    studio_.zoom(*studio_.Bg3, studio::kWideBackdrop, kPreviewSeconds).onComplete([this] {
        if (studio_.dressedToSubmit()) {
            studio_.playModelState("PreviewChaer");
            if (auto* show = studio_.gameObject().getComponent<engine::Animator>()) {
                show->setEnabled(true);
                show->rebind();
                show->play("FullCharShow");
            }
        } else {
            auto& model = *studio_.character;
            // Only x and y change; z keeps its value, as it does when the model moves to the
            // results panel.
            model.localScale = {kUndressedPreviewScale, kUndressedPreviewScale, model.localScale.z};
            if (auto* animator = model.getComponent<engine::Animator>()) animator->play("PreviewChaer");
        }
    });
}

void Round::ShowSamiGrid() { setShown(studio_.SemiFinalGrid, true); }

// The styling music gives way to the selection music here. Each sound and the confetti are
// optional, and a missing one does not hold back the others.
void Round::SoundParticlePlayAfterEffect() {
    if (studio_.SelectionMusic) studio_.SelectionMusic->play();
    if (studio_.GameMusic) studio_.GameMusic->stop();
    if (auto* confetti = confettiParticle ? confettiParticle->getComponent<engine::ParticleSystem>() : nullptr)
        confetti->play();
    if (ConfettiSound) ConfettiSound->play();
    if (CelebrationSound) CelebrationSound->play();
}

void Round::DoneMyChar() {
    studio_.SoundsPlay();
    hideChoosing(studio_);
    GameManager::instance().Scoring = 0;
    studio_.FalseOtherMainScroller();
    studio_.hideFillBar();
}

void Round::ShowCharForMultiEvents() {
    studio_.switchOffModelAnimation();
    auto* holder = MyCharacter.get();
    if (!holder) return;
    auto& model = *studio_.character;
    // A framing still on its way (a look submitted right after a pick) would shrink her back to
    // the studio's size on the board.
    studio_.engine().tweens().killAll(model);
    // Reparenting comes before the scale and position, because those are local values and must be
    // read relative to the holder.
    model.setParent(holder, false);
    model.localScale = {kResultsScale, kResultsScale, model.localScale.z};
    model.localPosition = kResultsPosition;
}

void Round::showResultsPortraits() {
    showPicture(OtherIcon, pictureAt(versus().Icon_ArrayRound, versus().valurofrr));
    auto& prefs = studio_.engine().prefs();
    // The saved picture number counts only when PicTrue is 1; otherwise the player gets picture 0.
    // pictureAt still checks the result, so an empty table shows no portrait.
    const int picture = prefs.getInt("PicTrue") == 1 ? stored::indexOf(prefs, "PicNo", versus().MyIcon_ArrayRound.size()) : 0;
    showPicture(MyIcon, pictureAt(versus().MyIcon_ArrayRound, picture));
    if (MyIcon) MyIcon->setEnabled(true);
}

void Round::publish(engine::HandlerTable& handlers, engine::FieldTable& fields) {
    using studio_part::handler;
    using studio_part::field;
    Round& r = *this;
    // Entries are appended, which keeps those already in the tables. A method called by name needs
    // its entry here under exactly that spelling, so renaming one means changing the string at its
    // callers too.
    handlers.insert(handlers.end(), {
        handler(r, "TimerStart", &Round::TimerStart), handler(r, "Submitbtnclick", &Round::Submitbtnclick),
        handler(r, "SubmitPanelActive", &Round::SubmitPanelActive),
        handler(r, "SubmittedPanelFunction", &Round::SubmittedPanelFunction),
        handler(r, "RestyleClicked", &Round::RestyleClicked), handler(r, "OkaybtnOfFailed", &Round::OkaybtnOfFailed),
        handler(r, "GetMoreTimes", &Round::GetMoreTimes), handler(r, "GetTimeByVideo", &Round::GetTimeByVideo),
        handler(r, "MoreTimerStart", &Round::MoreTimerStart),
        handler(r, "GoToMultiEventsSelection", &Round::GoToMultiEventsSelection),
        handler(r, "OkBtnClickCameraOn", &Round::OkBtnClickCameraOn),
        handler(r, "CameraZoomingOfchar", &Round::CameraZoomingOfchar), handler(r, "ShowSamiGrid", &Round::ShowSamiGrid),
        handler(r, "SoundParticlePlayAfterEffect", &Round::SoundParticlePlayAfterEffect),
        handler(r, "DoneMyChar", &Round::DoneMyChar), handler(r, "ShowCharForMultiEvents", &Round::ShowCharForMultiEvents),
    });
    fields.insert(fields.end(), {
        field(r, "AlreadyGetTime", &Round::AlreadyGetTime), field(r, "SubmitTrue", &Round::SubmitTrue),
        field(r, "TimesUpPanelShow", &Round::TimesUpPanelShow), field(r, "Undressed", &Round::Undressed),
        field(r, "GamePlayed", &Round::GamePlayed), field(r, "minute", &Round::minute),
        field(r, "second", &Round::second), field(r, "mb", &Round::mb), field(r, "NextLevel", &Round::NextLevel),
    });
}
