#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "support/CommitLogStore.h"
#include "support/TestScene.h"

namespace {

using testing_support::CommitLogStore;

// Writes what it is told in each update.
class Writer final : public engine::Behaviour<Writer> {
public:
    static constexpr std::string_view kTypeName = "Writer";
    std::function<void(engine::PrefStore&)> writes;
    void update() override {
        if (writes) writes(engine().prefs());
    }
};

struct FrameSaves : ::testing::Test {
    FrameSaves() {
        testing_support::openScene(engine, [this](engine::Scene& scene) { writer = &scene.createObject("W").addComponent<Writer>(); });
        engine.setDrawHook([this] { savesSeenAtDraw = store.commits.size(); });
    }
    CommitLogStore store;
    engine::Engine engine{engine::Services{.prefs = &store}};
    Writer* writer = nullptr;
    std::size_t savesSeenAtDraw = 0;
};

// A frame's writes, batches among them, are one save made before the frame is drawn: at most one
// sync a frame, and nothing shown that the disk does not hold.
TEST_F(FrameSaves, AFramesWritesAreOneSaveMadeBeforeItIsDrawn) {
    writer->writes = [](engine::PrefStore& prefs) {
        prefs.setInt("TotalCoins", 10);
        prefs.batch([&] {
            prefs.setInt("XpAmount", 5);
            prefs.setInt("XplevelNo", 2);
        });
        prefs.setString("name", "Mia");
    };
    testing_support::runFrames(engine, 1);
    ASSERT_EQ(store.commits.size(), 1u);
    EXPECT_EQ(store.commits[0].size(), 4u);
    EXPECT_EQ(savesSeenAtDraw, 1u);

    writer->writes = {};
    testing_support::runFrames(engine, 3);
    EXPECT_EQ(store.commits.size(), 1u) << "a frame without writes saves nothing";
}

// Outside a frame (the driver, a tool) each write is saved as it returns.
TEST_F(FrameSaves, AWriteOutsideAFrameIsSavedAtOnce) {
    engine.prefs().setInt("TotalCoins", 1);
    engine.prefs().setInt("TotalCoins", 2);
    EXPECT_EQ(store.commits.size(), 2u);
}

} // namespace
