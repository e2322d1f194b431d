// The competition's results: the decision from the player's outfit, the category-by-category
// reveal on the flipping board, the final style scores with what they store, the closing
// movement of the two figures, and the ways out of the studio.
#include "studio/DressUpTovel.h"

#include <algorithm>
#include <string>

#include "competition/ForStop.h"
#include "core/GameManager.h"
#include "core/RankLadder.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

using scene_objects::setShown;

namespace {

using D = DressUpTovel;

// Both names count: the older scene of the competition is still judged as one.
constexpr std::string_view kCompetitionScenes[] = {"Multi-Zevevurirorar Erodidoza", scene_names::ChallengeStudio};
constexpr std::string_view kRoundCounter = "Multi-RazoVavizoPlayed";
constexpr std::string_view kBestScore = "Multi-Zevevurirorar ErodidozaScore";

constexpr engine::Vec3 kTagRaised{0, 160, 0};
constexpr float kTagRiseSeconds = 0.7f;
constexpr float kBoardDelay = 1.2f;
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
constexpr int kPlayerLosesLow = 5, kPlayerLosesHigh = 6;
constexpr int kOpponentLoses = 6;
constexpr float kCategoryMax = 30; // the three categories' scores add up to at most this

// One category of the board, as the reveal scores it.
struct Category {
    int tag; // also the star row's child
    int D::*mine;
    engine::Ref<engine::Text> D::*myLabel;
    int D::*theirs;
    engine::Ref<engine::Text> D::*theirLabel;
};

constexpr Category kCategories[] = {
    {0, &D::MyDressScore, &D::DressScoreYou, &D::OtherDressScore, &D::DressScoreOther},
    {1, &D::MyMakeUpScore, &D::MakeUpScoreYou, &D::OtherMakeUpScore, &D::MakeUpScoreOther},
    {2, &D::MyJewlryScore, &D::JewllaryScoreYou, &D::OtherJewlryScore, &D::JewllaryScoreOther},
};

bool inCompetitionScene(engine::Engine& engine) {
    auto* scene = engine.activeScene();
    return scene && std::ranges::find(kCompetitionScenes, scene->name()) != std::end(kCompetitionScenes);
}

void write(const engine::Ref<engine::Text>& label, int value) {
    if (auto* text = label.get()) text->text = std::to_string(value);
}

void showWritten(const engine::Ref<engine::Text>& label, int value) {
    write(label, value);
    setShown(label, true);
}

void growBar(D& studio, const engine::Ref<engine::Image>& bar, float to) {
    if (auto* image = bar.get()) studio.engine().tweens().fill(*image, to, kBarSeconds).owner(studio);
}

engine::Animator* animatorOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::Animator>() : nullptr;
}

void enableAnimator(engine::GameObject* object) {
    if (auto* animator = animatorOf(object)) animator->setEnabled(true);
}

// The category's star shows in the winner's row, and the flying star sets off towards it.
void flyStar(D& studio, int category) {
    auto* row = (studio.Winner ? studio.YourStars : studio.OtherStars).get();
    auto* slot = row ? row->child(category) : nullptr;
    if (auto* star = slot ? slot->child(0) : nullptr) star->setActive(true);
    studio.StarPath = studio.Winner ? "PlayerStarPath" : "OponentStarPath";
    auto* flying = studio.StarEffect.get();
    auto* start = (studio.Winner ? studio.PathPlayr : studio.PathOponent).get();
    if (!flying || !start) return;
    // Shown afresh so its path follower starts the flight.
    flying->setActive(false);
    flying->localPosition = start->localPosition;
    flying->setActive(true);
}

void scoreCategory(D& studio, const Category& category) {
    studio.TaskPlay();
    auto& random = studio.engine().random();
    // The player's score is drawn before the opponent's.
    const int mine = studio.Winner ? random.range(kWinnerLow, kWinnerHigh) : random.range(kPlayerLosesLow, kPlayerLosesHigh);
    const int theirs = studio.Winner ? kOpponentLoses : random.range(kWinnerLow, kWinnerHigh);
    studio.*category.mine = mine;
    studio.*category.theirs = theirs;
    showWritten(studio.*category.myLabel, mine);
    write(studio.MyScore, mine);
    showWritten(studio.*category.theirLabel, theirs);
    write(studio.OtherScore, theirs);

    // The dress starts the bars afresh; the other two add to them.
    if (category.tag == 0) studio.MyResults = studio.OtherResult = 0;
    studio.MyResults += mine / kCategoryMax;
    studio.OtherResult += theirs / kCategoryMax;
    growBar(studio, studio.MyBar, studio.MyResults);
    growBar(studio, studio.OtherBar, studio.OtherResult);

    flyStar(studio, category.tag);
    studio.engine().scheduler().invoke(studio, "BoardReturn", kBoardReturnDelay);
}

// Out of 10: the three scores' sum over 30, whole points only (a third of the sum, rounded down).
int styleScore(int dress, int makeUp, int jewellery) { return (dress + makeUp + jewellery) / 3; }

// The second scored round replaces the stored score whatever it was; every other round keeps the best.
void storeScore(engine::PrefStore& prefs, int score) {
    const bool secondRound = prefs.getInt(kRoundCounter) == 1;
    prefs.setInt(kBestScore, secondRound ? score : std::max(score, prefs.getInt(kBestScore)));
}

void goTo(D& studio, std::string_view scene) { studio.engine().scenes().load(scene); }

} // namespace

void DressUpTovel::ScoringChecking() {
    if (!GamePlay) return;
    GamePlay = false;
    if (!inCompetitionScene(engine())) return;
    auto& prefs = engine().prefs();
    stored::add(prefs, "MultiLevelPlayed");
    // Only her own look decides: a dress, shoes and some care for skin, face or hair.
    const bool groomed = SkinCheck || BlushCheck || LipsCheck || EyeShadecheck || haircheck;
    Winner = (LahngaCheck || SuitCheck) && ShoesCheck && groomed;
}

void DressUpTovel::MovingTags() {
    ++moveno;
    for (auto& tag : ResultsTag) setShown(tag, false);
    if (moveno >= 4) {
        if (auto* flip = animatorOf(Board.get())) flip->rebind();
        setShown(ScoreTypes, false);
        if (auto* emblem = animatorOf(Vrs.get())) emblem->play("VrsBack");
        ScoringAddingAfterSubmission();
        return;
    }
    auto* tag = ResultsTag[static_cast<std::size_t>(moveno - 1)].get();
    if (!tag) return;
    tag->setActive(true);
    engine()
        .tweens()
        .moveLocal(*tag, kTagRaised, kTagRiseSeconds)
        .ease(engine::Ease::OutBack)
        .owner(*this)
        .onComplete([this, raised = engine::Ref<engine::GameObject>(tag)] {
            enableAnimator(raised.get());
            engine().scheduler().invoke(*this, "BoardMoves", kBoardDelay);
        });
}

void DressUpTovel::BoardMoves() {
    setShown(Board, true);
    if (auto* flip = animatorOf(Board.get())) {
        flip->setEnabled(true);
        flip->restart();
    }
}

void DressUpTovel::ScoringTypesCall() {
    for (const Category& category : kCategories) {
        auto* tag = ResultsTag[static_cast<std::size_t>(category.tag)].get();
        if (tag && tag->activeInHierarchy()) return scoreCategory(*this, category);
    }
}

void DressUpTovel::DressScore() { scoreCategory(*this, kCategories[0]); }
void DressUpTovel::MakeUpScore() { scoreCategory(*this, kCategories[1]); }
void DressUpTovel::JewllaryScore() { scoreCategory(*this, kCategories[2]); }

void DressUpTovel::BoardReturn() {
    setShown(Board, false);
    if (auto* captions = ScoreTypes.get())
        for (int i = 0; i < captions->childCount(); ++i) captions->child(i)->setActive(false);
    if (moveno >= 1 && moveno <= 3) setShown(ResultsTag[static_cast<std::size_t>(moveno - 1)], false);
    engine().scheduler().invoke(*this, "MovingTags", kNextTagDelay);
}

void DressUpTovel::ScoringAddingAfterSubmission() {
    MyStyleScoreValue = styleScore(MyDressScore, MyMakeUpScore, MyJewlryScore);
    write(MyScore, MyStyleScoreValue);
    OtherStyleScoreValue = styleScore(OtherDressScore, OtherMakeUpScore, OtherJewlryScore);
    write(OtherScore, OtherStyleScoreValue);
    winingtrue = Winner;
    if (CelebrationSound) CelebrationSound->play();
    growBar(*this, MyBar, MyStyleScoreValue / 10.f);
    growBar(*this, OtherBar, OtherStyleScoreValue / 10.f);
    engine().prefs().batch([this] {
        // Stored before the round counter goes up: the rule looks at the rounds scored before this one.
        if (inCompetitionScene(engine())) storeScore(engine().prefs(), MyStyleScoreValue);
        StyleScoreAddSaveOfMultiPlayer();
    });
    engine().scheduler().invoke(*this, "WinnnigImageTrue", kBannerDelay);
}

void DressUpTovel::StyleScoreAddSaveOfMultiPlayer() {
    if (!inCompetitionScene(engine())) return;
    std::string rank = rank_ladder::countRound(engine().prefs(), kRoundCounter);
    if (!rank.empty()) Tag = std::move(rank);
}

void DressUpTovel::WinnnigImageTrue() {
    Winner = false;
    setShown(winingtrue ? YouWinningImg : OtherWinnerImg, true);
    setShown(winingtrue ? WinerTextMy : WinerTextOther, true);
    engine().scheduler().invoke(*this, "AfterWinning", kClosingDelay);
}

void DressUpTovel::AfterWinning() {
    setShown(YourStars, false);
    setShown(OtherStars, false);
    if (auto* animator = animatorOf(character.get())) animator->setEnabled(false);
    auto* leaving = (winingtrue ? OtherCharacter : character).get();
    auto* staying = (winingtrue ? character : OtherCharacter).get();
    setShown(winingtrue ? YouWinningImg : OtherWinnerImg, false);
    setShown(winingtrue ? WinerTextMy : WinerTextOther, false);
    auto& tweens = engine().tweens();
    if (leaving)
        tweens.moveLocal(*leaving, winingtrue ? kOpponentLeaves : kPlayerLeaves, kFigureSeconds)
            .ease(engine::Ease::Linear)
            .delay(kFigureWait)
            .owner(*this);
    if (!staying) return;
    tweens.moveLocal(*staying, winingtrue ? kPlayerCentre : kOpponentCentre, kFigureSeconds)
        .ease(engine::Ease::Linear)
        .delay(kFigureWait)
        .owner(*this)
        .onComplete([this] {
            if (auto* panel = SubmittingPanel.get()) {
                if (auto* top = panel->child(0)) {
                    for (int i = 0; i < std::min(2, top->childCount()); ++i) top->child(i)->setActive(true);
                }
                if (auto* closing = panel->child(11)) closing->setActive(true);
            }
            const auto& winnersScore = winingtrue ? MyScore : OtherScore;
            if (auto* score = winnersScore.get()) enableAnimator(score->gameObject().parent());
            setShown(NextbtnMultiEvent, true);
        });
}

void DressUpTovel::NextbtnClicked() {
    if (auto* pulse = SubmittingPanel ? SubmittingPanel->getComponent<ForStop>() : nullptr) pulse->end();
    SoundsPlay();
    setShown(SubmittingPanel, false);
    setShown(ChestPanle, true);
    if (winingtrue && !GameManager::instance().FreeMode) {
        auto& prefs = engine().prefs();
        stored::add(prefs, "TotalWins");
    }
}

void DressUpTovel::WinningCheck() { Winner = engine().random().range(1, 9) < 8; }

void DressUpTovel::Next() {
    SoundsPlay();
    goTo(*this, GameManager::instance().ScenetoLoad);
}

void DressUpTovel::NextSelection() {
    GameManager::instance().ScenetoLoad = scene_names::EventSelection;
    goTo(*this, scene_names::Loading);
}

void DressUpTovel::NextForAds() {
    SoundsPlay();
    goTo(*this, scene_names::EventSelection);
}

void DressUpTovel::GoMultiAds() { NextForAds(); }
void DressUpTovel::NextSelectionForAds() { NextForAds(); }
void DressUpTovel::MainSelectionGo() { NextForAds(); }
void DressUpTovel::MainSelectionGoForAds() { NextForAds(); }
