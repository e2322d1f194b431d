// The free-mode rating: Done presents the model, the look is rated on its own, and the reward
// chest or the failure panel follows; with the sparkle, praise and comment sounds the results
// use as well.
#include "studio/DressUpTovel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/RankLadder.h"
#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "menus/MainSelectionTovel.h"

using scene_objects::setShown;

namespace {

constexpr float kPresentationSeconds = 1.2f;
constexpr float kOutcomeDelay = 0.01f;
// After this many draws a scene keeps the coin amount it has.
constexpr int kCoinDraws = 20;

constexpr std::string_view kFreeStudios = "Zevevurirorar Erodidoza";
constexpr std::string_view kBestScore = "RazoVavizoDressScore";
constexpr std::string_view kRatedLooks = "RazoVavizoDressLevelPlayed";
constexpr std::string_view kCompetitionUnlocked = "Multi-Zevevurirorar Erodidoza";

// One of the first `choices` entries, drawn even where the scene has fewer; a missing one stays silent.
template <class T>
T* drawn(engine::Engine& engine, const std::vector<engine::Ref<T>>& entries, int choices) {
    const auto k = static_cast<std::size_t>(engine.random().range(0, choices - 1));
    return k < entries.size() ? entries[k].get() : nullptr;
}

} // namespace

void DressUpTovel::DoneBtn() {
    SoundsPlay();
    GameManager::instance().Scoring = 0;
    setShown(CoinsPanel, true);
    setShown(MainGrid, false);
    setShown(Scroller, false);
    if (auto* presenter = MainCharacter ? MainCharacter->getComponent<engine::Animator>() : nullptr) {
        presenter->setEnabled(true);
        presenter->play("CharacterAnimScore");
    }
    engine().scheduler().invoke(*this, "ScoringBoardOn", kPresentationSeconds);
}

void DressUpTovel::ScoringBoardOn() {
    for (auto* control : {&SemiFinalGrid, &MainGrid, &Scroller, &CoinsPanel, &Homebtn}) setShown(*control, false);
    Scoring();
    FalseOtherMainScroller();
    SubmitTrue = GameManager::instance().SubmitIsTrue = true;
}

void DressUpTovel::Scoring() { engine().routines().start(*this, rating()); }

engine::Routine DressUpTovel::rating() {
    co_await engine::Wait(kOutcomeDelay);
    auto& record = GameManager::instance();
    if (engine().activeScene()->name().find(kFreeStudios) == std::string::npos) {
        record.Scoring = Score1;
        co_return;
    }
    auto& random = engine().random();
    // Only the last of a scene's draws counts, so a second look in the same scene keeps the first
    // amount, a failure's included.
    auto drawCoins = [this](auto draw) {
        while (countscoring < kCoinDraws) {
            ++countscoring;
            Score1 = draw();
        }
    };

    if (!dressedToSubmit()) {
        engine().scheduler().invoke(*this, "FailedPanelOn", kOutcomeDelay);
        drawCoins([&random] { return random.range(10, 17); });
        record.Scoring = Score1;
        co_return;
    }

    drawCoins([&random] { return 3 * random.range(18, 29); });
    const bool styled = SkinCheck || BlushCheck || EyeShadecheck || LipsCheck || haircheck;
    StyleScore = styled ? random.range(8, 9) : random.range(4, 6);
    // The counter is read before this look raises it: the second rated look replaces the best
    // score whatever it was.
    auto& prefs = engine().prefs();
    const int best = prefs.getInt(kRatedLooks) == 1 ? StyleScore : std::max(StyleScore, prefs.getInt(kBestScore));
    prefs.batch([&] {
        prefs.setInt(kBestScore, best);
        StyleScoreAddSave();
    });

    TaskPlay();
    ParticlesPlay();
    AppreciationPlay();
    if (!styled && CelebrationSound) CelebrationSound->play();
    engine().scheduler().invoke(*this, "CongratesPanelOn", kOutcomeDelay);
    record.Scoring = Score1;
}

void DressUpTovel::CongratesPanelOn() {
    setShown(ChestPanle, true);
    auto& prefs = engine().prefs();
    prefs.batch([&] {
        stored::add(prefs, "LevelPlayed");
        stored::add(prefs, "TotalFreeModeRatings", StyleScore);
        // The hub announces the competition while it is still locked.
        prefs.setInt("PopUpTrue", prefs.getInt(kCompetitionUnlocked) != 1 ? 1 : 0);
        if (MainSelectionTovel::EventNo == 0) prefs.setInt(kCompetitionUnlocked, 1);
    });
}

void DressUpTovel::FailedPanelOn() {
    setShown(FailedPanel, true);
    auto& prefs = engine().prefs();
    stored::add(prefs, "EarnedCoins", Score1);
}

void DressUpTovel::StyleScoreAddSave() {
    if (engine().activeScene()->name().find(kFreeStudios) == std::string::npos) return;
    if (auto rank = rank_ladder::countRound(engine().prefs(), kRatedLooks); !rank.empty()) Tag = std::move(rank);
}

void DressUpTovel::ParticlesPlay() {
    auto* holder = drawn(engine(), TaskParticles, 3);
    if (auto* sparkle = holder ? holder->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
}

void DressUpTovel::AppreciationPlay() {
    if (auto* voice = drawn(engine(), Appreciation, 10)) voice->play();
}

void DressUpTovel::CommentPlay() {
    if (auto* comment = Comment.empty() ? nullptr : Comment.front().get()) comment->play();
}
