/*
 * Checks when coroutines and delayed calls run, and what ends them. The fixture builds a scene
 * with one Worker, whose counters and trace record each resumption while the tests advance a
 * headless engine by frames or seconds. Routines and delayed calls are both tied to an owning
 * component but obey different stopping rules, so several tests start one of each on the same
 * owner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "support/HeadlessRig.h"

using namespace engine;
using testing_support::openScene;
using testing_support::runFrames;
using testing_support::runSeconds;

namespace {

class Worker final : public Behaviour<Worker> {
public:
    static constexpr std::string_view kTypeName = "Worker";
    int steps = 0;
    int pings = 0;
    void Ping() { ++pings; }
    // Delayed calls name their target by text, and this entry ties "Ping" to the member function.
    static HandlerTable handlerTable() { return {handler("Ping", &Worker::Ping)}; }

    // Loops until it is stopped. The count rises after the wait, so steps is the number of waits
    // that have run out.
    Routine stepEvery(float seconds, bool realTime) {
        for (;;) {
            co_await (realTime ? WaitReal(seconds) : Wait(seconds));
            ++steps;
        }
    }
    Routine child(std::vector<int>& trace) {
        trace.push_back(2);
        co_await NextFrame();
        trace.push_back(3);
    }
    Routine parent(std::vector<int>& trace) {
        trace.push_back(1);
        co_await child(trace);
        trace.push_back(4);
    }
};

struct RoutineTest : ::testing::Test, testing_support::HeadlessRig {
    Worker* worker = nullptr;
    void SetUp() override {
        openScene(engine, [&](Scene& s) { worker = &s.createObject("W").addComponent<Worker>(); });
        runFrames(engine, 1);
    }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnce) {
    std::vector<int> trace;
    engine.routines().start(*worker, worker->parent(trace));
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    // One frame ends the child's wait and also carries the parent on, so 3 and 4 arrive together.
    runFrames(engine, 1);
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, DelayedCallSurvivesStopAllRoutinesButRoutineDoesNot) {
    engine.routines().start(*worker, worker->stepEvery(0.5f, false));
    engine.scheduler().invoke(*worker, "Ping", 1.f);
    engine.routines().stopAll(*worker);
    runSeconds(engine, 2);
    EXPECT_EQ(worker->steps, 0);
    EXPECT_EQ(worker->pings, 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButNotItsDelayedCalls) {
    engine.routines().start(*worker, worker->stepEvery(0.5f, false));
    engine.scheduler().invokeRepeating(*worker, "Ping", 0.5f, 0.5f);
    runSeconds(engine, 1.1);
    EXPECT_EQ(worker->steps, 2);
    worker->gameObject().setActive(false);
    runSeconds(engine, 1.0);
    EXPECT_EQ(worker->steps, 2);
    // The calls fall at 0.5, 1.0, 1.5 and 2.0 s of the 2.1 s run so far; the last two came while
    // the object was inactive.
    EXPECT_EQ(worker->pings, 4);
    worker->gameObject().setActive(true);
    runSeconds(engine, 1.0);
    EXPECT_EQ(worker->steps, 2); // a stopped chain does not come back with the object
}

TEST_F(RoutineTest, ScaledWaitsStretchUnderSlowMotionWhileRealWaitsDoNot) {
    Worker* real = &worker->gameObject().addComponent<Worker>();
    engine.routines().start(*worker, worker->stepEvery(1.f, false));
    engine.routines().start(*real, real->stepEvery(1.f, true));
    engine.time().timeScale = 0.01f;
    runSeconds(engine, 10);
    // Ten real seconds at 0.01 are 0.1 scaled seconds, short of the 1 s wait.
    EXPECT_EQ(worker->steps, 0);
    EXPECT_EQ(real->steps, 10);
    engine.time().timeScale = 1;
    runSeconds(engine, 1.01);
    EXPECT_EQ(worker->steps, 1);
}

TEST_F(RoutineTest, WaitsNeverResumeInTheFrameThatStartedThem) {
    // A wait of zero still costs a frame; otherwise this endless loop would spin inside start().
    engine.routines().start(*worker, worker->stepEvery(0, false));
    EXPECT_EQ(worker->steps, 0);
    runFrames(engine, 3);
    EXPECT_EQ(worker->steps, 3);
}

TEST_F(RoutineTest, DelayedCallsEndWithTheirOwnerOrWhenCancelled) {
    engine.scheduler().invoke(*worker, "Ping", 0.5f);
    EXPECT_TRUE(engine.scheduler().isInvoking(*worker, "Ping"));
    engine.scheduler().cancel(*worker, "Ping");
    EXPECT_FALSE(engine.scheduler().isInvoking(*worker, "Ping"));
    runSeconds(engine, 1);
    EXPECT_EQ(worker->pings, 0);

    bool ran = false;
    engine.scheduler().after(*worker, 0.5f, [&] { ran = true; });
    worker->gameObject().destroy();
    runSeconds(engine, 1);
    EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    Worker* other = &worker->gameObject().addComponent<Worker>();
    RoutineId mine = engine.routines().start(*worker, worker->stepEvery(0.1f, false));
    engine.routines().start(*other, other->stepEvery(0.1f, false));
    engine.routines().stop(mine);
    EXPECT_FALSE(engine.routines().running(mine));
    // Five waits of 0.1 s fit, with half a wait to spare.
    runSeconds(engine, 0.55);
    EXPECT_EQ(worker->steps, 0);
    EXPECT_EQ(other->steps, 5);
}

} // namespace
