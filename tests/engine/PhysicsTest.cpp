/*
 * Boxes are moved by hand, the engine is ticked one physics step at a time, and the tests read
 * which trigger messages each side heard. TriggerLog collects the messages as text, Runway builds
 * the zone, mirror and gown, and take returns what was heard and empties the text, so each check
 * covers the steps since the last one. Other tests count fixed steps under a scaled clock and
 * compare collider world boxes with worked-out values.
 */
#include "engine/Physics2D.h"

#include "engine/Engine.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::BoxCollider2D;
using engine::GameObject;

// Writes down the trigger messages its object hears, naming the other side by its tag.
class TriggerLog final : public engine::Behaviour<TriggerLog> {
public:
    static constexpr std::string_view kTypeName = "TriggerLog";

    void onTriggerEnter(BoxCollider2D& other) override { write("enter", other); }
    void onTriggerStay(BoxCollider2D& other) override { write("stay", other); }
    void onTriggerExit(BoxCollider2D& other) override { write("exit", other); }
    void fixedUpdate() override { ++fixedSteps; }

    // What was heard since the last take, as "enter Dress, stay Mirror".
    std::string take() { return std::exchange(heard_, {}); }

    // Both counters run on from construction; take empties the text but leaves them alone.
    int messages = 0;
    int fixedSteps = 0;

private:
    void write(const char* what, BoxCollider2D& other) {
        ++messages;
        // The separator goes in front of every message but the first, so two messages read "exit
        // DropZone, enter Mirror". The tag names the other object, which is why each box needs its
        // own.
        heard_ += (heard_.empty() ? "" : ", ") + std::string(what) + " " + other.gameObject().tag;
    }
    std::string heard_;
};

// The tag given here is the name the other side's log will write.
BoxCollider2D& addBox(GameObject& object, std::string tag, float side, bool trigger) {
    object.tag = std::move(tag);
    object.addComponent<TriggerLog>();
    auto& box = object.addComponent<BoxCollider2D>();
    box.size = {side, side};
    box.isTrigger = trigger;
    return box;
}

// A drop zone at the origin, a mirror to its right, and a gown on a rack that tests move by hand.
struct Runway {
    // The zone covers x -50 to 50, the mirror 250 to 350, and the gown starts at -610 to -590,
    // clear of both, so the opening step leaves the logs empty.
    explicit Runway(bool zoneTrigger = true, bool gownTrigger = false) {
        testing_support::openScene(engine, [&](engine::Scene& scene) {
            zone = &scene.createObject("Zone");
            addBox(*zone, "DropZone", 100, zoneTrigger);
            mirror = &scene.createObject("Mirror");
            mirror->localPosition = {300, 0, 0};
            addBox(*mirror, "Mirror", 100, true);
            rack = &scene.createObject("Rack");
            gown = &rack->addChild("Gown");
            gown->localPosition = {-600, 0, 0};
            addBox(*gown, "Dress", 20, gownTrigger);
        });
        step(); // colliders join physics once started
    }

    // A tick of exactly one fixed interval runs one physics step, so each call yields at most one
    // round of messages.
    void step() { engine.tick(engine::Time::fixedDeltaTime); }
    // The position is relative to the rack, which stays at the origin, so x is also the world
    // position.
    void moveGown(float x) { gown->localPosition = {x, 0, 0}; }
    static TriggerLog& log(GameObject* object) { return *object->getComponent<TriggerLog>(); }
    TriggerLog& zoneLog() const { return log(zone); }
    TriggerLog& gownLog() const { return log(gown); }

    engine::Engine engine;
    GameObject* zone = nullptr;
    GameObject* mirror = nullptr;
    GameObject* rack = nullptr;
    GameObject* gown = nullptr;
};

TEST(PhysicsTest, GownMovedThroughTheZoneEntersStaysAndExits) {
    struct Frame {
        float x;
        std::string zoneHears;
        std::string gownHears;
    };
    // The zone spans -50..50 and the gown is 20 wide: edges that only touch do not overlap.
    const std::vector<Frame> frames = {
        {-200, "", ""},
        {-60, "", ""},
        {-55, "enter Dress", "enter DropZone"},
        {0, "stay Dress", "stay DropZone"},
        {55, "stay Dress", "stay DropZone"},
        {60, "exit Dress", "exit DropZone"},
        {0, "enter Dress", "enter DropZone"},
        {-200, "exit Dress", "exit DropZone"},
        {-200, "", ""},
    };
    Runway runway;
    // At -60 the gown covers -70 to -50 and merely touches the zone, so nothing is heard; at -55
    // it covers -65 to -45 and enters. The jump from 0 to -200 is a plain exit, and the repeated
    // -200 checks that the exit is not sent again.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + " at x " + std::to_string(frames[i].x));
        runway.moveGown(frames[i].x);
        runway.step();
        EXPECT_EQ(runway.zoneLog().take(), frames[i].zoneHears);
        EXPECT_EQ(runway.gownLog().take(), frames[i].gownHears);
    }
}

struct TriggerSides {
    bool zoneTrigger, gownTrigger;
    std::string heard;
};

// One trigger on either side is enough, and the zone hears the message even when the gown is the
// trigger. Two solid boxes stay silent.
const TriggerSides kTriggerSides[] = {
    {true, false, "enter Dress"}, {false, true, "enter Dress"}, {true, true, "enter Dress"}, {false, false, ""}
};

class PhysicsTriggers : public ::testing::TestWithParam<TriggerSides> {};

TEST_P(PhysicsTriggers, OverlapsCountOnlyWhenOneSideIsATrigger) {
    const TriggerSides& c = GetParam();
    SCOPED_TRACE(std::string("zone trigger ") + (c.zoneTrigger ? "on" : "off") + ", gown trigger " +
                 (c.gownTrigger ? "on" : "off"));
    Runway runway(c.zoneTrigger, c.gownTrigger);
    runway.moveGown(0);
    runway.step();
    EXPECT_EQ(runway.zoneLog().take(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsTriggers, ::testing::ValuesIn(kTriggerSides));

struct Leaving {
    std::string how;
    std::function<void(Runway&)> leave;
    // False where the gown is destroyed: its log goes with it and must not be read afterwards.
    bool gownRemains;
};

const Leaving kLeavings[] = {
    {"deactivated", [](Runway& r) { r.gown->setActive(false); }, true},
    {"rack deactivated", [](Runway& r) { r.rack->setActive(false); }, true},
    {"collider disabled", [](Runway& r) { r.gown->getComponent<BoxCollider2D>()->setEnabled(false); }, true},
    {"destroyed", [](Runway& r) { r.gown->destroy(); }, false},
    {"rack destroyed", [](Runway& r) { r.rack->destroy(); }, false},
};

class PhysicsLeaving : public ::testing::TestWithParam<Leaving> {};

TEST_P(PhysicsLeaving, GownLeavingTheGameInsideTheZoneIsAnExitForTheZoneOnly) {
    const Leaving& c = GetParam();
    SCOPED_TRACE(c.how);
    Runway runway;
    runway.moveGown(0);
    runway.step();
    ASSERT_EQ(runway.zoneLog().take(), "enter Dress");
    // The reference is taken before the gown leaves and stays usable just in the cases where the
    // gown remains.
    TriggerLog& gownLog = runway.gownLog();
    gownLog.take();

    c.leave(runway);
    // One step must be enough for the exit, even for destroy, which takes effect at the end of
    // that frame.
    runway.step();
    EXPECT_EQ(runway.zoneLog().take(), "exit Dress");
    if (c.gownRemains) {
        EXPECT_EQ(gownLog.take(), "");
    }
    runway.step();
    EXPECT_EQ(runway.zoneLog().take(), "") << "exit is reported once";
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsLeaving, ::testing::ValuesIn(kLeavings));

TEST(PhysicsTest, ReactivatedGownEntersAgain) {
    Runway runway;
    runway.moveGown(0);
    runway.step();
    runway.gown->setActive(false);
    runway.step();
    // Both logs are emptied of the first enter and the exit, so the checks below see nothing but
    // the return.
    runway.zoneLog().take();
    runway.gownLog().take();

    runway.gown->setActive(true);
    runway.step();

    // Enter rather than stay shows that the pair was forgotten while the gown was off.
    EXPECT_EQ(runway.zoneLog().take(), "enter Dress");
    EXPECT_EQ(runway.gownLog().take(), "enter DropZone");
}

TEST(PhysicsTest, ReorderingTheSceneKeepsAContactGoing) {
    Runway runway;
    runway.moveGown(0);
    runway.step();
    runway.zoneLog().take();

    // Moving the rack to the front changes the order in which objects are met. A contact tied to
    // that order would be taken for a new one and give an exit and an enter.
    runway.rack->setSiblingIndex(0);
    runway.step();

    EXPECT_EQ(runway.zoneLog().take(), "stay Dress");
}

TEST(PhysicsTest, MovingFromOneZoneToTheNextLeavesBeforeArriving) {
    Runway runway;
    runway.moveGown(0);
    runway.step();
    runway.gownLog().take();

    // At 300 the gown covers 290 to 310, inside the mirror and out of the zone, so both changes
    // fall in one step and their order can be checked.
    runway.moveGown(300);
    runway.step();

    EXPECT_EQ(runway.gownLog().take(), "exit DropZone, enter Mirror");
}

TEST(PhysicsTest, KeptGownHearsTheOldScenesZonesGoWithIt) {
    Runway runway;
    runway.engine.scenes().add("Backstage", [](engine::Scene&) {});
    // The rack is kept because it is the root above the gown; the gown comes along as its child.
    runway.engine.keepAcrossScenes(*runway.rack);
    runway.moveGown(0);
    runway.step();
    ASSERT_EQ(runway.gownLog().take(), "enter DropZone") << "kept objects meet the active scene's";

    runway.engine.scenes().load("Backstage");
    runway.step();
    // The load waits for the end of the frame, so the old zone is still there for this step's
    // stay. Its removal then sends the exit within the same tick, leaving the next step silent.
    EXPECT_EQ(runway.gownLog().take(), "stay DropZone, exit DropZone");
    runway.step();
    EXPECT_EQ(runway.gownLog().take(), "");
}

struct StepRate {
    float timeScale;
    int steps;
};

class PhysicsStepRate : public ::testing::TestWithParam<StepRate> {};

TEST_P(PhysicsStepRate, PhysicsStepsAtFiftyHertzOfScaledTime) {
    const StepRate& c = GetParam();
    Runway runway;
    runway.moveGown(0);
    TriggerLog& log = runway.zoneLog();
    // The constructor has already run one fixed step, which would otherwise be counted.
    log.fixedSteps = log.messages = 0;
    runway.engine.time().timeScale = c.timeScale;

    // Sixty frames of 1/60 make one second. At fifty steps a second that gives 50 at full speed,
    // 25 at half speed and none when time stands still.
    for (int frame = 0; frame < 60; ++frame) runway.engine.tick(1.f / 60);

    EXPECT_EQ(log.fixedSteps, c.steps);
    // The gown was moved without a step, so its enter falls inside the count: 1 enter and 49 stays
    // make 50.
    EXPECT_EQ(log.messages, c.steps) << "one enter, then a stay each step";
}

INSTANTIATE_TEST_SUITE_P(
    TimeScales, PhysicsStepRate, ::testing::Values(StepRate{1, 50}, StepRate{0.5f, 25}, StepRate{0, 0}),
    [](const auto& info) { return "Scale" + std::to_string(static_cast<int>(info.param.timeScale * 100)); });

struct BoxCase {
    std::string what;
    engine::Vec3 parentPosition;
    float parentRotation;
    engine::Vec3 parentScale;
    engine::Vec3 childPosition;
    float childRotation;
    engine::Vec2 offset, size;
    engine::Box2 expected;
};

// Half the diagonal of a 10 x 10 box.
const float kHalfDiagonal = 5 * std::sqrt(2.f);

// For "moved and offset" the centre x is 100 + 10 + 5 = 115, so a width of 10 gives 110 to 120.
// Under the scaled parent the centre is 10 x 2 = 20 and the half sizes 10 and 30. A quarter turn
// takes (10, 0) to (0, 10) and swaps the half sizes to 10 and 5.
const BoxCase kBoxCases[] = {
    {"plain", {}, 0, {1, 1, 1}, {}, 0, {}, {10, 20}, {{-5, -10}, {5, 10}}},
    {"moved and offset", {100, 50, 0}, 0, {1, 1, 1}, {10, 0, 0}, 0, {5, 0}, {10, 20}, {{110, 40}, {120, 60}}},
    {"parent scaled", {}, 0, {2, 3, 1}, {10, 0, 0}, 0, {}, {10, 20}, {{10, -30}, {30, 30}}},
    {"parent turned a quarter", {}, 90, {1, 1, 1}, {10, 0, 0}, 0, {}, {10, 20}, {{-10, 5}, {10, 15}}},
    {"turned an eighth", {}, 0, {1, 1, 1}, {}, 45, {}, {10, 10},
     {{-kHalfDiagonal, -kHalfDiagonal}, {kHalfDiagonal, kHalfDiagonal}}},
};

class PhysicsBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PhysicsBoxes, WorldBoxFollowsTheHierarchysTransform) {
    const BoxCase& c = GetParam();
    SCOPED_TRACE(c.what);
    engine::Engine engine;
    // The scene is made directly and never ticked, so worldBox has to work from the transforms as
    // they stand, without a physics step.
    engine::Scene scene("Boxes", 0, engine);
    GameObject& parent = scene.createObject("Parent");
    parent.localPosition = c.parentPosition;
    parent.localRotation = c.parentRotation;
    parent.localScale = c.parentScale;
    GameObject& child = parent.addChild("Child");
    child.localPosition = c.childPosition;
    child.localRotation = c.childRotation;
    auto& box = child.addComponent<BoxCollider2D>();
    box.offset = c.offset;
    box.size = c.size;

    const engine::Box2 world = box.worldBox();

    // The tolerance absorbs rounding from the rotations.
    EXPECT_NEAR(world.min.x, c.expected.min.x, 1e-3f);
    EXPECT_NEAR(world.min.y, c.expected.min.y, 1e-3f);
    EXPECT_NEAR(world.max.x, c.expected.max.x, 1e-3f);
    EXPECT_NEAR(world.max.y, c.expected.max.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsBoxes, ::testing::ValuesIn(kBoxCases));

} // namespace
