/*
 * Pins down when an Animator fires its events and how it moves between states. The scene holds one
 * model with an Animator and an EventLog; the animator calls the log's handlers by name, and the
 * log writes down each mark with the frame it came in. The tests step frames of known length and
 * compare marks, frame numbers, normalized time and the scale set by the pose. Frame numbers start
 * at 1 and go on counting through switches, pauses and rebinds, so later expectations depend on
 * the steps run before them.
 */
#include "engine/Animator.h"

#include "engine/Engine.h"
#include "support/HeadlessRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::AnimationEvent;
using engine::AnimationState;
using engine::Animator;

constexpr float kFrame = 0.25f; // a quarter second a frame keeps every event time exact

// Hears the animator's events and writes down which mark came in which frame. "Switch" and
// "Pause" act on the animator from inside an event, as scene code does.
class EventLog final : public engine::Behaviour<EventLog> {
public:
    static constexpr std::string_view kTypeName = "EventLog";
    // The names here are what an AnimationEvent refers to, and the event's argument must suit the
    // method: an int for Mark, a string for Switch and nothing for Pause.
    static engine::HandlerTable handlerTable() {
        return {engine::handler("Mark", &EventLog::mark), engine::handler("Switch", &EventLog::switchTo),
                engine::handler("Pause", &EventLog::pause)};
    }

    // The frame number is stored with the mark so that a test can tell an event fired late from
    // one fired on time.
    void mark(int id) { heard.push_back({id, engine().time().frameCount}); }
    void switchTo(std::string state) { gameObject().getComponent<Animator>()->play(state); }
    void pause() { gameObject().getComponent<Animator>()->setEnabled(false); }

    std::vector<int> marks() const {
        std::vector<int> ids;
        for (auto [id, frame] : heard) ids.push_back(id);
        return ids;
    }
    std::vector<int> framesOf(int id) const {
        std::vector<int> frames;
        for (auto [mark, frame] : heard)
            if (mark == id) frames.push_back(frame);
        return frames;
    }

    std::vector<std::pair<int, int>> heard; // mark, frame
};

AnimationEvent mark(float time, int id) { return {time, "Mark", id}; }

// A zoom the way scenes write one: the pose grows the object with time into the state.
void grow(engine::GameObject& object, float seconds) { object.localScale = {1 + seconds, 1 + seconds, 1}; }

class AnimatorTest : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    // One object with an event log and an animator holding these states, in a live scene.
    void build(std::vector<AnimationState> states) {
        testing_support::openScene(engine, [&](engine::Scene& scene) {
            auto& model = scene.createObject("Model");
            log_ = &model.addComponent<EventLog>();
            animator_ = &model.addComponent<Animator>();
            // The order matters: the first state added is the default, the one that plays at the
            // start and that rebind() returns to.
            for (auto& s : states) animator_->addState(std::move(s));
        });
    }
    // Frames of a quarter second unless told.
    void frames(int count, float seconds = kFrame) { HeadlessRig::frames(count, seconds); }
    engine::GameObject& model() { return animator_->gameObject(); }

    // Both are null until a scene has been built. The components belong to the scene, so these
    // pointers must not be used after it is gone.
    Animator* animator_ = nullptr;
    EventLog* log_ = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnceInTheFrameThatReachesTheirTime) {
    struct Case {
        float time;
        int frame; // 0: never
    };
    // Frame n takes the state from (n-1)/4 to n/4 seconds; a frame ending on an event fires it.
    const std::vector<Case> cases = {
        {0.f, 1}, {0.1f, 1}, {0.25f, 1}, {0.3f, 2}, {0.75f, 3}, {0.8f, 4}, {1.f, 4}, {1.5f, 0},
    };
    AnimationState state{"Walk", 1.f, false, {}, nullptr};
    // The mark is the index of the case, which lets the loop below find the frames of each event.
    for (std::size_t i = 0; i < cases.size(); ++i) state.events.push_back(mark(cases[i].time, static_cast<int>(i)));
    build({state});

    // Eight frames make 2 s, twice the length of the state, so an event at 1.5 s would have had
    // its chance if time ran on past the end.
    frames(8);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("event at " + std::to_string(cases[i].time));
        auto expected = cases[i].frame ? std::vector<int>{cases[i].frame} : std::vector<int>{};
        EXPECT_EQ(log_->framesOf(static_cast<int>(i)), expected);
    }
}

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventPassedInTimeOrder) {
    // Added out of order; the two at 0.4 keep the order they were given in. One past the end
    // of the state is never reached.
    build({{"Walk", 1.f, false, {mark(0.6f, 3), mark(2.f, 9), mark(0.4f, 1), mark(0.2f, 0), mark(0.4f, 2)}, nullptr}});

    // One frame of 5 s covers the whole 1 s state. Time stops at the end of the state, which is
    // why the event at 2 s stays silent.
    frames(1, 5.f);

    EXPECT_EQ(log_->marks(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(animator_->isPlaying());
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 1.f);
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsAgainEachLoop) {
    build({{"Idle", 1.f, true, {mark(0.f, 0), mark(0.5f, 1)}, nullptr}});

    frames(9); // 2.25 s: three starts of the loop, two middles

    // The loop starts at 0, 1 and 2 s. Frame 4 ends exactly on 1 s and frame 8 on 2 s, and a frame
    // that ends on an event fires it, so the start of the next loop belongs to those frames.
    EXPECT_EQ(log_->framesOf(0), (std::vector<int>{1, 4, 8}));
    EXPECT_EQ(log_->framesOf(1), (std::vector<int>{2, 6}));
    EXPECT_TRUE(animator_->isPlaying());
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, FrameSpanningSeveralLoopsFiresOncePerLoop) {
    build({{"Idle", 1.f, true, {mark(0.5f, 0)}, nullptr}});

    frames(1, 3.1f);

    // The middles at 0.5, 1.5 and 2.5 s all lie within 3.1 s, while the one at 3.5 s does not. The
    // 0.1 s left over is the position in the fourth loop.
    EXPECT_EQ(log_->framesOf(0), (std::vector<int>{1, 1, 1}));
    EXPECT_NEAR(animator_->normalizedTime(), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, PlaySwitchesToTheOtherStateFromItsStart) {
    build({{"Idle", 1.f, true, {mark(0.5f, 10)}, nullptr},
           {"Zoom", 0.5f, false, {mark(0.f, 20), mark(0.5f, 21)}, grow}});
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Idle");

    // play() poses the object at once but leaves the events at time 0 to the next frame, so mark
    // 20 is heard in frame 2.
    animator_->play("Zoom");
    EXPECT_EQ(animator_->currentState(), "Zoom");
    EXPECT_FLOAT_EQ(model().localScale.x, 1.f) << "the pose jumps to the start at once";
    EXPECT_TRUE(animator_->isPlaying());

    frames(1);
    EXPECT_EQ(log_->framesOf(20), std::vector<int>{2});
    EXPECT_FLOAT_EQ(model().localScale.x, 1.25f);
    // Zoom is 0.5 s long, so it ends in frame 3, and the two frames after that must neither fire
    // anything nor move the pose.
    frames(3);
    EXPECT_EQ(log_->framesOf(21), std::vector<int>{3});
    EXPECT_TRUE(log_->framesOf(10).empty()) << "the idle state no longer runs";
    EXPECT_FALSE(animator_->isPlaying());
    EXPECT_FLOAT_EQ(model().localScale.x, 1.5f) << "holds the last pose";

    // Five frames have passed. The restarted state fires its start event in frame 6 and its end
    // event in frame 7, which shows that a finished state can run again.
    animator_->restart();
    frames(2);
    EXPECT_EQ(log_->framesOf(20), (std::vector<int>{2, 6}));
    EXPECT_EQ(log_->framesOf(21), (std::vector<int>{3, 7}));
}

TEST_F(AnimatorTest, PlayingAnUnknownStateIsLoggedAndChangesNothing) {
    build({{"Idle", 1.f, true, {}, nullptr}});
    frames(1);

    animator_->play("Twirl");

    EXPECT_TRUE(logged("no state named 'Twirl'"));
    EXPECT_EQ(animator_->currentState(), "Idle");
    // One frame of 0.25 s had been played, and the failed call must not send the state back to its
    // start.
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStatePosedAtItsStart) {
    // Rest needs a pose that sets the scale to 1; without one, nothing would undo the growth left
    // by Zoom.
    build({{"Rest", 1.f, false, {mark(0.f, 1)}, [](engine::GameObject& o, float) { o.localScale = {1, 1, 1}; }},
           {"Zoom", 1.f, false, {}, grow}});
    animator_->play("Zoom");
    frames(2);
    ASSERT_FLOAT_EQ(model().localScale.x, 1.5f);

    // As with play(), the pose changes at once, while the start event waits for the next frame,
    // here the third.
    animator_->rebind();

    EXPECT_EQ(animator_->currentState(), "Rest");
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.f);
    EXPECT_FLOAT_EQ(model().localScale.x, 1.f);
    frames(1);
    EXPECT_EQ(log_->framesOf(1), std::vector<int>{3}) << "the default's start events fire";
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndContinuesWhenEnabled) {
    build({{"Walk", 1.f, false, {mark(0.5f, 0)}, grow}});
    frames(1);

    animator_->setEnabled(false);
    // Frames 2 to 5 pass while the animator is off. None of that time is caught up later: frame 6
    // goes on from 0.25 s to 0.5 s and reaches the event.
    frames(4);
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(model().localScale.x, 1.25f);
    EXPECT_TRUE(log_->heard.empty());

    animator_->setEnabled(true);
    frames(1);
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.5f);
    EXPECT_EQ(log_->framesOf(0), std::vector<int>{6});
}

TEST_F(AnimatorTest, DeactivatedObjectStopsItsAnimator) {
    build({{"Walk", 1.f, false, {mark(0.5f, 0)}, nullptr}});
    frames(1);

    // Switching off the whole object has the same effect as disabling the animator: the state
    // keeps its place and the event at 0.5 s comes in frame 6.
    model().setActive(false);
    frames(4);
    model().setActive(true);
    frames(1);

    EXPECT_EQ(log_->framesOf(0), std::vector<int>{6});
}

TEST_F(AnimatorTest, StateEnabledWithNothingPlayingStartsTheDefault) {
    testing_support::openScene(engine, [&](engine::Scene& scene) {
        auto& model = scene.createObject("Model");
        log_ = &model.addComponent<EventLog>();
        animator_ = &model.addComponent<Animator>();
        // Disabled before it has any state, so adding one does not start it and the current state
        // stays empty.
        animator_->setEnabled(false);
        animator_->addState({"Idle", 1.f, true, {mark(0.f, 0)}, grow});
    });
    frames(2);
    EXPECT_EQ(animator_->currentState(), "");

    // Enabling picks the default state at once, but its start event is fired by the next frame,
    // the third.
    animator_->setEnabled(true);
    EXPECT_EQ(animator_->currentState(), "Idle");
    frames(1);
    EXPECT_EQ(log_->framesOf(0), std::vector<int>{3});
}

// The expected value is 2 * 0.25 s * speed * timeScale / 2 s, with timeScale left out when
// unscaled. Speed 1 at scale 0.5 gives 0.125. Speed still counts for an unscaled animator: speed 2
// at scale 0 gives 0.5.
struct ClockCase {
    float speed;
    float timeScale;
    bool unscaled;
    float normalized; // after two quarter-second frames of a 2 s state
};

const ClockCase kClockCases[] = {
    {1, 1, false, 0.25f}, {2, 1, false, 0.5f}, {0, 1, false, 0.f}, {1, 0.5f, false, 0.125f},
    {1, 0, false, 0.f},   {1, 0, true, 0.25f}, {2, 0, true, 0.5f},
};

class AnimatorClock : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, FollowsSpeedAndTimeScaleUnlessUnscaled) {
    const ClockCase& c = GetParam();
    SCOPED_TRACE("speed " + std::to_string(c.speed) + " scale " + std::to_string(c.timeScale) +
                 (c.unscaled ? " unscaled" : ""));
    build({{"Walk", 2.f, false, {}, nullptr}});
    animator_->speed = c.speed;
    animator_->unscaledTime = c.unscaled;
    // The engine belongs to the fixture, so the changed time scale does not carry over into the
    // next case.
    engine.time().timeScale = c.timeScale;

    frames(2);

    EXPECT_FLOAT_EQ(animator_->normalizedTime(), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorClock, ::testing::ValuesIn(kClockCases));

TEST_F(AnimatorTest, HandlerSwitchingStateEndsThePassItInterrupted) {
    const AnimationEvent toPose{0.4f, "Switch", std::string("Pose")};
    build({{"Walk", 1.f, false, {mark(0.f, 0), mark(0.2f, 1), toPose, mark(0.6f, 2)}, nullptr},
           {"Pose", 1.f, false, {mark(0.f, 3)}, nullptr}});

    // The 1 s frame would pass all four events, but the switch at 0.4 s ends the pass, so mark 2
    // is never heard. The 0.6 s left of the frame is not given to Pose, which stays at 0 and fires
    // its own start event in the next frame.
    frames(1, 1.f);
    EXPECT_EQ(log_->marks(), (std::vector<int>{0, 1}));
    EXPECT_EQ(animator_->currentState(), "Pose");
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.f);

    frames(1);
    EXPECT_EQ(log_->marks(), (std::vector<int>{0, 1, 3}));
}

TEST_F(AnimatorTest, HandlerDisablingTheAnimatorLeavesLaterEventsForWhenItReturns) {
    build({{"Walk", 1.f, false, {{0.2f, "Pause", {}}, mark(0.4f, 1)}, nullptr}});

    // The event at 0.2 s disables the animator in the middle of the pass, and the mark at 0.4 s is
    // held back although the frame was long enough to reach it.
    frames(1, 1.f);
    EXPECT_FALSE(animator_->enabled());
    EXPECT_TRUE(log_->heard.empty());
    frames(2);
    EXPECT_TRUE(log_->heard.empty());

    animator_->setEnabled(true);
    // This is frame 4. The mark comes now, which also shows that the pause is not fired a second
    // time, as it would stop the animator again before the mark.
    frames(1);
    EXPECT_EQ(log_->framesOf(1), std::vector<int>{4});
    frames(2);
    // The held event is delivered once and not repeated by later frames.
    EXPECT_EQ(log_->heard.size(), 1u);
}

TEST_F(AnimatorTest, HandlerReplayingItsOwnLoopDoesNotRecurse) {
    // A start event that restarts its own state would loop forever if play() fired events.
    build({{"Blink", 1.f, true, {{0.f, "Switch", std::string("Blink")}, mark(0.f, 0)}, nullptr}});

    // In each frame the switch goes back to the start and ends the pass, so the mark behind it at
    // the same time is never heard.
    frames(3);

    EXPECT_EQ(animator_->currentState(), "Blink");
    EXPECT_TRUE(log_->heard.empty());
}

} // namespace
