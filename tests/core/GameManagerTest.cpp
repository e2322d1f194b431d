/*
 * Pins down the values a new game's record starts with, and the access to its fields by name, with
 * values passed as text. Both tests create a GameSession first, because the record that
 * GameManager::instance() returns is a member of it.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSession.h"
#include "menus/MainSelectionTovel.h"

namespace {

TEST(GameManager, OneRecordWithTheLaunchDefaults) {
    GameSession session;
    GameManager& record = GameManager::instance();
    // The same object, not a copy: what is written through instance() is seen through the session
    // and the other way round.
    EXPECT_EQ(&record, &session.record);
    EXPECT_EQ(record.ScenetoLoad, "MainMenuTovel");
    EXPECT_TRUE(record.FreeMode);
    EXPECT_TRUE(record.SoundOn);
    EXPECT_FALSE(record.PopOnHandler);
    EXPECT_FALSE(record.isLockedClicked);
    EXPECT_FALSE(record.SubmitIsTrue);
    EXPECT_FALSE(record.DescriptionBool);
    EXPECT_FALSE(record.isAfterHairs);
    EXPECT_EQ(record.WhichGamePlay, 0);
    EXPECT_EQ(record.PhotoNo, 1);
    EXPECT_EQ(record.Scoring, 0);
    EXPECT_EQ(record.lahngaNo, 0);
    // The extra parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    EXPECT_EQ(record.is_old_position, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(MainSelectionTovel::EventNo(), 0);
}

TEST(GameManager, EveryFieldIsReachableByNameForScripts) {
    GameSession session;
    auto table = GameManager::fieldTable();
    GameManager& record = GameManager::instance();
    for (const char* name : {"ScenetoLoad", "FreeMode", "WhichGamePlay", "SoundOn", "PopOnHandler", "RightCounter",
                             "LeftCounter", "SelectedState", "isLockedClicked", "Scoring", "SubmitIsTrue",
                             "DescriptionBool", "PhotoNo", "isAfterHairs", "is_old_position", "BagNo", "lahngaNo",
                             "suitNo", "shoesNo", "BangelNo", "BgNo", "skinNo", "blushNo", "lanzNo", "lipsNo",
                             "hairNo", "EaringNo", "EyeShadeNo", "nacklaceNo", "eyeBrowNo", "eyelashesNo",
                             "eyeLinerNo", "sideitemNo", "maskno", "sideitem2No"})
        EXPECT_NE(engine::findField(&table, name), nullptr) << name;

    // Setting goes through text and reports success: "-1" is stored and reads back as the same
    // text, while "two" is no number and is refused.
    auto* slot = engine::findField(&table, "hairNo");
    int saved = record.hairNo;
    ASSERT_TRUE(slot->set(&record, "-1"));
    EXPECT_EQ(record.hairNo, -1);
    EXPECT_EQ(slot->get(&record), "-1");
    EXPECT_FALSE(slot->set(&record, "two"));
    record.hairNo = saved;

    auto* position = engine::findField(&table, "is_old_position");
    // A vector is written as three numbers with spaces between them.
    ASSERT_TRUE(position->set(&record, "1.5 -2 0"));
    EXPECT_EQ(record.is_old_position, (engine::Vec3{1.5f, -2, 0}));
    record.is_old_position = {};
}

} // namespace
