// Every row of the studios' lock table, as a player meets it: each item of a run is locked with
// its own price or videos, and paying the first one opens it and only it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/Graphic.h"
#include "progression/DestroyableRewardedAdCaller_CB.h"
#include "scenes/LockTable.h"
#include "studio/WardrobeFixture.h"

namespace studio_test {
namespace {

// The category whose strip holds each locked button row.
int categoryOf(std::string_view button) {
    // Pairs a button row's name with the number MainSelectionButton takes to open its strip. A new
    // button name in the lock table needs an entry here too.
    constexpr std::pair<std::string_view, int> kStrips[] = {
        {"longDressBtns", 0}, {"shortdresbtn", 1}, {"ShoesBtn", 3},   {"BangelBtn", 6},    {"BagsBtn", 7},
        {"BgBtn", 8},         {"HairBtn", 17},     {"EaringBtn", 21}, {"NacklaceBtn", 22}, {"SideItemBtn", 23},
    };
    for (auto [name, category] : kStrips)
        if (name == button) return category;
    // An unknown name marks the test as failed but does not stop it; the 0 merely lets it run on.
    ADD_FAILURE() << "no strip for " << button;
    return 0;
}

class LockTableRows : public WardrobeTest, public ::testing::WithParamInterface<lock_table::LockRun> {
protected:
    // The same string names the lock object in the scene and the preference that records its
    // payment, for example key "Abc" and item 3 give "Abc3".
    std::string lockName(int n) const { return std::string(GetParam().key) + std::to_string(n); }
    bool tappable(const std::string& name) { return object(name).getComponent<engine::Button>()->interactable; }
    void openStrip() {
        studio().MainSelectionButton(categoryOf(GetParam().button));
        settle();
    }
};

TEST_P(LockTableRows, EachItemIsLockedAndPayingTheFirstOpensItAlone) {
    const lock_table::LockRun& run = GetParam();
    // Inclusive: a run starting at 2 with 3 items ends at 4.
    const int last = run.first + run.count - 1;
    // Exactly the first item's price, so a correct purchase leaves 0. A run opened by videos
    // starts at 0 and must stay there.
    engine.prefs().setInt("TotalCoins", run.price);
    dressUp();
    openStrip();
    for (int n = run.first; n <= last; ++n) {
        SCOPED_TRACE(lockName(n));
        ASSERT_NE(engine.find(lockName(n)), nullptr) << "every item of the run has its lock";
        EXPECT_FALSE(tappable(nth(run.button, n)));
        if (run.price > 0) {
            // Prices rise evenly along the run: with price 500 and step 100, the third item shows
            // 700.
            EXPECT_EQ(object(lockName(n)).getComponentInChildren<engine::Text>(true)->text,
                      std::to_string(run.price + run.step * (n - run.first)));
        }
    }

    tap(lockName(run.first));
    if (run.price > 0) {
        tap("BuyBtn");
    } else {
        auto& video = *object(lockName(run.first)).getComponent<DestroyableRewardedAdCaller_CB>();
        // Reports each watched video straight to the lock, so no ad has to play.
        for (int watched = 0; watched < run.videos; ++watched) video.VideoWatches();
    }
    advance(2);
    EXPECT_EQ(engine.prefs().getInt(lockName(run.first)), run.price > 0 ? 1 : run.videos) << "bought, or every video counted";
    EXPECT_EQ(engine.prefs().getInt("TotalCoins"), 0) << "a coin lock takes its price, a video none";
    openStrip();
    EXPECT_EQ(engine.find(lockName(run.first)), nullptr);
    EXPECT_TRUE(tappable(nth(run.button, run.first)));
    // A run of one item has no neighbour to check.
    if (run.count > 1) {
        EXPECT_NE(engine.find(lockName(run.first + 1)), nullptr) << "the next item stays locked";
    }
}

// Makes one test per table row, named after its key, so keys must be unique and hold only
// characters GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Rows, LockTableRows, ::testing::ValuesIn(lock_table::kItemLocks),
                         [](const auto& info) { return std::string(info.param.key); });

} // namespace
} // namespace studio_test
