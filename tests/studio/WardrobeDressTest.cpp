/*
 * Checks how long and short dresses displace each other, when the default dress fills in, which
 * extra parts a dress number brings, and how long dress buttons ignore taps after a choice. Tests
 * start with dressUp(), which waits for the controls, and then tap inside an opened category
 * strip. Dress numbers count from 1 and buttons from 0, so nth() turns number 5 into index 4.
 * Pictures, worn flags and recorded numbers are checked separately, because taking a dress off
 * clears the flag and hides the picture but keeps the number.
 */
#include "studio/WardrobeFixture.h"
#include "studio/wardrobe/Wardrobe.h"

namespace studio_test {
namespace {

using WardrobeDress = WardrobeTest;

// Seconds to wait before tapping a dress of the same kind again. It has to outlast the time its
// buttons stay deaf, or the tap is ignored and the old number remains.
constexpr double kPastDressLock = 0.45;

TEST_F(WardrobeDress, LongAndShortDressTakeEachOthersPlaceAndTheDefaultDressComesBackWhenNeitherIsOn) {
    DressUpTovel& s = dressUp();
    EXPECT_TRUE(shown("DefaultDress"));

    choose(1, nth("shortdresbtn", 3));
    EXPECT_TRUE(shown("suit"));
    EXPECT_FALSE(shown("DefaultDress"));
    EXPECT_TRUE(s.wardrobe().SuitCheck);
    EXPECT_EQ(record().suitNo, 3);
    EXPECT_EQ(s.wardrobe().suitNO1, 3);
    EXPECT_TRUE(lit(nth("SuitGlow", 3)));

    choose(0, nth("longDressBtns", 5));
    EXPECT_TRUE(shown("LongDress"));
    EXPECT_FALSE(shown("suit"));
    EXPECT_FALSE(shown("SuitArm"));
    EXPECT_FALSE(shown("DefaultDress"));
    EXPECT_TRUE(s.wardrobe().LahngaCheck);
    EXPECT_FALSE(s.wardrobe().SuitCheck);
    EXPECT_EQ(record().lahngaNo, 5);
    EXPECT_FALSE(lit(nth("SuitGlow", 3))) << "the short dress's highlight goes with it";
    EXPECT_TRUE(lit(nth("LahngaGlow", 5)));

    // Taking off the dress that is not worn leaves the one that is.
    s.call("DeleteSuit");
    // DeleteSuit ran while SuitCheck was already false. The default dress must stay hidden,
    // because the long dress is still worn and both would show together.
    EXPECT_TRUE(shown("LongDress"));
    EXPECT_FALSE(shown("DefaultDress"));

    // The long-dress strip is still open from the last choose(), so its remove button can be
    // tapped directly.
    tap("DeleteLahnga");
    EXPECT_FALSE(shown("LongDress"));
    EXPECT_TRUE(shown("DefaultDress"));
    EXPECT_FALSE(s.wardrobe().LahngaCheck);
    EXPECT_EQ(record().lahngaNo, 5) << "removing keeps the number";
    EXPECT_FALSE(lit(nth("LahngaGlow", 5)));
}

struct LongDressParts {
    int n;
    bool arm, scarf, back;
};

TEST_F(WardrobeDress, EachLongDressBringsItsOwnArmScarfAndBackParts) {
    // Order matters: number 3 has none of the parts and follows number 7, which has all of them,
    // so parts of the previous dress must be hidden again.
    const LongDressParts cases[] = {
        {7, true, true, true}, {3, false, false, false}, {1, true, false, true},
        {8, true, false, false}, {11, false, false, true}, {20, false, false, true},
    };
    DressUpTovel& s = dressUp();
    s.MainSelectionButton(0);
    for (const LongDressParts& c : cases) {
        SCOPED_TRACE("long dress " + std::to_string(c.n));
        seconds(kPastDressLock);
        tap(nth("longDressBtns", c.n));
        EXPECT_FALSE(shown("DefaultDress"));
        EXPECT_EQ(shown("logDresArm"), c.arm);
        EXPECT_EQ(shown("LongDressDupata"), c.scarf);
        EXPECT_EQ(shown("longDressBack"), c.back);
        // The dress picture is loaded by number and the parts are read by index: dress 7 uses
        // "LongDress/7" and entry 6 of both arrays. The part pictures are compared even in rows
        // where the part is hidden, so they are assigned either way.
        EXPECT_EQ(picture("LongDress"), resource("LongDress/" + std::to_string(c.n)));
        EXPECT_EQ(picture("longDressBack"), s.wardrobe().longDressBackAssing[c.n - 1]);
        EXPECT_EQ(picture("logDresArm"), s.wardrobe().LongDresArmPart[c.n - 1]);
    }
}

struct ShortDressParts {
    int n;
    bool arm, rightHand;
};

TEST_F(WardrobeDress, ShortDress23ShowsTheRightHandWhichStaysWhenTheDressComesOff) {
    // 23 comes twice. Number 22 must hide the hand that the first 23 showed, and the last 23
    // brings it back so that the removal below starts with it visible.
    const ShortDressParts cases[] = {{23, false, true}, {22, false, false}, {2, true, false}, {23, false, true}};
    DressUpTovel& s = dressUp();
    s.MainSelectionButton(1);
    for (const ShortDressParts& c : cases) {
        SCOPED_TRACE("short dress " + std::to_string(c.n));
        seconds(kPastDressLock);
        tap(nth("shortdresbtn", c.n));
        EXPECT_EQ(shown("SuitArm"), c.arm);
        EXPECT_EQ(shown("RightHand"), c.rightHand);
        EXPECT_EQ(picture("suit"), resource("ShortDress/" + std::to_string(c.n)));
        EXPECT_EQ(s.wardrobe().SuitNo, c.n);
    }

    tap("DeleteSuit");
    EXPECT_FALSE(shown("suit"));
    EXPECT_TRUE(shown("RightHand"));
    EXPECT_TRUE(shown("DefaultDress"));
}

TEST_F(WardrobeDress, ADressTapMakesThatKindsButtonsDeafForAMoment) {
    DressUpTovel& s = dressUp();
    choose(0, nth("longDressBtns", 2));

    // Follows the choice of number 2 with no wait, so it falls inside the deaf time and the record
    // stays at 2.
    tap(nth("longDressBtns", 4));
    EXPECT_EQ(record().lahngaNo, 2) << "a second long dress right away is ignored";

    choose(1, nth("shortdresbtn", 6));
    EXPECT_TRUE(s.wardrobe().SuitCheck) << "the other dress kind answers meanwhile";

    // The same button that was ignored above works once the wait is over, and the long dress then
    // displaces the short one chosen in between.
    seconds(kPastDressLock);
    choose(0, nth("longDressBtns", 4));
    EXPECT_EQ(record().lahngaNo, 4);
    EXPECT_FALSE(s.wardrobe().SuitCheck);
}

} // namespace
} // namespace studio_test
