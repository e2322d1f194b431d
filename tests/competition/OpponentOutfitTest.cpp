/*
 * Dresses the opponent many times over and checks which pictures she ends up wearing. The
 * wardrobe's tables are swapped for small ones of known textures, so a sprite found on one of her
 * parts can be traced back to its place in a table. Collecting those places over many dressings
 * shows both what can be drawn and what is held back. The last test empties the tables instead and
 * expects her pictures to stay as they were.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "competition/versus/VersusScreen.h"
#include "competition/DescriptionFixture.h"
#include "engine/Texture.h"
#include "studio/wardrobe/Wardrobe.h"

namespace competition_test {
namespace {

using D = DressUpTovel;
using engine::Sprite;

// Each entry is a texture of its own, so entries can be told apart by identity although they are
// all the same size.
std::vector<Sprite> table(int size) {
    std::vector<Sprite> pictures;
    for (int i = 0; i < size; ++i) pictures.push_back(std::make_shared<engine::Texture>(2, 2));
    return pictures;
}

// Gives -1 for a picture that is not in the table; callers that add one to get a number from one
// see 0 instead.
int indexIn(const std::vector<Sprite>& pictures, const Sprite& picture) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] == picture) return static_cast<int>(i);
    return -1;
}

// A wardrobe table the opponent draws from, the part she wears it on, and whether its last entry
// is kept from her.
struct Row {
    // A pointer to member, so the constant rows can name a table before any studio exists and be
    // applied to whichever one a test opens.
    std::vector<Sprite> Wardrobe::*pictures;
    const char* part;
    bool lastSpared;
};
const Row kRows[] = {
    {&Wardrobe::ShoesAssign, "OtherShoes", true},         {&Wardrobe::EaringAssign, "OtherEaring", true},
    {&Wardrobe::BangelsAssign, "OtherBangles", true},     {&Wardrobe::BlushAssign, "OtherBlushOn", true},
    {&Wardrobe::EyeshadeAssign, "OtherEyeShade", true},   {&Wardrobe::LipsAssign, "OtherLips", true},
    {&Wardrobe::BagsAssign, "OtherBag", false},           {&Wardrobe::SideItemsAssign, "OtherSideItem", false},
    {&Wardrobe::NacklaceAssing, "OtherNacklace", false},  {&Wardrobe::MaskAssign, "OtherMask", false},
};

class OpponentOutfit : public DescriptionTest {
protected:
    // The competition studio with wardrobe tables of known pictures.
    DressUpTovel& openWithWardrobe() {
        DressUpTovel& s = openCompetition();
        // The tables are replaced after this frame, so anything it puts into them is overwritten
        // here and not the other way round.
        frames(1);
        for (const Row& row : kRows) s.wardrobe().*row.pictures = table(5);
        s.wardrobe().longDressBackAssing = table(8);
        s.wardrobe().LongDresArmPart = table(8);
        s.wardrobe().ChestAssing = table(9);
        return s;
    }
};

TEST_F(OpponentOutfit, SheAlwaysWearsALongDressWithTheRightPartsAndNeverAShortOne) {
    DressUpTovel& s = openWithWardrobe();
    std::set<int> dresses, skins;
    // If the draws are even, the chance that 120 of them miss one of the nine skins is below one
    // in 100,000, so the full sets can be demanded below.
    for (int dressing = 0; dressing < 120; ++dressing) {
        s.part<VersusScreen>()->OtherCharacterGettingReady();
        EXPECT_TRUE(shown("OtherCharacter"));
        EXPECT_TRUE(shown("otherlongDress"));
        EXPECT_FALSE(shown("OtherShort"));

        // The back and the arm part follow the dress drawn.
        const int n = indexIn(s.wardrobe().longDressBackAssing, sprite("otherLongDressBack")) + 1;
        // A back from outside the table gives 0 and stops here. Dresses 2 and 7 hide the back, yet
        // its sprite is still set, so their number is known too.
        ASSERT_GE(n, 1);
        EXPECT_EQ(indexIn(s.wardrobe().LongDresArmPart, sprite("OtherlogDresArm")) + 1, n);
        EXPECT_EQ(shown("otherLongDressBack"), n == 1 || n == 3 || n == 4 || n == 5 || n == 6 || n == 8) << n;
        EXPECT_EQ(shown("OtherlogDresArm"), n >= 5) << n;
        EXPECT_EQ(shown("OtherLongDressDupata"), n == 6) << n;
        dresses.insert(n);
        skins.insert(indexIn(s.wardrobe().ChestAssing, sprite("OtherSKinToneChest")) + 1);
        EXPECT_TRUE(shown("OtherSkinTone"));
        EXPECT_TRUE(shown("Otherhairs"));
    }
    EXPECT_EQ(dresses, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(skins, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Her hair falls behind her shoulders as the model's does: the back layer of the style she wears.
TEST_F(OpponentOutfit, HerHairHasTheBackLayerOfItsStyle) {
    DressUpTovel& s = openWithWardrobe();
    std::set<int> styles;
    for (int dressing = 0; dressing < 60; ++dressing) {
        s.part<VersusScreen>()->OtherCharacterGettingReady();
        // Stays 0 when no front picture matches. The match relies on the resources giving an equal
        // sprite each time the same path is asked for.
        int style = 0;
        for (int n = 1; n <= 7; ++n)
            if (sprite("Otherhairs") == engine.resources().sprite("Hair/" + std::to_string(n))) style = n;
        ASSERT_GE(style, 1);
        EXPECT_TRUE(shown("OtherHairBack"));
        EXPECT_EQ(sprite("OtherHairBack"), engine.resources().sprite("HairBack/" + std::to_string(style))) << style;
        styles.insert(style);
    }
    EXPECT_EQ(styles.size(), 7u);
}

TEST_F(OpponentOutfit, SomeTablesNeverGiveHerTheirLastEntry) {
    DressUpTovel& s = openWithWardrobe();
    std::map<std::string, std::set<int>> worn;
    for (int dressing = 0; dressing < 150; ++dressing) {
        s.part<VersusScreen>()->OtherCharacterGettingReady();
        for (const Row& row : kRows) {
            EXPECT_TRUE(shown(row.part)) << row.part;
            // A picture from outside the table adds -1 to the set, which then equals neither
            // expected set.
            worn[row.part].insert(indexIn(s.wardrobe().*row.pictures, sprite(row.part)));
        }
    }
    for (const Row& row : kRows) {
        const std::set<int> all{0, 1, 2, 3, 4}, spared{0, 1, 2, 3};
        EXPECT_EQ(worn[row.part], row.lastSpared ? spared : all) << row.part;
    }
}

TEST_F(OpponentOutfit, WithoutTheWardrobesPicturesSheKeepsHerPlaceholderShapes) {
    DressUpTovel& s = openCompetition();
    frames(1);
    for (const Row& row : kRows) (s.wardrobe().*row.pictures).clear();
    s.wardrobe().longDressBackAssing.clear();
    s.wardrobe().LongDresArmPart.clear();
    s.wardrobe().ChestAssing.clear();
    // Taken after the clearing and just before she is dressed, so any difference afterwards comes
    // from the dressing itself.
    const Sprite shoes = sprite("OtherShoes"), chest = sprite("OtherSKinToneChest");

    s.part<VersusScreen>()->OtherCharacterGettingReady();

    EXPECT_TRUE(shown("OtherShoes"));
    EXPECT_EQ(sprite("OtherShoes"), shoes);
    EXPECT_EQ(sprite("OtherSKinToneChest"), chest);
    EXPECT_TRUE(shown("otherlongDress"));
}

} // namespace
} // namespace competition_test
