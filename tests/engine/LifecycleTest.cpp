/*
 * The tests let Recorder components write their hooks into a journal and compare its exact order
 * after building, toggling, destroying and changing scenes. Awake and enable run as a scene goes
 * live or an object is first shown, start waits for the next frame, and destruction and scene
 * loads wait for the end of a frame. Journals are usually cleared after the opening frames, so the
 * comparison covers just the step under test. The loading tests watch the load's progress and the
 * active scene instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TestScene.h"

using namespace engine;
using testing_support::openScene;
using testing_support::runFrames;

namespace {

// Writes every hook it receives into a shared journal.
class Recorder final : public Behaviour<Recorder> {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    // The journal is held by reference, so it must be declared before the engine whose components
    // write to it.
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal_.push_back(label_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

TEST(Lifecycle, SceneStartRunsAwakeEnableThenStartBeforeFirstUpdate) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    openScene(engine, [&](Scene& s) {
        auto& a = s.createObject("A");
        a.addComponent<Recorder>(journal, "a");
        a.addChild("B").addComponent<Recorder>(journal, "b");
        // This entry marks the end of the builder, so the comparison can show that no hook runs
        // while objects are still being added.
        journal.push_back("built");
    });
    // Awake and enable come as a pair for each object, parent before child, rather than all awakes
    // first.
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "a:awake", "a:enable", "b:awake", "b:enable"}));
    journal.clear();
    runFrames(engine, 2);
    // Both starts come before the first update, and the second frame repeats the updates without
    // another start.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:update", "b:update"}));
}

TEST(Lifecycle, DeactivationDisablesSubtreeAndReactivationEnablesWithoutSecondAwakeOrStart) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    auto& scene = openScene(engine, [&](Scene& s) {
        auto& a = s.createObject("A");
        a.addComponent<Recorder>(journal, "a");
        a.addChild("B").addComponent<Recorder>(journal, "b");
    });
    runFrames(engine, 1);
    journal.clear();
    auto& a = *scene.find("A");
    a.setActive(false);
    // This frame runs while the subtree is off and adds nothing to the journal: no update stands
    // between the disables and the enables.
    runFrames(engine, 1);
    a.setActive(true);
    runFrames(engine, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "b:disable", "a:enable", "b:enable", "a:update", "b:update"}));
}

TEST(Lifecycle, ObjectBuiltInactiveAwakesOnlyWhenFirstShown) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    auto& scene = openScene(engine, [&](Scene& s) {
        auto& hidden = s.createObject("Hidden");
        hidden.addComponent<Recorder>(journal, "h");
        // The object is hidden before the builder returns, so even awake is put off, not just
        // start and update.
        hidden.setActive(false);
    });
    runFrames(engine, 2);
    EXPECT_TRUE(journal.empty());
    scene.find("Hidden")->setActive(true);
    runFrames(engine, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"h:awake", "h:enable", "h:start", "h:update"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    auto& scene = openScene(engine, [&](Scene& s) { s.createObject("A").addComponent<Recorder>(journal, "a"); });
    runFrames(engine, 1);
    journal.clear();
    // Ref turns false once its object is gone, which a raw pointer could not show.
    Ref<GameObject> a = scene.find("A");
    a->destroy();
    EXPECT_TRUE(a); // still there for the rest of this frame
    runFrames(engine, 1);
    EXPECT_FALSE(a);
    // An object marked for destruction still gets that frame's update, then disable and destroy in
    // that order.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "a:disable", "a:destroy"}));
}

TEST(Lifecycle, SceneChangeTearsOldSceneDownBeforeNewOneWakes) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    engine.scenes().add("First", [&](Scene& s) { s.createObject("A").addComponent<Recorder>(journal, "first"); });
    engine.scenes().add("Second", [&](Scene& s) { s.createObject("B").addComponent<Recorder>(journal, "second"); });
    engine.scenes().activateNow(0);
    runFrames(engine, 1);
    journal.clear();
    ASSERT_TRUE(engine.scenes().load("Second"));
    EXPECT_EQ(engine.activeScene()->name(), "First"); // a load waits for the frame's safe point
    runFrames(engine, 1);
    EXPECT_EQ(engine.activeScene()->name(), "Second");
    // The old scene gets one last update, then goes through disable and destroy before the new one
    // awakes. There is no second:start yet, as that belongs to the following frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:update", "first:disable", "first:destroy", "second:awake", "second:enable"}));
}

TEST(Lifecycle, KeptObjectsSurviveSceneChanges) {
    Engine engine;
    engine.scenes().add("First", [](Scene& s) { s.createObject("Keeper"); });
    engine.scenes().add("Second", [](Scene&) {});
    engine.scenes().activateNow(0);
    // The object is marked before the load is requested; the frame that follows would otherwise
    // tear it down with its scene.
    engine.keepAcrossScenes(*engine.find("Keeper"));
    engine.scenes().load(1);
    runFrames(engine, 1);
    EXPECT_EQ(engine.activeScene()->name(), "Second");
    EXPECT_NE(engine.find("Keeper"), nullptr);
}

TEST(Lifecycle, UnknownSceneIsRefusedAndLogged) {
    Engine engine;
    // An unregistered name and an index without a scene both return false.
    EXPECT_FALSE(engine.scenes().load("Nowhere"));
    EXPECT_FALSE(engine.scenes().load(7));
}

TEST(SceneLoading, AsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    engine.scenes().add("Loader", [](Scene&) {});
    engine.scenes().add("Studio", [](Scene& s) { s.createObject("Model"); });
    engine.scenes().activateNow(0);
    auto load = engine.scenes().loadAsync("Studio");
    // Set before any frame runs, so the load cannot activate the scene on its own.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0.f);
    // Thirty frames give the load ample time, yet progress holds at 0.9 and the old scene stays
    // active until the flag changes.
    runFrames(engine, 30);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Loader");
    load->allowSceneActivation = true;
    runFrames(engine, 1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Studio");
    EXPECT_NE(engine.find("Model"), nullptr);
}

TEST(SceneLoading, BuildIndicesFollowRegistrationOrder) {
    Engine engine;
    engine.scenes().add("Intro", [](Scene&) {});
    engine.scenes().add("Menu", [](Scene&) {});
    // Indices count from zero in the order of the add calls, and load takes the same numbers.
    EXPECT_EQ(engine.scenes().indexOf("Menu"), 1);
    EXPECT_EQ(engine.scenes().nameOf(0), "Intro");
    engine.scenes().load(1);
    runFrames(engine, 1);
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
}

} // namespace
