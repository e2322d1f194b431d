#include <optional>
#include <set>
#include <string>

#include "competition/versus/VersusScreen.h"
#include "competition/DescriptionFixture.h"
#include "engine/PrefStore.h"

namespace competition_test {
namespace {

using OpponentSearch = DescriptionTest;

// The opponent is drawn again and again as the search's last step does it, and every opponent but
// the one at the stored picture number turns up. The number is compared as stored: with "PicNo" 3
// the player's own portrait (index 2) may still face her.
TEST_F(OpponentSearch, NeverPicksTheStoredPictureNumber) {
    for (std::optional<int> picNo : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{3},
                                     std::optional<int>{7}, std::optional<int>{12}}) {
        const int excluded = picNo.value_or(0); // absent counts as 0
        SCOPED_TRACE("PicNo " + (picNo ? std::to_string(*picNo) : std::string("absent")));
        if (picNo) engine.prefs().setInt("PicNo", *picNo);
        DressUpTovel& s = openCompetition();
        searchOpponent();

        std::set<int> opponents;
        std::set<engine::Sprite> backgrounds;
        for (int draw = 0; draw < 150; ++draw) {
            s.part<VersusScreen>()->iconchangcounter = 8;
            s.part<VersusScreen>()->CallIconCouroutin();
            frames(8);
            EXPECT_NE(s.part<VersusScreen>()->valurofrr, excluded);
            EXPECT_EQ(sprite("DescriptionPanel/OtherPanel/Icon"), s.part<VersusScreen>()->Icons_Array[static_cast<std::size_t>(s.part<VersusScreen>()->valurofrr)]);
            opponents.insert(s.part<VersusScreen>()->valurofrr);
            backgrounds.insert(sprite("OtherBackbgImage"));
        }

        std::set<int> expected;
        for (int r = 0; r < 8; ++r)
            if (r != excluded) expected.insert(r);
        EXPECT_EQ(opponents, expected);
        // Card backgrounds 1 to 7 come up, the first never.
        EXPECT_EQ(backgrounds, std::set<engine::Sprite>(s.part<VersusScreen>()->OtherBackbg.begin() + 1, s.part<VersusScreen>()->OtherBackbg.begin() + 8));
    }
}

TEST_F(OpponentSearch, StoppingTheStudiosRoutinesEndsAnUnfinishedSearch) {
    DressUpTovel& s = openCompetition();
    ASSERT_TRUE(runUntil([&] { return s.part<VersusScreen>()->iconchangcounter == 3; }, 5));
    engine.routines().stopAll(s);
    advance(2);
    EXPECT_EQ(s.part<VersusScreen>()->iconchangcounter, 3);
    EXPECT_FALSE(shown("Startbtn"));
    EXPECT_FALSE(shown("SceneOtherIcon"));
}

} // namespace
} // namespace competition_test
