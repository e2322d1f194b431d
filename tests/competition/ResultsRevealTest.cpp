/*
 * Checks two time-driven behaviours in a running engine: the chain that reveals the scores of a
 * won round, and the pulse that freezes tweens. The reveal test waits for one condition after
 * another, so each wait begins where the last one ended, and the checks between waits catch
 * anything that shows too early. The pulse test reads a moving object's position at chosen times
 * instead, since a held tween shows only as a position that doesn't change.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "competition/results/ResultsBoard.h"
#include "competition/ForStop.h"
#include "competition/ResultsFixture.h"
#include "engine/Tween.h"
#include "support/TestScene.h"

namespace competition_test {
namespace {

using ResultsReveal = ResultsTest;

// Compares x and y within half a unit and ignores z, so a target such as {0, 160, 0} says nothing
// about depth.
bool near(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) <= 0.5f && std::abs(a.y - b.y) <= 0.5f; }

// The reveal of a won round, step by step in the order the player sees it; each step must come
// before the next one can.
TEST_F(ResultsReveal, TheTimedChainRunsFromTheFirstTagToTheNextButton) {
    DressUpTovel& s = submit(longDressShoesLipstick);
    // Pointers to members let the loop pick a category's score by index. This array, the labels,
    // the tags and the children of ScoreTypes must all stay in the same order.
    int ResultsBoard::*const scores[] = {&ResultsBoard::MyDressScore, &ResultsBoard::MyMakeUpScore,
                                         &ResultsBoard::MyJewlryScore};
    const char* const labels[] = {"DressScoreYou", "MakeUpScoreYou", "JewllaryScoreYou"};

    // Each wait has its own limit of 10. The assertion returns only from this lambda, so after a
    // timeout the test body carries on and later steps may fail as a consequence; the first "never
    // reached" message is the one to read.
    auto step = [this](const std::string& what, const std::function<bool()>& reached) {
        ASSERT_TRUE(runUntil(reached, 10)) << "never reached: " << what;
    };
    auto& captions = object("ScoreTypes");
    auto captionsHidden = [&] {
        for (int i = 0; i < captions.childCount(); ++i)
            if (captions.child(i)->activeSelf()) return false;
        return true;
    };

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("category " + std::to_string(k));
        auto& tag = object("ResultsTag[" + std::to_string(k) + "]");
        step("tag rises alone", [&] {
            for (int other = 0; other < 3; ++other)
                if (other != k && s.part<ResultsBoard>()->ResultsTag[other]->activeSelf()) return false;
            return tag.activeSelf();
        });
        step("tag raised and shining", [&] {
            return near(tag.localPosition, {0, 160, 0}) && tag.getComponent<engine::Animator>()->enabled();
        });
        EXPECT_TRUE(captions.child(k)->activeSelf()) << "the board's caption names the category";
        step("board flips", [&] { return shown("Board"); });
        // No frames are run between the flip and this check, so the score is read as the board
        // first shows.
        EXPECT_EQ(s.part<ResultsBoard>()->*scores[k], 0) << "scored before the flip ended";
        // A score of zero counts as not yet scored, so the submitted look must earn something in
        // all three categories or this wait runs out.
        step("category scored", [&] { return s.part<ResultsBoard>()->*scores[k] != 0; });
        EXPECT_TRUE(shown(labels[k]));
        for (int later = k + 1; later < 3; ++later) EXPECT_EQ(s.part<ResultsBoard>()->*scores[later], 0) << "a later category scored";
        EXPECT_EQ(s.part<ResultsBoard>()->StarPath, "PlayerStarPath");
        EXPECT_TRUE(shown("StarEffect"));
        step("star lands on her row", [&] { return near(object("StarEffect").position(), object("YourStars").position()); });
        // The tag, the board and the captions must be gone together, because the next category's
        // first step requires the other tags to be inactive.
        step("board cleared", [&] { return !shown("Board") && !tag.activeSelf() && captionsHidden(); });
    }

    step("final scores", [&] { return s.part<ResultsBoard>()->moveno == 4; });
    EXPECT_EQ(object("ResultsVrs").getComponent<engine::Animator>()->currentState(), "VrsBack");
    EXPECT_FALSE(shown("ScoreTypes"));
    EXPECT_EQ(label("MyScore"), std::to_string(s.part<ResultsBoard>()->MyStyleScoreValue));
    EXPECT_FALSE(shown("YouWinningImg"));
    step("banner", [&] { return shown("YouWinningImg") && shown("WinerTextMy"); });
    EXPECT_FALSE(shown("OtherWinnerImg"));
    EXPECT_FALSE(shown("NextbtnMultiEvent"));
    step("closing movement", [&] { return !shown("YourStars") && !shown("OtherStars") && !shown("YouWinningImg"); });
    EXPECT_FALSE(modelAnimator().enabled());
    // Still hidden after the closing movement, so the wait below shows that the button comes last.
    EXPECT_FALSE(shown("NextbtnMultiEvent"));
    step("Next", [&] { return shown("NextbtnMultiEvent"); });
    // The third value is read from the character itself, so this fixes 217 and -50 but no
    // particular scale.
    EXPECT_TRUE(studio_test::isAt(object("character"), {217, -50, object("character").localScale.x}));
    EXPECT_GT(playedCount("sounds/comment"), 10) << "the freeze pulse sounds a comment every second";
}

// The freeze pulse alone, on a bare panel beside something moving at an even pace.
class FreezePulse : public ::testing::Test {
protected:
    FreezePulse() {
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            auto& panel = scene.createObject("Panel");
            pulse_ = &panel.addComponent<ForStop>();
            // Switched off while the scene is being built, so that the pulse can be timed from
            // showPanel().
            panel.setActive(false);
            panel_ = &panel;
            runner_ = &scene.createObject("Runner");
        });
    }
    float x() { return runner_->localPosition.x; }
    void frames(int n) { testing_support::runFrames(engine, n); }
    // From the panel first showing until just after `at` seconds.
    void runTo(double at) { testing_support::runSeconds(engine, at - (engine.time().time - shownAt_)); }
    void showPanel() {
        panel_->setActive(true);
        // The panel's first active frame runs before the time is taken, so runTo() counts from the
        // end of that frame.
        frames(1);
        shownAt_ = engine.time().time;
    }

    engine::Engine engine;
    engine::GameObject* panel_ = nullptr;
    engine::GameObject* runner_ = nullptr;
    ForStop* pulse_ = nullptr;
    double shownAt_ = 0;
};

TEST_F(FreezePulse, HoldsEveryTweenAFifthOfASecondEachSecondUntilEnded) {
    showPanel();
    // The tween lasts 100 s, far longer than the test, so a runner that stands still is being held
    // and has not simply arrived.
    engine.tweens().moveLocalX(*runner_, 1000, 100).ease(engine::Ease::Linear); // 10 units a second
    runTo(0.9);
    const float early = x();
    // 1.05 and 1.15 both fall in the hold from 1.0 to 1.2, so the two positions must be exactly
    // equal; 1.3 lies after it.
    runTo(1.05);
    const float held = x();
    EXPECT_GT(held, early) << "moving until the first pulse";
    runTo(1.15);
    EXPECT_FLOAT_EQ(x(), held) << "held by the first pulse";
    runTo(1.3);
    EXPECT_GT(x(), held) << "let go after a fifth of a second";
    runTo(2.1);
    const float second = x();
    runTo(2.15);
    EXPECT_FLOAT_EQ(x(), second) << "the next second's pulse";

    // Ended while holding, as Next does: the tweens run on and no pulse comes again.
    pulse_->end();
    const float released = x();
    runTo(2.3);
    EXPECT_GT(x(), released) << "left frozen by the ended pulse";
    for (double t = 3.05; t < 6; t += 1) {
        const float before = x();
        runTo(t + 0.1);
        EXPECT_GT(x(), before) << "a pulse after the end, at " << t;
    }
}

} // namespace
} // namespace competition_test
