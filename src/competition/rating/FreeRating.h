#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "studio/StudioPart.h"

class DressUpTovel;
class RatingCard;
namespace engine {
class AudioSource;
}

// The free-mode rating: Done presents the model, the look is rated on its own, and the reward
// chest or the failure panel follows; with the sparkle, praise and comment sounds the results
// use as well.
class FreeRating final : public StudioPart {
public:
    explicit FreeRating(DressUpTovel& studio) : studio_(studio) {}

    int countscoring = 0; // coin-amount draws; none after 20 in one scene
    int Score1 = 0;       // coins earned by this look
    int StyleScore = 0;
    engine::Ref<engine::GameObject> MainCharacter; // its animator presents the look
    engine::Ref<engine::GameObject> FailedPanel;
    engine::Ref<RatingCard> ScoreCard; // shows the rated look's figures
    engine::Ref<engine::GameObject> RatingComments; // the audience's comments, for a rated look only
    std::vector<engine::Ref<engine::GameObject>> TaskParticles; // each holds a ParticleSystem
    std::vector<engine::Ref<engine::AudioSource>> Appreciation;
    std::vector<engine::Ref<engine::AudioSource>> Comment; // only the first plays

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;

    void DoneBtn();
    void ScoringBoardOn();
    void Scoring();
    void CongratesPanelOn();
    void FailedPanelOn();
    void StyleScoreAddSave();
    void ParticlesPlay();
    void AppreciationPlay();
    void CommentPlay();

private:
    engine::Routine rating();

    DressUpTovel& studio_;
};
