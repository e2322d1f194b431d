/*
 * Checks what surrounds the rating: the scrolling comments, the emojis that lose their hearts, the
 * score labels and the congratulations panel. The comment tests play a whole event up to the
 * rating and measure from the frame in which the strip appears. The trigger, label and panel tests
 * build a small scene by hand, so that positions, tags and stored values are known exactly. Timed
 * changes are looked at shortly before and shortly after they are due.
 */
#include <string>
#include <vector>

#include "competition/Congo.h"
#include "competition/RatingFixture.h"
#include "competition/ScoringScene.h"
#include "competition/TriggerComment.h"
#include "engine/Physics2D.h"
#include "services/AdRig.h"
#include "services/FullScreenPacing.h"
#include "support/CaseNames.h"
#include "support/HeadlessRig.h"
#include "support/TestScene.h"

namespace competition_test {
namespace {

using engine::GameObject;
using RatingDecor = RatingTest;

// The scrolling copies of the comments strip, not its hidden template.
std::vector<GameObject*> strips(GameObject& generator) {
    // A copy already marked for destruction can still be among the children, so it is left out.
    // The order of the children is kept, which lets a caller take the first as the oldest. The
    // pointers are borrowed and hold only while the copies live.
    std::vector<GameObject*> copies;
    for (auto& child : generator.children())
        if (child->activeSelf() && !child->destroyPending())
            copies.push_back(child.get());
    return copies;
}

TEST_F(RatingDecor, TheCommentsStripComesAtOnceThenEverySixteenSecondsAndAHalf) {
    openEvent(1).call("LahngaChange", 1);
    previewLook();
    auto& generator = object("RatingComments/CommentsGenerator");
    EXPECT_FALSE(shown("RatingComments"));
    pressDone();
    // The comments wait for the rating, after her presentation.
    for (int frame = 0; frame < 120 && !shown("RatingComments"); ++frame) frames(1);
    ASSERT_TRUE(shown("RatingComments"));
    // The loop notices the strip after the frame that showed it has run, so one frame is taken off
    // again.
    const double shownAt = engine.time().time - 1.0 / 60;
    // The checks come in pairs 0.08 s apart: the first copy must arrive between 0.06 and 0.14 s,
    // the second between 16.66 and 16.74 s.
    struct Check {
        double at; // seconds after the strip showed
        std::size_t copies;
    } const checks[] = {{0.06, 0}, {0.14, 1}, {16.66, 1}, {16.74, 2}};
    for (const auto& check : checks) {
        // Advances by what is left to the target time and not by a fixed step, so rounding to
        // whole frames does not build up from one check to the next.
        advance(shownAt + check.at - engine.time().time);
        EXPECT_EQ(strips(generator).size(), check.copies) << check.at << " s";
    }
    // The first has scrolled left of where the template waits, and the template stays hidden.
    auto copies = strips(generator);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_LT(copies[0]->localPosition.x, copies[1]->localPosition.x);
    EXPECT_FALSE(object("RatingComments/CommentsGenerator/Scroller").activeSelf());
}

TEST_F(RatingDecor, EmojisLoseTheirHeartOnlyOncePastTheTriggerZone) {
    openEvent(1).call("LahngaChange", 1);
    previewLook();
    pressDone();
    advance(14); // the first strip has carried one emoji past the zone, not yet the others
    const float zone = object("RatingComments/TriggerComment").position().x;
    int past = 0, before = 0;
    for (GameObject* strip : strips(object("RatingComments/CommentsGenerator")))
        for (auto& piece : strip->children()) {
            if (piece->tag != "emoji") continue;
            // Compares the piece's edges with the zone's centre. With the zone at 0, a piece 50
            // wide is past at x -30, where its right edge is at -5, and before at x 30, where its
            // left edge is at 5. At x 10 it straddles the centre and is skipped.
            const float half = piece->size.x / 2;
            const bool isPast = piece->position().x + half < zone;
            const bool isBefore = piece->position().x - half > zone;
            if (!isPast && !isBefore) continue; // in the zone at this very step
            (isPast ? past : before)++;
            EXPECT_EQ(piece->child(0)->activeSelf(), isBefore) << piece->name();
            EXPECT_TRUE(piece->child(1)->activeSelf()) << piece->name(); // its face stays
        }
    // Without a piece on each side the loop could finish having tested only one of the two
    // outcomes, or neither.
    EXPECT_GT(past, 0);
    EXPECT_GT(before, 0);
}

struct Entrant {
    const char* name; // its tag
    bool firstHidden;
};

const Entrant kEntrants[] = {{"emoji", true}, {"", false}, {"comment", false}};

class TriggerComments : public ::testing::TestWithParam<Entrant>, public testing_support::HeadlessRig {};

// The heart is added first and the face second, so child 0 is the one that may go and child 1 must
// stay whatever the tag.
TEST_P(TriggerComments, HidesTheFirstChildOfWhatEntersOnlyWhenTaggedEmoji) {
    const Entrant& c = GetParam();
    GameObject* mover = nullptr;
    testing_support::openScene(engine, [&](engine::Scene& scene) {
        auto& zone = scene.createObject("Zone");
        auto& box = zone.addComponent<engine::BoxCollider2D>();
        box.size = {20, 200};
        box.isTrigger = true;
        zone.addComponent<TriggerComment>();
        mover = &scene.createObject("Mover");
        mover->tag = c.name;
        // Here the mover spans 275 to 325, far from the zone's width of 20. Moving it to 0 later
        // lays it over the zone, so the entry falls in the second run.
        mover->localPosition = {300, 0, 0};
        mover->addComponent<engine::BoxCollider2D>().size = {50, 50};
        mover->addChild("Heart");
        mover->addChild("Face");
    });
    testing_support::runSeconds(engine, 0.1);
    EXPECT_TRUE(mover->child(0)->activeSelf()); // nothing before it arrives
    mover->localPosition = {0, 0, 0};
    testing_support::runSeconds(engine, 0.1);
    EXPECT_EQ(mover->child(0)->activeSelf(), !c.firstHidden);
    EXPECT_TRUE(mover->child(1)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tags, TriggerComments, ::testing::ValuesIn(kEntrants), [](const auto& info) {
    // A test's name may not be empty, so the entrant without a tag gets a word of its own.
    return *info.param.name ? testing_support::caseName(info.param.name) : std::string("Untagged");
});

struct ScoreLabel {
    const char* name;
    int stored;   // absent when negative
    int rounds;   // the stored round counter
    int oldscore; // what the label showed before
    const char* shows;
    int oldscoreAfter;
};

// A stored score of 4 against an earlier 9 shows 9 after two rounds but 4 after one: the better
// score is held only from the second round on. In each row oldscore ends at the number shown.
const ScoreLabel kScoreLabels[] = {
    {"nothing stored", -1, 0, 0, "0", 0},
    {"first display", 7, 3, 0, "7", 7},
    {"a lower score after two rounds", 4, 2, 9, "9", 9},
    {"a lower score in the first round", 4, 1, 9, "4", 4},
    {"a higher score", 9, 5, 6, "9", 9},
};

class ScoringScenes : public ::testing::TestWithParam<ScoreLabel>, public testing_support::HeadlessRig {};

TEST_P(ScoringScenes, ShowsTheStoredScoreUnlessALowerOneFollowsALaterRound) {
    const ScoreLabel& c = GetParam();
    // A negative value leaves the key unset, which is different from storing 0 and tests the
    // label's behaviour without any score.
    if (c.stored >= 0) engine.prefs().setInt("RazoVavizoDressScore", c.stored);
    engine.prefs().setInt("RazoVavizoDressLevelPlayed", c.rounds);
    ScoringScene* label = nullptr;
    testing_support::openScene(engine, [&](engine::Scene& scene) {
        auto& card = scene.createObject("Card");
        label = &card.addComponent<ScoringScene>();
        label->Score = &card.addChild("Score").addComponent<engine::Text>();
        label->SceneName = "RazoVavizoDressScore";
        label->LevelPlayed = "RazoVavizoDressLevelPlayed";
        label->oldscore = c.oldscore;
    });
    testing_support::runFrames(engine, 1);
    EXPECT_EQ(ScoringScene::instance, label);
    EXPECT_EQ(label->Score->text, c.shows);
    EXPECT_EQ(label->oldscore, c.oldscoreAfter);
    // Opening another scene destroys the card, so label dangles from here on; only the static
    // instance is looked at.
    testing_support::openScene(engine, [](engine::Scene&) {});
    EXPECT_EQ(ScoringScene::instance, nullptr); // gone with its scene
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoringScenes, ::testing::ValuesIn(kScoreLabels), testing_support::NamedCases{});

TEST_F(RatingDecor, TheFinalLookCardShowsTheBestFreeScore) {
    // Stored before the event opens, so the score is already there when the final look's card is
    // filled.
    engine.prefs().setInt("RazoVavizoDressScore", 8);
    engine.prefs().setInt("RazoVavizoDressLevelPlayed", 4);
    openEvent(1).call("LahngaChange", 1);
    previewLook();
    ASSERT_TRUE(shown("SemiFinalGrid/BestScore"));
    EXPECT_EQ(text("SemiFinalGrid/BestScore/Score"), "8");
}

// A congratulations panel with its Continue button, shown and hidden as a scene would.
struct CongoRig : ad_testing::AdRig {
    GameObject* panel = nullptr;
    GameObject* button = nullptr;

    CongoRig() {
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            panel = &scene.createObject("Congo");
            auto& congo = panel->addComponent<Congo>();
            button = &panel->addChild("Continue");
            button->localScale = {0.2f, 0.2f, 1};
            congo.Continue = button;
            // Hidden while the scene is still being built, so the first showing is the one the
            // test makes itself.
            panel->setActive(false);
        });
        advance(0.5);
    }
};

TEST(Congo, EachShowingGrowsContinueAfterFourSecondsAndAsksForAnInterstitial) {
    CongoRig rig;
    // The second showing proves that the wait, the growth and the request start afresh each time
    // the panel comes up.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // The previous showing left the button at its grown size, so it is made small again or the
        // check before four seconds would fail.
        rig.button->localScale = {0.2f, 0.2f, 1};
        rig.panel->setActive(true);
        // No frame has run since the panel was shown, so the kind of ad must be set by the
        // activation itself.
        EXPECT_EQ(rig.facade().adCaller->AdsType, Adspref::GameEnd);
        rig.advance(3.95);
        EXPECT_FLOAT_EQ(rig.button->localScale.x, 0.2f);
        // The looks at 3.95 and 4.25 s lie on either side of the four-second wait, and the second
        // also leaves time for the growth to finish.
        rig.advance(0.3);
        EXPECT_FLOAT_EQ(rig.button->localScale.x, 0.85172f);
        EXPECT_FLOAT_EQ(rig.button->localScale.y, 0.85172f);
        EXPECT_FLOAT_EQ(rig.button->localScale.z, 1);
        // The count runs over the whole test, so it equals the number of showings so far.
        EXPECT_EQ(rig.shownCount(services::AdKind::Interstitial), showing);
        rig.tap("MediatedInterstitial/AdClose");
        rig.panel->setActive(false);
        rig.advance(services::FullScreenPacing::kQuietSeconds); // the next one may come only then
    }
}

} // namespace
} // namespace competition_test
