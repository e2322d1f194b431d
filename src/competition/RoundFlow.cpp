// The competition round: its clock, submitting the look, waiting for the opponent, the time-up
// with its extra time and leaving a lost round; and the finishing preview both modes share.
#include "studio/DressUpTovel.h"

#include <string>
#include <utility>
#include <vector>

#include "competition/RoundClock.h"
#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "core/TwoDigits.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "services/AssignAdIds_CB.h"

using scene_objects::setShown;

namespace {

constexpr int kExtraTimeCost = 300;
constexpr int kExtraSeconds = 20;
// An early submission cuts a longer wait for the opponent to a few seconds.
constexpr int kLongestUncutWait = 6;
constexpr int kShortestCutWait = 3;
constexpr int kLongestCutWait = 5;
constexpr float kZoomDelay = 0.3f;
// Counted from CameraZoomingOfchar, which itself runs 0.3 seconds after the button, so the grid
// opens 3.3 seconds after the press.
constexpr float kFinalGridDelay = 3.f;
constexpr float kPreviewSeconds = 0.5f;
constexpr float kBackToStylingSeconds = 0.5f;
// The model's place on the results panel, beside the opponent.
constexpr engine::Vec3 kResultsPosition{-21, 0, 0};
constexpr float kResultsScale = 0.81123f;
constexpr float kUndressedPreviewScale = 0.54f;

void write(const engine::Ref<engine::Text>& label, int value) {
    if (auto* text = label.get()) text->text = twoDigits(value);
}

// Portrait tables are scene data; a number the scene has no picture for shows none.
engine::Sprite pictureAt(const std::vector<engine::Sprite>& table, int index) {
    // The size is cast to int so that a negative index compares as negative. In a table of 3
    // pictures, both 3 and -1 give none.
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
}

void showPicture(const engine::Ref<engine::Image>& image, engine::Sprite picture) {
    if (auto* i = image.get()) i->sprite = std::move(picture);
}

// The analytics service's progression and design events, as its log records them.
void reportRoundFailed() {
    auto* ads = AssignAdIds_CB::instance;
    auto* log = ads ? ads->analytics.get() : nullptr;
    if (!log) return;
    log->record("Progression Fail MultiPlayer_Mode");
    log->record("Design Main_Selection:MultiPlayer_Mode:Level_Failed");
}

} // namespace

// Each call starts one more routine on this object, and two clocks would run the same minute and
// second down twice as fast, so call it once a round.
void DressUpTovel::TimerStart() { engine().routines().start(*this, roundClock()); }

engine::Routine DressUpTovel::roundClock() {
    for (;;) {
        co_await engine::Wait(1.f);
        // The tick changes the members themselves, which checkRound and the submission code read:
        // the minute of -1 it leaves is what checkRound takes for the time-up.
        switch (round_clock::tick(minute, second)) {
        case round_clock::Step::Second:
            write(sec, second);
            break;
        case round_clock::Step::Minute:
            write(Min, minute);
            break;
        case round_clock::Step::Over:
            write(sec, second);
            write(Min, minute);
            engine().routines().stopAll(*this);
            co_return;
        }
    }
}

// Watches for two endings: the time ran out before a submission, or the opponent finished after
// one. Both need mb and clear it, so only one of them acts, and the labels are then written from
// the values that remain.
void DressUpTovel::checkRound() {
    if (minute < 0 && mb && !SubmitTrue) {
        mb = false;
        // The minute goes from -1 back to 0 so that the labels show zero and Submitbtnclick still
        // finds the time used up.
        second = minute = 0;
        write(sec, second);
        write(Min, minute);
        engine().routines().stopAll(*this); // the round clock and the opponent's stop together
        setShown(TimesUpPanel, true);
    } else if (oppotime == 0 && mb && SubmitTrue) {
        // The opponent finished while the player waited.
        mb = SubmitTrue = false;
        minute = 0;
        write(sec, second);
        write(Min, minute);
        engine().routines().stopAll(*this);
        setShown(PanelForWait, false);
        SubmittedPanelFunction();
    }
    write(WaitSec, second);
    write(sec, second);
    write(WaitMin, minute);
    write(Min, minute);
}

void DressUpTovel::Submitbtnclick() {
    SoundsPlay();
    // After the time-up both values are 0, so this block is skipped and routeSubmission judges the
    // look instead.
    if (minute >= 0 && second >= 1) {
        for (auto* control : {&SemiFinalGrid, &MainGrid, &Scroller, &CoinsPanel}) setShown(*control, false);
        if (!dressedToSubmit()) {
            setShown(UndressedPanel, true);
            return;
        }
        Undressed = false;
        if (oppotime >= 1) {
            // The submission is not made yet: SubmitTrue keeps its value and no clock is stopped.
            // RestyleClicked closes this panel again.
            setShown(WantToSubmitPanelBeforeTime, true);
            return;
        }
    }
    SubmitPanelActive();
}

void DressUpTovel::SubmitPanelActive() {
    auto& record = GameManager::instance();
    SubmitTrue = record.SubmitIsTrue = true;
    setShown(SubmittingPanel, true);
    setShown(TimesUpPanel, false);
    SoundsPlay();
    if (!record.FreeMode) {
        setShown(MainGridCanvce, false);
        setShown(SubGridCanvce, false);
    }
    // True also covers the wait for the opponent, so the model and portraits are placed on the
    // results panel before the comparison starts. An undressed look that is turned back gives
    // false and leaves the model where it is.
    if (routeSubmission()) {
        ShowCharForMultiEvents();
        showResultsPortraits();
    }
}

// Tries its cases in a fixed order: a clock at zero, extra time already taken, Othercheck, and
// last the wait. A clock at zero wins even after extra time. The result tells whether the
// submission stands, not whether the comparison has run.
bool DressUpTovel::routeSubmission() {
    const bool dressed = dressedToSubmit();
    if (minute < 0 || second <= 0) {
        if (dressed) {
            // SubmittedPanelFunction turns back to the undressed panel while this flag is set, so
            // it must be cleared first.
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
    // The time-up stopped the opponent's clock and extra time does not restart it, so a dressed
    // look goes straight to the comparison.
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
    if (Othercheck) {
        setShown(PanelForWait, false);
        SubmittedPanelFunction();
        setShown(TimerObj, false);
    } else {
        waitForOpponent();
    }
    return true;
}

void DressUpTovel::waitForOpponent() {
    setShown(PanelForWait, true);
    showPicture(WaitOtherIcon, pictureAt(Icon_ArrayRound, valurofrr));
    showPicture(WaitOtherFlag, pictureAt(CountryIcon_Array, valurofrr));
    if (auto* spin = WaitLoading ? WaitLoading->getComponent<engine::Animator>() : nullptr) spin->setEnabled(true);
    setShown(TimerObj, false);
    // Her clock goes on; the per-frame check starts the comparison when it reaches 0.
    const int cut = engine().random().range(kShortestCutWait, kLongestCutWait);
    // A wait of 40 seconds becomes the drawn cut, while one of 6 or less stays. The limit lies
    // above the longest cut of 5, so a cut cannot lengthen the wait.
    if (oppotime > kLongestUncutWait) oppotime = cut;
}

// The common end for a direct submission, a finished wait and spent extra time. Callers that have
// checked the look clear Undressed beforehand; otherwise the round is left as it is and only the
// undressed panel opens.
void DressUpTovel::SubmittedPanelFunction() {
    if (Undressed) {
        setShown(UndressedPanel, true);
        return;
    }
    // The comparison runs once a round: the per-frame check must not start it again when the
    // player submitted after the opponent had finished.
    mb = false;
    ScoringChecking();
    OtherCharacterGettingReady();
    setShown(FailedPanelOfMulti, false);
    setShown(PanelForWait, false);
    // checkRound and extraTime clear SubmitTrue just before they call this, so it is set again
    // here.
    SubmitTrue = GameManager::instance().SubmitIsTrue = true;
    if (CompletionSound) CompletionSound->play();
    // The round clock and the extra time both run on this object, so one call ends whichever is
    // counting and no later tick can bring the times-up popup back.
    engine().routines().stopAll(*this);
    setShown(TimesUpPanel, false);
    setShown(TimerObj, false);
    setShown(YourStars, true);
    setShown(OtherStars, true);
    // The first pass uses this flag up, so another call does not move the tags again.
    if (GamePlayed) {
        MovingTags();
        GamePlayed = false;
    }
}

void DressUpTovel::RestyleClicked() {
    SoundsPlay();
    for (auto* control : {&MainGrid, &CoinsPanel, &Homebtn}) setShown(*control, true);
    setShown(WantToSubmitPanelBeforeTime, false);
    SoundsPlay();
    // DressGridCheck picks the half to return to. The last section chosen in each branch is the
    // one OkaybtnOfFailed opens for the same flag: 9 when it is false, 0 when it is true.
    if (!DressGridCheck) {
        MainSelectionButton(0);
        showHalf(true);
        playModelState("staticOnZoom");
        Makeupcheck = true;
        DressGridCheck = false;
        MainSelectionButton(9);
    } else {
        MainSelectionButton(9);
        showHalf(false);
        playModelState("staticOnZoomOut");
        MainSelectionButton(0);
        Makeupcheck = false;
        DressGridCheck = true;
        SwitchCount = 0;
    }
}

void DressUpTovel::OkaybtnOfFailed() {
    setShown(MainGrid, true);
    setShown(SemiFinalGrid, false);
    MainSelectionButton(DressGridCheck ? 0 : 9);
    switchOffModelAnimation();
    zoom(*character, DressGridCheck ? studio::kFinalLookFigure : studio::kFinalLookFace, kBackToStylingSeconds);
}

void DressUpTovel::GetMoreTimes() {
    SoundsPlay();
    auto& prefs = engine().prefs();
    const int coins = prefs.getInt("TotalCoins");
    // With 299 coins nothing happens; with 300 the balance drops to 0 and the time is granted.
    if (coins < kExtraTimeCost) return;
    prefs.setInt("TotalCoins", coins - kExtraTimeCost);
    GetTimeByVideo();
}

// Grants the time without touching the coins; the paid way, GetMoreTimes, takes the price first
// and then comes through here.
void DressUpTovel::GetTimeByVideo() {
    minute = 0;
    second = kExtraSeconds;
    MoreTimerStart();
    setShown(TimesUpPanel, false);
    TaskPlay();
    AlreadyGetTime = true;
}

void DressUpTovel::MoreTimerStart() { engine().routines().start(*this, extraTime()); }

// The opponent's clock stays stopped, and the per-frame check spent its latch on the time-up.
engine::Routine DressUpTovel::extraTime() {
    while (true) {
        co_await engine::Wait(1.f);
        // The test stands between the wait and the decrement, so 0 stays up for a full second:
        // from 20, twenty waits reach 0 and the twenty-first ends the loop.
        if (second < 1) break;
        --second;
        write(sec, second);
    }
    if (SubmitTrue) {
        mb = SubmitTrue = false;
        second = minute = 0;
        write(sec, second);
        write(Min, minute);
        engine().routines().stopAll(*this);
        setShown(PanelForWait, false);
        SubmittedPanelFunction();
    } else {
        second = 0;
        write(sec, second);
        engine().routines().stopAll(*this);
        setShown(TimesUpPanel, true);
    }
}

void DressUpTovel::GoToMultiEventsSelection() {
    SoundsPlay();
    auto& record = GameManager::instance();
    if (!record.FreeMode) reportRoundFailed();
    record.ScenetoLoad = scene_names::EventSelection;
    engine().scenes().load(scene_names::Loading2);
}

void DressUpTovel::OkBtnClickCameraOn() {
    hideLoop();
    // The mode is told by the scene's name alone, so renaming a competition scene without "Multi"
    // in it would turn this into the other mode's finish.
    const bool competition = engine().activeScene()->name().find("Multi") != std::string::npos;
    if (competition) {
        setBackdropPicture(true);
        setShown(SemiFinalGrid, true);
    }
    hideStylingControls();
    // The scheduler is given the method by name, so the string must change together with the
    // method.
    engine().scheduler().invoke(*this, "CameraZoomingOfchar", kZoomDelay);
    if (!competition && !NextLevel.empty()) engine().prefs().setInt(NextLevel, 1);
    SoundParticlePlayAfterEffect();
    HideTools();
}

void DressUpTovel::CameraZoomingOfchar() {
    hideStylingControls();
    engine().scheduler().invoke(*this, "ShowSamiGrid", kFinalGridDelay);
    if (dressedToSubmit()) {
        setBackdropPicture(true);
    } else {
        setShown(SemiFinalGrid, true);
        hideStylingControls();
    }
    // The preview starts when the zoom ends, and the look is tested afresh at that moment.
    zoom(*Bg3, studio::kWideBackdrop, kPreviewSeconds).onComplete([this] {
        if (dressedToSubmit()) {
            playModelState("PreviewChaer");
            if (auto* show = gameObject().getComponent<engine::Animator>()) {
                show->setEnabled(true);
                show->rebind();
                show->play("FullCharShow");
            }
        } else {
            character->localScale = {kUndressedPreviewScale, kUndressedPreviewScale, character->localScale.z};
            if (auto* animator = character->getComponent<engine::Animator>()) animator->play("PreviewChaer");
        }
    });
}

void DressUpTovel::ShowSamiGrid() { setShown(SemiFinalGrid, true); }

void DressUpTovel::SoundParticlePlayAfterEffect() {
    if (SelectionMusic) SelectionMusic->play();
    if (GameMusic) GameMusic->stop();
    if (auto* confetti = confettiParticle ? confettiParticle->getComponent<engine::ParticleSystem>() : nullptr)
        confetti->play();
    if (ConfettiSound) ConfettiSound->play();
    if (CelebrationSound) CelebrationSound->play();
}

void DressUpTovel::DoneMyChar() {
    SoundsPlay();
    for (auto* control : {&SemiFinalGrid, &MainGrid, &Scroller, &CoinsPanel}) setShown(*control, false);
    GameManager::instance().Scoring = 0;
    FalseOtherMainScroller();
    hideFillBar();
}

void DressUpTovel::ShowCharForMultiEvents() {
    switchOffModelAnimation();
    // The model goes under the panel's third child, so the order of the children in the scene
    // matters. Without that child the model stays where it is, its animation already switched off.
    auto* holder = SubmittingPanel ? SubmittingPanel->child(2) : nullptr;
    if (!holder) return;
    character->setParent(holder, false);
    character->localScale = {kResultsScale, kResultsScale, character->localScale.z};
    character->localPosition = kResultsPosition;
}

void DressUpTovel::showResultsPortraits() {
    showPicture(OtherIcon, pictureAt(Icon_ArrayRound, valurofrr));
    auto& prefs = engine().prefs();
    // The stored picture number counts only when PicTrue is 1; otherwise the first picture is
    // used.
    const int picture = prefs.getInt("PicTrue") == 1 ? stored::indexOf(prefs, "PicNo", MyIcon_ArrayRound.size()) : 0;
    showPicture(MyIcon, pictureAt(MyIcon_ArrayRound, picture));
    if (MyIcon) MyIcon->setEnabled(true);
}

bool DressUpTovel::dressedToSubmit() const { return LahngaCheck || SuitCheck; }

void DressUpTovel::hideStylingControls() {
    for (auto* control : {&MainGrid, &Scroller, &CoinsPanel, &Homebtn}) setShown(*control, false);
}
