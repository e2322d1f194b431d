/*
 * Ties the game-wide state to the lifetime of a GameSession object. While one exists,
 * GameSession::current() and GameManager::instance() lead to it and its record; once it is
 * destroyed, nothing carries over and current() throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameSession.h"

namespace {

// Whatever one game left, the next starts as at launch.
TEST(GameSession, ANewGameStartsFromTheLaunchValues) {
    {
        // Lives only to the end of the inner block, so it is gone before the next session is made.
        // Its parts are all moved off their launch values first.
        GameSession played;
        played.record.ScenetoLoad = "EventSelection";
        played.record.FreeMode = false;
        played.hub.EventNo = 4;
        played.studio.ForLoop = 3;
        played.studio.Pen_Width = 2;
        played.studio.isLips = true;
        played.coins.isCoins = true;
        played.coins.CurrentId = 5;
        played.ads.PersonlizedAds = true;
        played.crossPromotion._updatesChecked = true;
        played.crossPromotion.num = 2;
    }
    GameSession next;
    EXPECT_EQ(&GameSession::current(), &next);
    EXPECT_EQ(&GameManager::instance(), &next.record);
    EXPECT_EQ(next.record.ScenetoLoad, "MainMenuTovel");
    EXPECT_TRUE(next.record.FreeMode);
    EXPECT_EQ(next.hub.EventNo, 0);
    EXPECT_EQ(next.studio.ForLoop, 0);
    // Not all launch values are zero or false: the pen starts at width 8, in red, with isColor
    // set.
    EXPECT_EQ(next.studio.Pen_Width, 8);
    EXPECT_EQ(next.studio.Pen_Colour, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(next.studio.isColor);
    EXPECT_FALSE(next.studio.isLips);
    EXPECT_FALSE(next.coins.isCoins);
    EXPECT_EQ(next.coins.CurrentId, 0);
    EXPECT_FALSE(next.ads.PersonlizedAds);
    EXPECT_FALSE(next.crossPromotion._updatesChecked);
    EXPECT_EQ(next.crossPromotion.num, 0);
}

// Reaching the session with no game running is a fault of the caller, never a silent default.
TEST(GameSession, NoneOutsideAGame) {
    { GameSession ended; }
    // A session has just ended, so this shows that its end clears the current one, not merely that
    // none was ever set.
    EXPECT_THROW(GameSession::current(), std::logic_error);
}

} // namespace
