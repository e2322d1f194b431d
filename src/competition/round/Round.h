#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "studio/StudioPart.h"

class DressUpTovel;
class ResultsBoard;
class VersusScreen;
namespace engine {
class AudioSource;
}

// The competition round: its clock, submitting the look, waiting for the opponent, the time-up
// with its extra time and leaving a lost round; and the finishing preview both modes share.
class Round final : public StudioPart {
public:
    explicit Round(DressUpTovel& studio) : studio_(studio) {}

    // As every round starts.
    bool AlreadyGetTime = false;
    bool SubmitTrue = false;
    bool TimesUpPanelShow = false;
    bool Undressed = true;
    bool GamePlayed = true;

    int minute = 1;  // -1: the round's time is over
    int second = 60; // each minute counts down from 60 to 0
    bool mb = true;  // the per-frame check may still fire the time-up or the comparison
    engine::Ref<engine::Text> Min, sec;
    engine::Ref<engine::Text> WaitMin; // on the waiting panel, beside WaitSec
    engine::Ref<engine::GameObject> TimesUpPanel;
    engine::Ref<engine::GameObject> UndressedPanel;
    engine::Ref<engine::GameObject> WantToSubmitPanelBeforeTime;
    engine::Ref<engine::GameObject> SubmittingPanel; // the results panel
    engine::Ref<engine::GameObject> MyCharacter;     // on the results panel, holds the model
    engine::Ref<engine::GameObject> MainGridCanvce, SubGridCanvce;
    engine::Ref<engine::GameObject> FailedPopUpAfterTime;
    engine::Ref<engine::GameObject> PanelForWait;
    engine::Ref<engine::Image> WaitOtherIcon, WaitOtherFlag;
    engine::Ref<engine::GameObject> TimerObj; // the clock, hidden once the look is in
    engine::Ref<engine::GameObject> FailedPanelOfMulti;
    engine::Ref<engine::AudioSource> CompletionSound;
    engine::Ref<engine::GameObject> YourStars, OtherStars;
    engine::Ref<engine::Image> OtherIcon, MyIcon;
    // Finishing the look.
    engine::Ref<engine::GameObject> confettiParticle; // its ParticleSystem, as with the studio's `loop`
    engine::Ref<engine::AudioSource> ConfettiSound, CelebrationSound;
    std::string NextLevel; // free mode: the key a finished look sets to 1

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;
    void start() override;
    void update() override;
    void roundBegins() override { TimerStart(); }

    void TimerStart();
    void Submitbtnclick();
    void SubmitPanelActive();
    void SubmittedPanelFunction();
    void RestyleClicked();
    void OkaybtnOfFailed();
    void GetMoreTimes();
    void GetTimeByVideo();
    void MoreTimerStart();
    void GoToMultiEventsSelection();
    void OkBtnClickCameraOn();
    void CameraZoomingOfchar();
    void ShowSamiGrid();
    void SoundParticlePlayAfterEffect();
    void DoneMyChar();
    void ShowCharForMultiEvents();

private:
    VersusScreen& versus();
    ResultsBoard& results();
    engine::Routine roundClock();
    void checkRound();
    bool routeSubmission(); // false when the look went back for a dress or the round is lost
    void waitForOpponent();
    engine::Routine extraTime();
    void showResultsPortraits();

    DressUpTovel& studio_;
};
