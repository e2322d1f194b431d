// The competition's results: the decision from the player's outfit, the category-by-category
// reveal on the flipping board, the final style scores with what they store, the closing
// movement of the two figures, and the ways out of the studio.
#include "competition/results/ResultsBoard.h"

#include <algorithm>
#include <array>
#include <string>

#include "competition/ForStop.h"
#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "core/GameManager.h"
#include "core/RankLadder.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Slots.h"

using scene_objects::setShown;

namespace {

// Counts the scored competition rounds. storeScore reads it before StyleScoreAddSaveOfMultiPlayer
// passes it to countRound.
constexpr std::string_view kRoundCounter = "Multi-RazoVavizoPlayed";
constexpr std::string_view kBestScore = "Multi-Zevevurirorar ErodidozaScore";

constexpr engine::Vec3 kTagRaised{0, 160, 0};
constexpr float kTagRiseSeconds = 0.7f;
constexpr float kBoardDelay = 1.2f;
// Longer than kBarSeconds, which starts at the same moment, so the bars finish growing before the
// board is hidden.
constexpr float kBoardReturnDelay = 1.5f;
constexpr float kNextTagDelay = 1.f;
constexpr float kBarSeconds = 1.f;
constexpr float kBannerDelay = 1.22f;
constexpr float kClosingDelay = 2.f;
constexpr float kFigureWait = 1.5f;
constexpr float kFigureSeconds = 0.7f;
// Where the figures go when the round closes: the loser off screen, the winner to the middle.
constexpr engine::Vec3 kOpponentLeaves{2007, 14, 0};
constexpr engine::Vec3 kPlayerCentre{217, -50, 0};
constexpr engine::Vec3 kPlayerLeaves{-2007, 14, 0};
constexpr engine::Vec3 kOpponentCentre{-178, 14, 0};
// The scores the winner and the loser draw per category; the winner leads in every one.
constexpr int kWinnerLow = 8, kWinnerHigh = 9;
// A losing player draws 5 or 6 and a losing opponent has a flat 6, both below the winner's lowest
// score of 8.
constexpr int kPlayerLosesLow = 5, kPlayerLosesHigh = 6;
constexpr int kOpponentLoses = 6;
// Dividing by this turns a category's score into its share of the bar, so three full scores of 10
// would fill it to exactly 1.
constexpr float kCategoryMax = 30; // the three categories' scores add up to at most this

void write(const engine::Ref<engine::Text>& label, int value) {
    if (auto* text = label.get()) text->text = std::to_string(value);
}

void showWritten(const engine::Ref<engine::Text>& label, int value) {
    write(label, value);
    setShown(label, true);
}

// Accepts null and passes it on, so callers can hand over an unset reference and need only one
// check.
engine::Animator* animatorOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::Animator>() : nullptr;
}

void enableAnimator(engine::GameObject* object) {
    if (auto* animator = animatorOf(object)) animator->setEnabled(true);
}

// Out of 10: the three scores' sum over 30, whole points only (a third of the sum, rounded down).
int styleScore(int dress, int makeUp, int jewellery) { return (dress + makeUp + jewellery) / 3; }

// The second scored round replaces the stored score whatever it was; every other round keeps the best.
void storeScore(engine::PrefStore& prefs, int score) {
    // A counter of 1 means one round was scored before this one. With 9 stored and a new score of
    // 5, that round stores 5; with a counter of 0 or 2 the 9 stays.
    const bool secondRound = prefs.getInt(kRoundCounter) == 1;
    prefs.setInt(kBestScore, secondRound ? score : std::max(score, prefs.getInt(kBestScore)));
}

void goTo(engine::Engine& engine, std::string_view scene) { engine.scenes().load(scene); }

} // namespace

// One category of the board, as the reveal scores it.
struct ResultsBoard::Category {
    // Also the index into ResultsTag, so the tag on show identifies the category being scored.
    int tag; // also the star row's child
    // Pointers to members let scoreCategory handle the three categories with the same code: each
    // row names the score fields and labels it fills.
    int ResultsBoard::*mine;
    engine::Ref<engine::Text> ResultsBoard::*myLabel;
    int ResultsBoard::*theirs;
    engine::Ref<engine::Text> ResultsBoard::*theirLabel;
};

namespace {

using R = ResultsBoard;
// Each row must sit at the index equal to its tag, since DressScore, MakeUpScore and JewllaryScore
// pick rows by position. The dress comes first because it is the one that resets the bars.
constexpr R::Category kCategories[] = {
    {0, &R::MyDressScore, &R::DressScoreYou, &R::OtherDressScore, &R::DressScoreOther},
    {1, &R::MyMakeUpScore, &R::MakeUpScoreYou, &R::OtherMakeUpScore, &R::MakeUpScoreOther},
    {2, &R::MyJewlryScore, &R::JewllaryScoreYou, &R::OtherJewlryScore, &R::JewllaryScoreOther},
};

} // namespace

// Setting GamePlay arms ScoringChecking for a single decision.
void ResultsBoard::start() {
    winingtrue = Winner = false;
    GamePlay = true;
}

// Winner must be settled before this runs, as it decides who draws the high score. The figures
// then go to the labels, the bars and the star, and BoardReturn is queued to carry the reveal on.
void ResultsBoard::scoreCategory(const Category& category) {
    studio_.TaskPlay();
    auto& random = studio_.engine().random();
    // The player's score is drawn before the opponent's.
    const int mine = Winner ? random.range(kWinnerLow, kWinnerHigh) : random.range(kPlayerLosesLow, kPlayerLosesHigh);
    const int theirs = Winner ? kOpponentLoses : random.range(kWinnerLow, kWinnerHigh);
    this->*category.mine = mine;
    this->*category.theirs = theirs;
    showWritten(this->*category.myLabel, mine);
    write(MyScore, mine);
    showWritten(this->*category.theirLabel, theirs);
    write(OtherScore, theirs);

    // The dress starts the bars afresh; the other two add to them.
    if (category.tag == 0) MyResults = OtherResult = 0;
    // For a winning player drawing 9, 8 and 9, the bar grows to 0.3, then about 0.57, then about
    // 0.87, while the opponent's three sixes bring the other bar to 0.2, 0.4 and 0.6.
    MyResults += mine / kCategoryMax;
    OtherResult += theirs / kCategoryMax;
    growBar(MyBar, MyResults);
    growBar(OtherBar, OtherResult);

    flyStar(category.tag);
    studio_.engine().scheduler().invoke(studio_, "BoardReturn", kBoardReturnDelay);
}

// The value is the bar's total fill and not the amount to add, which is why the running sums are
// kept in MyResults and OtherResult.
void ResultsBoard::growBar(const engine::Ref<engine::Image>& bar, float to) {
    if (auto* image = bar.get()) studio_.engine().tweens().fill(*image, to, kBarSeconds).owner(studio_);
}

// The category's star shows in the winner's row, and the flying star sets off towards it.
void ResultsBoard::flyStar(int category) {
    const StarRow& row = Winner ? YourStarLights : OtherStarLights;
    // The lit star does not depend on the flight below: it shows even when the flying star or its
    // starting point is unset.
    if (category >= 0 && category < static_cast<int>(row.size())) setShown(row[category], true);
    StarPath = Winner ? "PlayerStarPath" : "OponentStarPath";
    auto* flying = StarEffect.get();
    auto* start = (Winner ? PathPlayr : PathOponent).get();
    if (!flying || !start) return;
    // Shown afresh so its path follower starts the flight.
    flying->setActive(false);
    // Moved while hidden, so the star is already at the winner's starting point when it is shown
    // again.
    flying->localPosition = start->localPosition;
    flying->setActive(true);
}

void ResultsBoard::ScoringChecking() {
    if (!GamePlay) return;
    // Cleared before the mode is looked at, so a repeated call changes nothing in any mode and a
    // round is counted and decided once until start() runs again.
    GamePlay = false;
    // Other modes leave Winner as it stands, for example as WinningCheck drew it.
    if (studio_.mode() != StudioMode::Competition) return;
    auto& prefs = studio_.engine().prefs();
    stored::add(prefs, "MultiLevelPlayed");
    // Only her own look decides: a dress, shoes and some care for skin, face or hair.
    using wardrobe::Judged;
    // All three are required: a dress and shoes without any grooming still lose.
    Winner = std::ranges::all_of(std::array{Judged::Dress, Judged::Shoes, Judged::Grooming},
                                 [this](Judged what) { return wardrobe::wears(studio_, what); });
}

// One step of the reveal. Calls 1 to 3 each raise one tag, whose tween leads to BoardMoves; once
// that category is scored, BoardReturn queues this method again. The fourth call finds no tag left
// and moves on to the final scores.
void ResultsBoard::MovingTags() {
    ++moveno;
    for (auto& tag : ResultsTag) setShown(tag, false);
    // Also keeps the index below within the three tags.
    if (moveno >= 4) {
        if (auto* flip = animatorOf(Board.get())) flip->rebind();
        setShown(ScoreTypes, false);
        if (auto* emblem = animatorOf(Vrs.get())) emblem->play("VrsBack");
        ScoringAddingAfterSubmission();
        return;
    }
    auto* tag = ResultsTag[static_cast<std::size_t>(moveno - 1)].get();
    // BoardMoves is queued only when this tag's tween ends, so with an unset tag the reveal goes
    // no further.
    if (!tag) return;
    tag->setActive(true);
    studio_.engine()
        .tweens()
        .moveLocal(*tag, kTagRaised, kTagRiseSeconds)
        .ease(engine::Ease::OutBack)
        .owner(studio_)
        .onComplete([this, raised = engine::Ref<engine::GameObject>(tag)] {
            enableAnimator(raised.get());
            studio_.engine().scheduler().invoke(studio_, "BoardMoves", kBoardDelay);
        });
}

void ResultsBoard::BoardMoves() {
    setShown(Board, true);
    if (auto* flip = animatorOf(Board.get())) {
        // Enabled and restarted each time, so every category gets the whole flip from its
        // beginning.
        flip->setEnabled(true);
        flip->restart();
    }
}

// Finds the category from the tag on show. MovingTags hides all tags before raising one, so the
// first active tag is the current one; with none active, nothing is scored and no BoardReturn is
// queued.
void ResultsBoard::ScoringTypesCall() {
    for (const Category& category : kCategories) {
        auto* tag = ResultsTag[static_cast<std::size_t>(category.tag)].get();
        if (tag && tag->activeInHierarchy()) return scoreCategory(category);
    }
}

// These three score a fixed category whichever tag is on show.
void ResultsBoard::DressScore() { scoreCategory(kCategories[0]); }
void ResultsBoard::MakeUpScore() { scoreCategory(kCategories[1]); }
void ResultsBoard::JewllaryScore() { scoreCategory(kCategories[2]); }

void ResultsBoard::BoardReturn() {
    setShown(Board, false);
    if (auto* captions = ScoreTypes.get())
        for (int i = 0; i < captions->childCount(); ++i) captions->child(i)->setActive(false);
    // The check matters because the category handlers can be called before MovingTags has run;
    // moveno is then 0 and would give the index -1.
    if (moveno >= 1 && moveno <= 3) setShown(ResultsTag[static_cast<std::size_t>(moveno - 1)], false);
    // Queued after the third category too, since it is the fourth MovingTags call that ends the
    // reveal.
    studio_.engine().scheduler().invoke(studio_, "MovingTags", kNextTagDelay);
}

void ResultsBoard::ScoringAddingAfterSubmission() {
    // Scores of 9, 8 and 9 add up to 26 and give 8; an opponent with three sixes gets 18 / 3 = 6.
    MyStyleScoreValue = styleScore(MyDressScore, MyMakeUpScore, MyJewlryScore);
    write(MyScore, MyStyleScoreValue);
    OtherStyleScoreValue = styleScore(OtherDressScore, OtherMakeUpScore, OtherJewlryScore);
    write(OtherScore, OtherStyleScoreValue);
    // Keeps the outcome for the closing steps, because WinnnigImageTrue clears Winner.
    winingtrue = Winner;
    if (round().CelebrationSound) round().CelebrationSound->play();
    // The bar settles on the rounded score, so 8 fills it to 0.8 even if the categories had
    // brought it to 0.87. The float divisor is needed: whole-number division would give 0 for any
    // score below 10.
    growBar(MyBar, MyStyleScoreValue / 10.f);
    growBar(OtherBar, OtherStyleScoreValue / 10.f);
    studio_.engine().prefs().batch([this] {
        // Stored before the round counter goes up: the rule looks at the rounds scored before this one.
        if (studio_.mode() == StudioMode::Competition) storeScore(studio_.engine().prefs(), MyStyleScoreValue);
        StyleScoreAddSaveOfMultiPlayer();
    });
    studio_.engine().scheduler().invoke(studio_, "WinnnigImageTrue", kBannerDelay);
}

void ResultsBoard::StyleScoreAddSaveOfMultiPlayer() {
    if (studio_.mode() != StudioMode::Competition) return;
    std::string rank = rank_ladder::countRound(studio_.engine().prefs(), kRoundCounter);
    // The Tag changes only when the count yields a rank; an empty one leaves the current Tag in
    // place.
    if (!rank.empty()) studio_.Tag = std::move(rank);
}

void ResultsBoard::WinnnigImageTrue() {
    // From here on only winingtrue tells who won.
    Winner = false;
    setShown(winingtrue ? YouWinningImg : OtherWinnerImg, true);
    setShown(winingtrue ? WinerTextMy : WinerTextOther, true);
    studio_.engine().scheduler().invoke(studio_, "AfterWinning", kClosingDelay);
}

void ResultsBoard::AfterWinning() {
    setShown(round().YourStars, false);
    setShown(round().OtherStars, false);
    if (auto* animator = animatorOf(studio_.character.get())) animator->setEnabled(false);
    const auto& opponent = studio_.part<VersusScreen>()->OtherCharacter;
    // The loser leaves and the winner stays. Both tweens use the same wait and duration, so the
    // figures move together and arrive 2.2 seconds from now.
    auto* leaving = (winingtrue ? opponent : studio_.character).get();
    auto* staying = (winingtrue ? studio_.character : opponent).get();
    // The ribbon goes; the winner's line stays, so the board still says who won.
    setShown(winingtrue ? YouWinningImg : OtherWinnerImg, false);
    auto& tweens = studio_.engine().tweens();
    if (leaving)
        tweens.moveLocal(*leaving, winingtrue ? kOpponentLeaves : kPlayerLeaves, kFigureSeconds)
            .ease(engine::Ease::Linear)
            .delay(kFigureWait)
            .owner(studio_);
    // The closing items below hang on this figure's tween, so without a figure they are not shown.
    if (!staying) return;
    tweens.moveLocal(*staying, winingtrue ? kPlayerCentre : kOpponentCentre, kFigureSeconds)
        .ease(engine::Ease::Linear)
        .delay(kFigureWait)
        .owner(studio_)
        .onComplete([this] {
            for (auto* closing : {Ribbon.get(), Trophy.get(), ExitBar.get()})
                if (closing) closing->setActive(true);
            const auto& winnersScore = winingtrue ? MyScore : OtherScore;
            if (auto* score = winnersScore.get()) enableAnimator(score->gameObject().parent());
            // Shown last, so the player can move on only once the winner has reached the middle.
            setShown(NextbtnMultiEvent, true);
        });
}

void ResultsBoard::NextbtnClicked() {
    const auto& panel = round().SubmittingPanel;
    // The pulse is ended before its panel is hidden; a missing panel or a panel without a ForStop
    // is skipped.
    if (auto* pulse = panel ? panel->getComponent<ForStop>() : nullptr) pulse->end();
    studio_.SoundsPlay();
    setShown(panel, false);
    setShown(studio_.ChestPanle, true);
    // Only a won competition round raises TotalWins; the chest opens for a loss as well.
    if (winingtrue && studio_.mode() == StudioMode::Competition) {
        auto& prefs = studio_.engine().prefs();
        stored::add(prefs, "TotalWins");
    }
}

// Seven of the nine values, 1 to 7, make the player win. The draw ignores the outfit and
// overwrites whatever ScoringChecking decided.
void ResultsBoard::WinningCheck() { Winner = studio_.engine().random().range(1, 9) < 8; }

void ResultsBoard::Next() {
    studio_.SoundsPlay();
    goTo(studio_.engine(), GameManager::instance().ScenetoLoad);
}

void ResultsBoard::NextSelection() {
    // Set before the Loading scene is entered, whereas NextForAds loads EventSelection directly
    // and leaves ScenetoLoad alone.
    GameManager::instance().ScenetoLoad = scene_names::EventSelection;
    goTo(studio_.engine(), scene_names::Loading);
}

void ResultsBoard::NextForAds() {
    studio_.SoundsPlay();
    goTo(studio_.engine(), scene_names::EventSelection);
}

// Four published names for one action, each callable as a handler of its own.
void ResultsBoard::GoMultiAds() { NextForAds(); }
void ResultsBoard::NextSelectionForAds() { NextForAds(); }
void ResultsBoard::MainSelectionGo() { NextForAds(); }
void ResultsBoard::MainSelectionGoForAds() { NextForAds(); }

// Requires the studio to have a Round part, as the result is not checked.
Round& ResultsBoard::round() { return *studio_.part<Round>(); }

// The scheduler calls above use these names as strings, so the spellings must stay identical in
// both places, "WinnnigImageTrue" included.
void ResultsBoard::publish(engine::HandlerTable& handlers, engine::FieldTable& fields) {
    using studio_part::handler;
    using studio_part::field;
    R& b = *this;
    handlers.insert(handlers.end(), {
        handler(b, "ScoringChecking", &R::ScoringChecking), handler(b, "MovingTags", &R::MovingTags),
        handler(b, "BoardMoves", &R::BoardMoves), handler(b, "ScoringTypesCall", &R::ScoringTypesCall),
        handler(b, "DressScore", &R::DressScore), handler(b, "MakeUpScore", &R::MakeUpScore),
        handler(b, "JewllaryScore", &R::JewllaryScore), handler(b, "BoardReturn", &R::BoardReturn),
        handler(b, "ScoringAddingAfterSubmission", &R::ScoringAddingAfterSubmission),
        handler(b, "StyleScoreAddSaveOfMultiPlayer", &R::StyleScoreAddSaveOfMultiPlayer),
        handler(b, "WinnnigImageTrue", &R::WinnnigImageTrue), handler(b, "AfterWinning", &R::AfterWinning),
        handler(b, "NextbtnClicked", &R::NextbtnClicked), handler(b, "WinningCheck", &R::WinningCheck),
        handler(b, "Next", &R::Next), handler(b, "NextForAds", &R::NextForAds),
        handler(b, "NextSelection", &R::NextSelection), handler(b, "GoMultiAds", &R::GoMultiAds),
        handler(b, "NextSelectionForAds", &R::NextSelectionForAds), handler(b, "MainSelectionGo", &R::MainSelectionGo),
        handler(b, "MainSelectionGoForAds", &R::MainSelectionGoForAds),
    });
    fields.insert(fields.end(), {
        field(b, "winingtrue", &R::winingtrue), field(b, "Winner", &R::Winner), field(b, "GamePlay", &R::GamePlay),
        field(b, "moveno", &R::moveno), field(b, "MyDressScore", &R::MyDressScore),
        field(b, "MyMakeUpScore", &R::MyMakeUpScore), field(b, "MyJewlryScore", &R::MyJewlryScore),
        field(b, "OtherDressScore", &R::OtherDressScore), field(b, "OtherMakeUpScore", &R::OtherMakeUpScore),
        field(b, "OtherJewlryScore", &R::OtherJewlryScore), field(b, "MyResults", &R::MyResults),
        field(b, "OtherResult", &R::OtherResult), field(b, "MyStyleScoreValue", &R::MyStyleScoreValue),
        field(b, "OtherStyleScoreValue", &R::OtherStyleScoreValue), field(b, "StarPath", &R::StarPath),
    });
}
