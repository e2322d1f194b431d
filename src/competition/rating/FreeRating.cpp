/*
 * Rates a look made outside the competition, as a chain of timed steps on the studio. DoneBtn
 * presents the model, ScoringBoardOn clears the controls, and the rating() routine judges the
 * outfit. An outfit that is not ready to submit leads to FailedPanelOn, which adds its small coin
 * draw to the stored coins; a rated one stores its score and leads to CongratesPanelOn, which
 * updates the counters and opens the chest later. Score1 and StyleScore carry the outcome from the
 * routine to those later steps.
 */
#include "competition/rating/FreeRating.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "competition/rating/RatingCard.h"
#include "competition/round/Round.h"
#include "core/GameManager.h"
#include "core/RankLadder.h"
#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "core/SelectionHub.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Slots.h"

using scene_objects::setShown;

namespace {

constexpr float kPresentationSeconds = 1.2f;
constexpr float kOutcomeDelay = 0.01f;
// The rated look stays uncovered this long before the chest, and the ad its opening calls, cover it.
constexpr float kRatingShownSeconds = 3;
// After this many draws a scene keeps the coin amount it has.
constexpr int kCoinDraws = 20;

// These strings are the keys of saved progress, so changing one loses sight of what players have
// already stored under it.
constexpr std::string_view kBestScore = "RazoVavizoDressScore";
constexpr std::string_view kRatedLooks = "RazoVavizoDressLevelPlayed";
constexpr std::string_view kCompetitionUnlocked = "Multi-Zevevurirorar Erodidoza";

// One of the first `choices` entries, drawn even where the scene has fewer; a missing one stays silent.
template <class T>
T* drawn(engine::Engine& engine, const std::vector<engine::Ref<T>>& entries, int choices) {
    // With 10 choices and 4 entries, the indexes 4 to 9 give null, so callers must check the
    // result.
    const auto k = static_cast<std::size_t>(engine.random().range(0, choices - 1));
    return k < entries.size() ? entries[k].get() : nullptr;
}

} // namespace

void FreeRating::DoneBtn() {
    studio_.SoundsPlay();
    // Cleared until rating() writes this look's coins at the end of either outcome.
    GameManager::instance().Scoring = 0;
    setShown(studio_.CoinsPanel, true);
    setShown(studio_.MainGrid, false);
    setShown(studio_.Scroller, false);
    if (auto* presenter = MainCharacter ? MainCharacter->getComponent<engine::Animator>() : nullptr) {
        presenter->setEnabled(true);
        presenter->play("CharacterAnimScore");
    }
    // Queued even when there is no animator to present the look, so the rating still follows.
    studio_.engine().scheduler().invoke(studio_, "ScoringBoardOn", kPresentationSeconds);
}

void FreeRating::ScoringBoardOn() {
    auto& s = studio_;
    for (auto* control : {&s.SemiFinalGrid, &s.MainGrid, &s.Scroller, &s.CoinsPanel, &s.Homebtn}) setShown(*control, false);
    Scoring();
    studio_.FalseOtherMainScroller();
    // rating() begins with a wait, so both flags are set before it judges. SubmitIsTrue also keeps
    // the time's-up popup from failing the round.
    studio_.part<Round>()->SubmitTrue = GameManager::instance().SubmitIsTrue = true;
}

void FreeRating::Scoring() { studio_.engine().routines().start(studio_, rating()); }

engine::Routine FreeRating::rating() {
    co_await engine::Wait(kOutcomeDelay);
    auto& record = GameManager::instance();
    auto& random = studio_.engine().random();
    // Only the last of a scene's draws counts, so a second look in the same scene keeps the first
    // amount, a failure's included.
    auto drawCoins = [this](auto draw) {
        while (countscoring < kCoinDraws) {
            ++countscoring;
            Score1 = draw();
        }
    };

    if (!studio_.dressedToSubmit()) {
        // Queued before the coins are drawn but run after the routine has returned, so
        // FailedPanelOn finds Score1 already set.
        studio_.engine().scheduler().invoke(studio_, "FailedPanelOn", kOutcomeDelay);
        drawCoins([&random] { return random.range(10, 17); });
        record.Scoring = Score1;
        co_return;
    }

    // Gives 54 to 87 coins in steps of 3: a draw of 20 is worth 60.
    drawCoins([&random] { return 3 * random.range(18, 29); });
    const bool styled = wardrobe::wears(studio_, wardrobe::Judged::Grooming);
    // Grooming alone separates the two ranges: 8 or 9 with it, 4 to 6 without.
    StyleScore = styled ? random.range(8, 9) : random.range(4, 6);
    if (auto* card = ScoreCard.get()) card->show(StyleScore, Score1);
    setShown(RatingComments, true);
    // The counter is read before this look raises it: the second rated look replaces the best
    // score whatever it was.
    auto& prefs = studio_.engine().prefs();
    // With 9 stored and a new score of 5, a counter of 1 stores 5, while a counter of 0 or 2 keeps
    // 9.
    const int best = prefs.getInt(kRatedLooks) == 1 ? StyleScore : std::max(StyleScore, prefs.getInt(kBestScore));
    prefs.batch([&] {
        prefs.setInt(kBestScore, best);
        StyleScoreAddSave();
    });

    studio_.TaskPlay();
    ParticlesPlay();
    AppreciationPlay();
    if (auto& celebration = studio_.part<Round>()->CelebrationSound; !styled && celebration) celebration->play();
    studio_.engine().scheduler().invoke(studio_, "CongratesPanelOn", kOutcomeDelay);
    // This path only records the coins; EarnedCoins is raised here for a failed look, in
    // FailedPanelOn.
    record.Scoring = Score1;
}

// The counters are stored at once and only the chest waits, so they do not depend on the player
// staying for it.
void FreeRating::CongratesPanelOn() {
    studio_.engine().scheduler().after(studio_, kRatingShownSeconds, [this] { setShown(studio_.ChestPanle, true); });
    auto& prefs = studio_.engine().prefs();
    prefs.batch([&] {
        stored::add(prefs, "LevelPlayed");
        stored::add(prefs, "TotalFreeModeRatings", StyleScore);
        // The hub announces the competition while it is still locked.
        prefs.setInt("PopUpTrue", prefs.getInt(kCompetitionUnlocked) != 1 ? 1 : 0);
        // Must follow the PopUpTrue line: the look that unlocks the competition still reads it as
        // locked and sets PopUpTrue to 1. The other way round it would set 0.
        if (SelectionHub::EventNo() == 0) prefs.setInt(kCompetitionUnlocked, 1);
    });
}

void FreeRating::FailedPanelOn() {
    setShown(FailedPanel, true);
    auto& prefs = studio_.engine().prefs();
    stored::add(prefs, "EarnedCoins", Score1);
}

void FreeRating::StyleScoreAddSave() {
    // An empty rank means there is nothing new to show, so the studio keeps the Tag it has.
    if (auto rank = rank_ladder::countRound(studio_.engine().prefs(), kRatedLooks); !rank.empty())
        studio_.Tag = std::move(rank);
}

void FreeRating::ParticlesPlay() {
    auto* holder = drawn(studio_.engine(), TaskParticles, 3);
    if (auto* sparkle = holder ? holder->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
}

void FreeRating::AppreciationPlay() {
    if (auto* voice = drawn(studio_.engine(), Appreciation, 10)) voice->play();
}

void FreeRating::CommentPlay() {
    if (auto* comment = Comment.empty() ? nullptr : Comment.front().get()) comment->play();
}

// Appends to the tables, so entries already there stay. The names passed to the scheduler above
// must match these strings exactly.
void FreeRating::publish(engine::HandlerTable& handlers, engine::FieldTable& fields) {
    using studio_part::handler;
    using studio_part::field;
    using F = FreeRating;
    F& f = *this;
    handlers.insert(handlers.end(), {
        handler(f, "DoneBtn", &F::DoneBtn), handler(f, "ScoringBoardOn", &F::ScoringBoardOn),
        handler(f, "Scoring", &F::Scoring), handler(f, "CongratesPanelOn", &F::CongratesPanelOn),
        handler(f, "FailedPanelOn", &F::FailedPanelOn), handler(f, "StyleScoreAddSave", &F::StyleScoreAddSave),
        handler(f, "ParticlesPlay", &F::ParticlesPlay), handler(f, "AppreciationPlay", &F::AppreciationPlay),
        handler(f, "CommentPlay", &F::CommentPlay),
    });
    fields.insert(fields.end(), {
        field(f, "countscoring", &F::countscoring), field(f, "Score1", &F::Score1),
        field(f, "StyleScore", &F::StyleScore),
    });
}
