/*
 * Plays the competition's versus screen from the player's id through the opponent search to the
 * start of the round. Stored preferences and random seeds are set before the step that reads them,
 * then the tests run frames until a named object appears or a stated time has passed. The search
 * must finish before Start can be tapped, and the round's clocks are checked only once that tap
 * has closed the screen. Where a result is random, the checks compare it with the screen's own
 * tables or with a range.
 */
#include <set>
#include <string>
#include <vector>

#include "competition/versus/VersusScreen.h"
#include "competition/DescriptionFixture.h"
#include "competition/MultiDescriptionPanel.h"
#include "engine/Animator.h"
#include "engine/PrefStore.h"
#include "engine/Resources.h"
#include "scenes/Scenes.h"

namespace competition_test {
namespace {

using studio_test::isAt;
using Versus = DescriptionTest;

constexpr const char* kIcon = "DescriptionPanel/OtherPanel/Icon"; // the wardrobe's buttons have icons too

TEST_F(Versus, ThePlayersIdIsDrawnOnlyFromTheFirstNineNames) {
    std::set<std::string> drawn, firstNine;
    engine::Resources pictures; // drawn once for all the installations
    for (int seed = 1; seed <= 60; ++seed) {
        // A fresh installation each time: its own store.
        engine::Engine game{engine::Services{.audio = &audio, .resources = &pictures}};
        registerScenes(game.scenes());
        game.random().seed(static_cast<std::uint64_t>(seed));
        record().FreeMode = false;
        game.scenes().activateNow(game.scenes().indexOf(studioSceneName(StudioMode::Competition)));
        auto& s = *game.findComponent<DressUpTovel>();
        // Guards the begin() + 9 below, which would run past the end of a shorter table.
        ASSERT_GE(s.part<VersusScreen>()->MyId_Array.size(), 9u);
        firstNine.insert(s.part<VersusScreen>()->MyId_Array.begin(), s.part<VersusScreen>()->MyId_Array.begin() + 9);
        s.part<VersusScreen>()->MyId_Array.push_back("NeverDrawn"); // a longer table still draws from the first nine

        testing_support::runFrames(game, 1);
        const std::string id = game.prefs().getString("MyId");
        EXPECT_EQ(game.find("MyId")->getComponent<engine::Text>()->text, id);
        drawn.insert(id);
    }
    // Equal sets prove two things: no name came from beyond the ninth, and sixty seeds were enough
    // to bring up each of the nine.
    EXPECT_EQ(drawn, firstNine);
}

TEST_F(Versus, ThePlayersIdIsKeptForEveryLaterRound) {
    openFree();
    frames(1);
    EXPECT_FALSE(engine.prefs().hasKey("MyId")) << "only the competition gives the player an id";

    openCompetition();
    frames(1);
    const std::string first = engine.prefs().getString("MyId");
    ASSERT_FALSE(first.empty());
    // A new seed before each opening gives a repeated draw the chance to pick another name, so an
    // id that stays the same has been kept and not drawn alike by luck.
    for (std::uint64_t seed : {7u, 8u, 9u}) {
        engine.random().seed(seed);
        openCompetition();
        frames(1);
        EXPECT_EQ(text("MyId").text, first);
        EXPECT_EQ(engine.prefs().getString("MyId"), first);
    }
}

// The looks fall at 0.9, 1.2 and 1.8 s after opening: the description card still waiting below,
// then in place with the search sign up, then both player cards at rest.
TEST_F(Versus, TheCardsSlideInAfterASecond) {
    openCompetition();
    advance(0.9);
    EXPECT_TRUE(isAt(object("BgCard"), {0, -2000, 1}));
    EXPECT_FALSE(shown("connectingImage"));
    advance(0.3);
    EXPECT_TRUE(isAt(object("BgCard"), {0, 313, 1}));
    EXPECT_TRUE(shown("connectingImage"));
    advance(0.6);
    EXPECT_TRUE(isAt(object("MyPanel"), {-172, -109, 1}));
    EXPECT_TRUE(isAt(object("OtherPanel"), {172, -109, 1}));
    EXPECT_NEAR(object("Vrs").localPosition.y, -245, 0.5);
}

// Everything that rests on the versus screen is laid out apart; only the emblem sits across the
// two player cards' inner edges.
TEST_F(Versus, TheRestingCardsCoverNeitherTheDescriptionNorEachOther) {
    // Edges come from local positions, taking the position as the centre, so two boxes can be
    // compared only when their objects share a parent. An object 100 wide at scale 0.5 and x 10
    // reaches from -15 to 35.
    struct Box {
        std::string name;
        float left, right, bottom, top;
    };
    auto box = [this](const std::string& name) {
        const auto& o = object("DescriptionPanel/" + name);
        const float halfWidth = o.size.x * o.localScale.x / 2, halfHeight = o.size.y * o.localScale.y / 2;
        return Box{name, o.localPosition.x - halfWidth, o.localPosition.x + halfWidth, o.localPosition.y - halfHeight,
                   o.localPosition.y + halfHeight};
    };
    auto expectApart = [&](std::vector<std::string> names) {
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const Box a = box(names[i]), b = box(names[j]);
                // The comparisons are strict, so boxes that merely touch count as apart: a right
                // edge at 40 beside a left edge at 40 is no overlap. All four must hold, since
                // boxes level with each other may still lie side by side.
                const bool overlap = a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
                EXPECT_FALSE(overlap) << a.name << " and " << b.name;
            }
    };
    openCompetition();
    advance(2); // searching
    ASSERT_TRUE(shown("connectingImage"));
    expectApart({"BgCard", "MyPanel", "OtherPanel", "connectingImage"});
    advance(2); // found
    ASSERT_TRUE(shown("Startbtn"));
    expectApart({"BgCard", "MyPanel", "OtherPanel", "Startbtn"});
}

// The stored number counts from one and the index from zero, so with picTrue 1 a picNo of 5 gives
// index 4. With picTrue 0 the number is ignored and the first portrait is expected.
struct Portrait {
    int picTrue;
    int picNo;
    int shownIndex;
};

const Portrait kVersusPortraits[] = {{1, 5, 4}, {1, 1, 0}, {0, 5, 0}};

class VersusPortraits : public Versus, public ::testing::WithParamInterface<Portrait> {};

TEST_P(VersusPortraits, ThePlayersCardShowsHerChosenPortraitOrTheFirst) {
    const Portrait& c = GetParam();
    engine.prefs().setInt("PicTrue", c.picTrue);
    engine.prefs().setInt("PicNo", c.picNo);
    DressUpTovel& s = openCompetition();
    frames(2);
    EXPECT_TRUE(shown("MyPhoto"));
    EXPECT_FALSE(shown("MyDefaultPhoto"));
    EXPECT_EQ(sprite("MyPhoto"), s.part<VersusScreen>()->MyProfilePhotos[static_cast<std::size_t>(c.shownIndex)]);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersusPortraits, ::testing::ValuesIn(kVersusPortraits), [](const auto& info) {
    return "PicTrue" + std::to_string(info.param.picTrue) + "PicNo" + std::to_string(info.param.picNo);
});

// Samples the search once a frame and records the id, flag and time whenever the flip counter has
// moved. Flips come 0.1 s apart and frames 1/60 s, so about six frames lie between two flips and
// none is missed. The comparison with the first eight table entries then checks both their order
// and their number.
TEST_F(Versus, TheSearchFlipsThroughEightIdsAndFlagsThenSettlesOnOne) {
    DressUpTovel& s = openCompetition();
    std::vector<std::string> ids;
    std::vector<engine::Sprite> flags;
    std::vector<double> times;
    int seen = 0;
    ASSERT_TRUE(runUntil([&] {
        if (s.part<VersusScreen>()->iconchangcounter != seen) {
            seen = s.part<VersusScreen>()->iconchangcounter;
            ids.push_back(text("Id").text);
            flags.push_back(sprite("countryIcon"));
            times.push_back(now());
            EXPECT_EQ(s.part<VersusScreen>()->FlagNo, seen);
            EXPECT_TRUE(shown("DescriptionPanel/OtherPanel/Connecting/Status0"));
        }
        // Looked at after the sampling, so a flip in the very frame that brings up the button is
        // still recorded.
        return shown("Startbtn");
    }, 5));

    EXPECT_EQ(ids, std::vector<std::string>(s.part<VersusScreen>()->Id_Array.begin(), s.part<VersusScreen>()->Id_Array.begin() + 8));
    EXPECT_EQ(flags, std::vector<engine::Sprite>(s.part<VersusScreen>()->CountryIcon_Array.begin(), s.part<VersusScreen>()->CountryIcon_Array.begin() + 8));
    // A flip is seen at the end of a whole frame, so a gap can be off by about 0.017 s; the
    // tolerance leaves room for that.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1, 0.02) << "flip " << i;

    // The index is checked before it is used on the tables. A negative value would turn into a
    // huge one in the cast and fail the same assertion.
    const auto r = static_cast<std::size_t>(s.part<VersusScreen>()->valurofrr);
    ASSERT_LT(r, 8u);
    EXPECT_EQ(s.part<VersusScreen>()->rr, s.part<VersusScreen>()->valurofrr);
    EXPECT_EQ(s.part<VersusScreen>()->FlagNo, s.part<VersusScreen>()->valurofrr);
    EXPECT_TRUE(s.part<VersusScreen>()->isCharDiff);
    EXPECT_EQ(text("Id").text, s.part<VersusScreen>()->Id_Array[r]);
    EXPECT_TRUE(image(kIcon).enabled());
    EXPECT_EQ(sprite(kIcon), s.part<VersusScreen>()->Icons_Array[r]);
    EXPECT_EQ(sprite("countryIcon"), s.part<VersusScreen>()->CountryIcon_Array[r]);
    EXPECT_FALSE(shown("DescriptionPanel/OtherPanel/Connecting/Status0"));
    EXPECT_FALSE(shown("DescriptionPanel/OtherPanel/Connecting/Status1"));
    EXPECT_TRUE(shown("DescriptionPanel/OtherPanel/Connecting/Status2"));
    EXPECT_FALSE(shown("connectingImage"));
    EXPECT_TRUE(image("OtherBackbgImage").enabled());
    EXPECT_NE(sprite("OtherBackbgImage"), s.part<VersusScreen>()->OtherBackbg[0]);

    // The studio's badge already shows who is styling against the player.
    EXPECT_TRUE(shown("SceneOtherIcon"));
    EXPECT_EQ(sprite("SceneOtherIcon"), s.part<VersusScreen>()->Icon_ArrayRound[r]);
    EXPECT_EQ(sprite("SceneFlagIcon"), s.part<VersusScreen>()->CountryIcon_Array[r]);
    EXPECT_TRUE(object("LoadingAnim").getComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(shown("OpponentDone"));
}

// What a stored number of rounds should give: the player's fill, the limits of the opponent's
// random fill, and whether the extra button appears.
struct Bars {
    int rounds;
    float myBar;
    float otherLow, otherHigh;
    bool quickStart; // a veteran's panel offers its own start button too
};

// The player's bar is the rounds over seven, with 0.05 for none played. Three rounds give 0.429,
// and the opponent lies 0.1 to 0.2 above that, from 0.529 to 0.629. In the rows for six and seven
// rounds the opponent's range no longer follows the player's bar.
const Bars kVersusBars[] = {
    {0, 0.05f, 0.1f, 0.2f, false},
    {3, 3 / 7.f, 3 / 7.f + 0.1f, 3 / 7.f + 0.2f, false},
    {6, 6 / 7.f, 0.1f, 0.9f, true}, // 0.857 is past 0.85
    {7, 1, 0.1f, 0.9f, true},
};

class VersusBars : public Versus, public ::testing::WithParamInterface<Bars> {};

TEST_P(VersusBars, TheBarsFillFromTheRoundsPlayed) {
    const Bars& c = GetParam();
    engine.prefs().setInt("MultiLevelPlayed", c.rounds);
    openCompetition();
    searchOpponent();
    advance(1.1);
    auto& versus = *MultiDescriptionPanel::instance;
    EXPECT_NEAR(image("DescriptionPanel/MyPanel/MyBar").fillAmount, c.myBar, 1e-4);
    const float other = image("DescriptionPanel/OtherPanel/OtherBar").fillAmount;
    EXPECT_GE(other, c.otherLow - 1e-4);
    EXPECT_LE(other, c.otherHigh + 1e-4);
    EXPECT_FLOAT_EQ(other, versus.OtherVlue);

    advance(1.5);
    // This is a different object from the "Startbtn" the search ends with; the names differ only
    // in case. It is still hidden 2.6 s after the search and, for a veteran, up at 3.6 s.
    EXPECT_FALSE(shown("startBtn"));
    advance(1);
    EXPECT_EQ(shown("startBtn"), c.quickStart);
    if (c.quickStart) {
        EXPECT_FLOAT_EQ(object("startBtn").localScale.x, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VersusBars, ::testing::ValuesIn(kVersusBars),
                         [](const auto& info) { return "RoundsPlayed" + std::to_string(info.param.rounds); });

// Steps of 1.1 and 0.2 s set the looks on either side of the emblem's 1.2 s wait. TimeStart is
// true while the round is held back and false once the styling grid is up, which is also when the
// opponent's time has been drawn.
TEST_F(Versus, StartClosesTheScreenThroughTheEmblemAndStartsTheRound) {
    DressUpTovel& s = openCompetition();
    searchOpponent();
    EXPECT_TRUE(s.TimeStart);
    tap("Startbtn");
    auto& emblem = *object("Vrs").getComponent<engine::Animator>();
    advance(1.1);
    EXPECT_NE(emblem.currentState(), "VersesCloses") << "the emblem waits 1.2 s";
    advance(0.2);
    EXPECT_EQ(emblem.currentState(), "VersesCloses");
    EXPECT_TRUE(shown("DescriptionPanel"));
    EXPECT_FALSE(shown("MainGrid"));

    ASSERT_TRUE(runUntil([this] { return !shown("DescriptionPanel"); }, 1));
    EXPECT_EQ(playedCount("sounds/close"), 1);
    advance(0.15);
    EXPECT_TRUE(shown("MainGrid"));
    EXPECT_FALSE(s.TimeStart);
    EXPECT_GE(s.part<VersusScreen>()->oppotime, 40);
    EXPECT_LE(s.part<VersusScreen>()->oppotime, 59);
    advance(0.5);
    EXPECT_FLOAT_EQ(object("submitBtn").localScale.x, 1);
}

// Reopens the description in mid-round. The finished search must keep its eight flips and its
// opponent, and TimeStart must stay false while the panel is up, so the clocks go on beneath it.
TEST_F(Versus, OpeningTheDescriptionAgainNeitherSearchesNorRestartsTheClocks) {
    DressUpTovel& s = openCompetition();
    searchOpponent();
    const std::string opponent = text("Id").text;
    startRound();
    // Read as soon as the clocks start, so it is the drawn time before much of it has run off.
    const int drawn = s.part<VersusScreen>()->oppotime;
    advance(5.5);

    s.part<VersusScreen>()->DescriptionOpen();
    EXPECT_TRUE(shown("DescriptionPanel"));
    EXPECT_FALSE(s.TimeStart);
    EXPECT_FALSE(record().DescriptionBool);
    tap("Startbtn");
    ASSERT_TRUE(runUntil([this] { return !shown("DescriptionPanel"); }, 3));
    advance(0.2);

    EXPECT_EQ(s.part<VersusScreen>()->iconchangcounter, 8);
    EXPECT_EQ(text("Id").text, opponent);
    // The 5.5 s of play, the closing, which takes more than 1.3 s, and the last 0.2 s make over
    // seven seconds, hence at least seven off the drawn time.
    EXPECT_LE(s.part<VersusScreen>()->oppotime, drawn - 7) << "the opponent's clock ran on, it was not drawn again";
}

} // namespace
} // namespace competition_test
