/*
 * Checks how locked wardrobe items are previewed, bought with coins or opened by watching videos.
 * A test opens the dress strip, taps a lock, answers the offer and then compares four things: the
 * saved preferences, the lock object, the item's own button and the outfit record. A lock's
 * progress is saved under its object name, which lets it last from one visit to the next and makes
 * locks of the same name share it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/Resources.h"
#include "progression/DestroyableRewardedAdCaller_CB.h"
#include "progression/LevelLockTovel.h"
#include "studio/WardrobeFixture.h"
#include "support/TestScene.h"

namespace studio_test {
namespace {

// Locks from the studios' lock table: a 100-coin lock on long dress 10 and a three-video lock on
// long dress 18, both in the long-dress strip (category 0).
constexpr const char* kCoinLock = "LongDressLock10";
// Both names serve twice, to find the lock object in the scene and as the preference key that
// holds its state.
constexpr const char* kVideoLock = "LongDressVideo18";

class ItemLock : public WardrobeTest {
protected:
    // Starts a visit to the long-dress strip, with a frame for it to settle. Calling it again in a
    // test stands for a later visit, with the saved keys carried over.
    void openDresses() {
        dressUp();
        studio().MainSelectionButton(0);
        frames(1);
    }
    engine::PrefStore& prefs() { return engine.prefs(); }
    bool exists(std::string_view name) { return engine.find(name) != nullptr; }
    // Asks the item's own button, not the lock. Button indexes start at 0 and item numbers at 1,
    // so item 10 is longDressBtns[9].
    bool tappable(std::string_view name) { return object(name).getComponent<engine::Button>()->interactable; }
    std::string text(std::string_view name) { return object(name).getComponentInChildren<engine::Text>(true)->text; }
    DestroyableRewardedAdCaller_CB& videoLock() { return *object(kVideoLock).getComponent<DestroyableRewardedAdCaller_CB>(); }
};

// A preview changes the picture but not the record: the doll shows dress 10 while lahngaNo stays
// at -1, its value when no dress has been chosen.
TEST_F(ItemLock, ATapPreviewsTheItemAndOffersItForItsPrice) {
    openDresses();
    EXPECT_FALSE(tappable("longDressBtns[9]"));
    EXPECT_EQ(text(kCoinLock), "100");
    tap(kCoinLock);
    EXPECT_TRUE(shown("ItemsUnlockPanleOnCoins"));
    EXPECT_EQ(text("ItemsUnlockPanleOnCoins/Label"), "Unlock for 100 coins");
    EXPECT_TRUE(record().isLockedClicked);
    EXPECT_EQ(picture("LongDress"), resource("LongDress/10"));
    EXPECT_EQ(record().lahngaNo, -1) << "a preview records nothing";
}

TEST_F(ItemLock, BuyingNeedsTheWholePriceAndAnExactBalanceLeavesNothing) {
    struct Case {
        int balance;
        bool bought;
        int left;
    } cases[] = {{99, false, 99}, {100, true, 0}, {125, true, 25}};
    // One coin short, the exact price, and 25 to spare.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // The cases share one store, so the lock is shut again by hand; otherwise the purchase at
        // 100 would leave it open for the case at 125.
        prefs().setInt(kCoinLock, 0);
        prefs().setInt("TotalCoins", c.balance);
        // Vibrations add up over the whole test, so a refusal is recognised by a rise above this
        // count.
        const int buzzes = vibrations();
        openDresses();
        tap(kCoinLock);
        tap("BuyBtn");
        seconds(0.2);
        EXPECT_EQ(prefs().getInt("TotalCoins"), c.left);
        EXPECT_EQ(prefs().getInt(kCoinLock), c.bought ? 1 : 0);
        EXPECT_EQ(exists(kCoinLock), !c.bought);
        EXPECT_EQ(tappable("longDressBtns[9]"), c.bought);
        EXPECT_EQ(shown("NeedMoreCoinsPanel"), !c.bought);
        if (!c.bought) {
            EXPECT_GT(vibrations(), buzzes);
        }
        EXPECT_EQ(record().lahngaNo, c.bought ? 10 : -1) << "a bought item is worn";
        // Says something only about a purchase, which must close the offer; after a refusal it
        // passes either way.
        EXPECT_FALSE(shown("ItemsUnlockPanleOnCoins") && c.bought);
        EXPECT_EQ(shown("PanelReward"), c.bought) << "the unlocked notice";
        // The notice is up 0.2 s after the purchase and has to be gone by 1.7 s.
        seconds(1.5);
        EXPECT_FALSE(shown("PanelReward"));
    }
}

TEST_F(ItemLock, ClosingTheOfferPutsBackTheDressWornBefore) {
    openDresses();
    // Puts on dress 1, so that closing the offer has something to go back to from the preview of
    // dress 10.
    tap("longDressBtns[0]");
    tap(kCoinLock);
    ASSERT_EQ(picture("LongDress"), resource("LongDress/10"));
    tap("ItemsUnlockPanleOnCoins/crossbtn");
    EXPECT_EQ(picture("LongDress"), resource("LongDress/1"));
    EXPECT_EQ(record().lahngaNo, 1);
    EXPECT_FALSE(shown("ItemsUnlockPanleOnCoins"));
    EXPECT_FALSE(record().isLockedClicked);
}

TEST_F(ItemLock, ABoughtItemIsOpenOnTheNextVisitAndNotPutOn) {
    // The keys are set before the strip opens, as a purchase on an earlier visit would have left
    // them. A stored 1 is enough for this short-dress video lock, whereas the three-video lock in
    // the next test is still shut at 2.
    prefs().setInt(kCoinLock, 1);
    prefs().setInt("ShortDressVideo20", 1);
    openDresses();
    EXPECT_FALSE(exists(kCoinLock));
    EXPECT_TRUE(tappable("longDressBtns[9]"));
    studio().MainSelectionButton(1);
    frames(2);
    EXPECT_FALSE(exists("ShortDressVideo20"));
    EXPECT_TRUE(tappable("shortdresbtn[19]"));
    // Unlike a purchase made on the spot, finding an item already open must not dress the doll in
    // it.
    EXPECT_EQ(record().suitNo, -1);
    EXPECT_EQ(record().lahngaNo, -1);
}

TEST_F(ItemLock, AThreeVideoLockCountsEachVideoKeepsTheCountAcrossVisitsAndOpensOnTheThird) {
    openDresses();
    EXPECT_EQ(text(kVideoLock), "0/3");
    tap(kVideoLock);
    EXPECT_TRUE(shown("ItemsUnlockPanleOnVedioBtn"));
    // Calls the handler directly, so no video has to play; each call counts as one watched.
    videoLock().VideoWatches();
    EXPECT_EQ(text(kVideoLock), "1/3");
    videoLock().VideoWatches();
    EXPECT_EQ(text(kVideoLock), "2/3");
    EXPECT_EQ(prefs().getInt(kVideoLock), 2);
    EXPECT_FALSE(tappable("longDressBtns[17]"));

    // A second visit with two videos watched: the label must come from the saved count, and the
    // item must still be shut.
    openDresses();
    EXPECT_EQ(text(kVideoLock), "2/3");
    EXPECT_FALSE(tappable("longDressBtns[17]"));
    tap(kVideoLock);
    videoLock().VideoWatches();
    frames(1);
    EXPECT_FALSE(exists(kVideoLock));
    EXPECT_TRUE(tappable("longDressBtns[17]"));
    EXPECT_EQ(record().lahngaNo, 18) << "the watched item is worn";
    EXPECT_FALSE(shown("ItemsUnlockPanleOnVedioBtn"));
}

// A failed video must not count: the saved number stays at 0 and the lock remains in place.
TEST_F(ItemLock, AFailedVideoSaysSoAndLeavesTheItemLocked) {
    openDresses();
    tap(kVideoLock);
    videoLock().RewardedVideoFailed();
    EXPECT_EQ(engine.device().toasts.back(), "Rewarded Video Ad Failed");
    EXPECT_TRUE(exists(kVideoLock));
    EXPECT_EQ(prefs().getInt(kVideoLock), 0);
}

// Two locks of one name share the key, so paying at one opens both.
TEST(LockKeys, TwoLocksWithOneNameOpenTogether) {
    engine::Engine engine;
    // Exactly one payment at the price a lock has when none is set, so the balance of 0 below fits
    // a single charge for both locks.
    engine.prefs().setInt("TotalCoins", 100);
    std::vector<LevelLockTovel*> locks;
    std::vector<engine::Button*> items;
    testing_support::openScene(engine, [&](engine::Scene& scene) {
        for (const char* name : {"ItemA", "ItemB"}) {
            auto& item = scene.createObject(name);
            items.push_back(&item.addComponent<engine::Button>());
            locks.push_back(&item.addChild("Twin").addComponent<LevelLockTovel>());
        }
    });
    // The locks get two frames to shut their items before the test relies on it.
    testing_support::runFrames(engine, 2);
    for (auto* item : items) ASSERT_FALSE(item->interactable);
    locks[0]->OnClick_Lock1();
    testing_support::runSeconds(engine, 0.2);
    EXPECT_EQ(engine.prefs().getInt("TotalCoins"), 0);
    EXPECT_EQ(engine.find("Twin"), nullptr);
    for (auto* item : items) EXPECT_TRUE(item->interactable);
}

} // namespace
} // namespace studio_test
