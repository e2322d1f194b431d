/*
 * Drives the two event lists, free mode and competition, through their scenes: which events are
 * open, where a tap leads, how the strip pages and drags, and which popups appear. Most tests
 * write preferences or the shared record first and open a list afterwards, because locks, notice
 * and rate prompt are decided as the list opens. They then tap objects by scene name, run frames
 * or advance time, and read back visibility, positions, preferences or the current scene. Tables
 * of cases feed the parameterised tests, and the last test checks the order of the free events
 * without opening a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventLevels.h"
#include "core/SceneNames.h"
#include "engine/Button.h"
#include "menus/MenuFixture.h"
#include "menus/ScrollView.h"
#include "menus/SelectionSceneTovel.h"
#include "support/CaseNames.h"

namespace menu_test {
namespace {

namespace names = scene_names;
using event_levels::kChallenge;
using event_levels::kFreeMode;

class EventList : public MenuTest {
protected:
    static std::string freeButton(int j) { return "FreeModeEvents_ButtonArray[" + std::to_string(j) + "]"; }
    static std::string freeLock(int j) { return "FreeModeEvents_Array[" + std::to_string(j) + "]"; }
    static std::string challengeButton(int j) { return "ChallengeModeEvents_ButtonArray[" + std::to_string(j) + "]"; }
    // Reads only the button's own flag. The lock image is a separate object, so tests check both
    // to catch the two disagreeing.
    bool canPlay(const std::string& button) { return object(button).getComponent<engine::Button>()->interactable; }
    // The list has slid in and can be paged and tapped.
    void openList(std::string_view list) {
        // The slide is still running half a second after opening and over by 1.1 seconds, so the
        // wait covers it.
        open(list);
        advance(1.1);
    }
};

TEST_F(EventList, AFreshInstallationOpensOnlyTheFirstEventOfEachList) {
    for (int j = 0; j < event_levels::kEventsPerList; ++j) {
        SCOPED_TRACE(j);
        openList(names::FreeModeList);
        EXPECT_EQ(canPlay(freeButton(j)), j == 0);
        EXPECT_EQ(shown(freeLock(j)), j != 0);
        openList(names::ChallengeList);
        EXPECT_EQ(canPlay(challengeButton(j)), j == 0);
        // Competition locks are scene objects named after the level key itself, while free mode
        // locks are named by array index.
        EXPECT_EQ(shown(std::string(kChallenge[j].levelKey)), j != 0);
    }
}

struct KeyValue {
    const char* name;
    int value; // absent when 99
};

const KeyValue kKeyValues[] = {{"absent", 99}, {"zero", 0}, {"one", 1}, {"two", 2}, {"minus one", -1}};

class EventListKeys : public EventList, public ::testing::WithParamInterface<KeyValue> {};

// Only exactly 1 opens an event; any other value leaves the lock the scene put there.
TEST_P(EventListKeys, OnlyAKeyOfExactlyOneOpensAnEvent) {
    const KeyValue& c = GetParam();
    SCOPED_TRACE(c.name);
    // For 99 nothing is written, so the case covers a key that does not exist, apart from one that
    // holds 0.
    if (c.value != 99) prefs().setInt(kFreeMode[3].levelKey, c.value);
    openList(names::FreeModeList);
    const bool opens = c.value == 1;
    EXPECT_EQ(canPlay(freeButton(3)), opens);
    EXPECT_EQ(shown(freeLock(3)), !opens);
    // The neighbour's key was never set, so it must stay closed even when event 3 opens.
    EXPECT_FALSE(canPlay(freeButton(2)));
}

INSTANTIATE_TEST_SUITE_P(Cases, EventListKeys, ::testing::ValuesIn(kKeyValues));

// A locked event opens nothing: its lock explains itself instead.
TEST_F(EventList, TappingALockedEventOpensNothing) {
    prefs().setInt(kFreeMode[1].levelKey, 2);
    openList(names::FreeModeList);
    // Taken after the list is open, so the comparison below sees only what the tap changes.
    const auto target = record().ScenetoLoad;
    tap(freeButton(1));
    frames(2);
    EXPECT_EQ(scene(), names::FreeModeList);
    EXPECT_EQ(record().ScenetoLoad, target);
    EXPECT_TRUE(shown("LockedPanel"));
    tap("LockedPanel/Close");
    EXPECT_FALSE(shown("LockedPanel"));
}

TEST_F(EventList, TheCompetitionListReadsItsOwnKeysAndItsLockImagesAgainOnRequest) {
    prefs().setInt(kChallenge[2].levelKey, 1);
    // Event 4 is opened in the free list alone; the competition's event 4 must stay closed, which
    // shows that the lists do not share keys.
    prefs().setInt(kFreeMode[4].levelKey, 1);
    openList(names::ChallengeList);
    EXPECT_TRUE(canPlay(challengeButton(2)));
    EXPECT_FALSE(canPlay(challengeButton(4)));

    // Bought elsewhere while the list is open: a tap on the lock reads the keys again.
    prefs().setInt(kChallenge[4].levelKey, 1);
    // The lock is tapped through its object name, which is the key. With the key now 1 the tap
    // opens the event in place and the explaining panel stays hidden.
    tap(std::string(kChallenge[4].levelKey));
    EXPECT_TRUE(canPlay(challengeButton(4)));
    EXPECT_FALSE(shown(std::string(kChallenge[4].levelKey)));
    EXPECT_FALSE(shown("LockedPanel"));
}

struct OpenEvent {
    std::string_view list;
    const char* button;
    std::string_view studio;
    bool freeMode;
};

const OpenEvent kOpenEvents[] = {
    {names::FreeModeList, "FreeModeEvents_ButtonArray[0]", names::FreePaintStudio, true},
    {names::ChallengeList, "ChallengeModeEvents_ButtonArray[0]", names::ChallengeStudio, false},
};

class EventListEntries : public EventList, public ::testing::WithParamInterface<OpenEvent> {};

TEST_P(EventListEntries, AnOpenEventGoesStraightIntoItsStudio) {
    const OpenEvent& c = GetParam();
    SCOPED_TRACE(c.list);
    // Both flags start at the opposite of what is expected, so the checks pass only if the tap
    // itself writes them.
    record().PopOnHandler = false;
    record().FreeMode = !c.freeMode;
    openList(c.list);
    tap(c.button);
    EXPECT_TRUE(record().PopOnHandler);
    EXPECT_EQ(record().ScenetoLoad, c.studio);
    EXPECT_EQ(record().FreeMode, c.freeMode);
    frames(1);
    EXPECT_EQ(scene(), c.studio);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventListEntries, ::testing::ValuesIn(kOpenEvents));

// Clicks are read left to right, R for the right button and L for the left. A click at either end
// changes nothing: RRRL goes 1, 2, 2, 1, and RLL goes 1, 0, 0.
struct Paging {
    const char* clicks;
    int pages; // steps forward from the start
};

const Paging kPagings[] = {
    {"R", 1}, {"RR", 2}, {"RRR", 2}, {"L", 0}, {"RL", 0}, {"RLL", 0}, {"RRLR", 2}, {"RRLLR", 1}, {"RRRL", 1},
};

class EventListPaging : public EventList, public ::testing::WithParamInterface<Paging> {};

// Three pages: from the start two steps forward and none back; each step back allows one more
// step forward. "Content1" moves a page left per step forward, "Content2" the other way.
TEST_P(EventListPaging, PagingAllowsTwoStepsEachWayFromTheStart) {
    const Paging& c = GetParam();
    SCOPED_TRACE(c.clicks);
    openList(names::FreeModeList);
    // Start positions are read once the list has slid in, and the expected places are worked out
    // from them, so the test does not depend on where the scene puts the strips.
    const float strip = position("Content1").x, backdrop = position("Content2").x;
    for (const char* click = c.clicks; *click; ++click) {
        tap(*click == 'R' ? "RightBtn" : "LeftBtn");
        // Each move has to finish before the next click, because a step aims from where the strip
        // is at that moment.
        advance(0.15);
    }
    // A page is 550 units: RRLR ends two pages on, so Content1 is 1100 to the left and Content2
    // 1100 to the right of its start.
    EXPECT_EQ(position("Content1").x, strip - 550.f * c.pages);
    EXPECT_EQ(position("Content2").x, backdrop + 550.f * c.pages);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventListPaging, ::testing::ValuesIn(kPagings));

// Each step aims from where the strip is at the click, so a second click during a step's move
// lands short of two pages.
TEST_F(EventList, AStepAimsFromWhereTheStripIsAtTheClick) {
    openList(names::FreeModeList);
    auto& list = component<SelectionSceneTovel>();
    // The handlers are called directly with no frame between them, so both clicks see the strip at
    // the same place and aim at the same page. It ends 550 over, not 1100.
    list.RightClick();
    list.RightClick();
    advance(0.3);
    EXPECT_EQ(position("Content1").x, -550.f);
    EXPECT_EQ(record().RightCounter, 3);
}

TEST_F(EventList, TheStripSlidesInBeforeItCanBeDragged) {
    open(names::FreeModeList);
    auto& scroll = *object("EventScroll").getComponent<ScrollView>();
    advance(0.5);
    EXPECT_FALSE(scroll.enabled());
    const float halfway = position("Content").y;
    // The content starts 1920 below its resting height, so partway through the slide it must lie
    // strictly between the two.
    EXPECT_GT(halfway, -1690.276f - 1920.f);
    EXPECT_LT(halfway, -1690.276f);
    advance(0.6);
    EXPECT_TRUE(scroll.enabled());
    EXPECT_NEAR(position("Content").x, 3.5022f, 1e-4f);
    EXPECT_NEAR(position("Content").y, -1690.276f, 1e-3f);

    // Dragged up it follows the finger up to its reach; it never goes below where it arrived.
    struct Drag {
        // The drags follow one another, each starting where the last one ended. The first ends 100
        // above rest; the second would reach -1190.276 but stops at -1510.276, 180 above rest; the
        // third pulls far down and stops at rest.
        float by, expected;
    } drags[] = {{100, -1590.276f}, {400, -1510.276f}, {-900, -1690.276f}};
    for (const auto& d : drags) {
        // Read anew for each drag, since the previous one moved the content and the press must
        // land on it.
        auto from = object("Content1").position().xy();
        engine.input().pressPointer(from);
        // Press, move and release each get a frame of their own, so the scroll sees them as
        // separate steps of a drag.
        frames(1);
        engine.input().movePointer({from.x, from.y + d.by});
        frames(1);
        engine.input().releasePointer({from.x, from.y + d.by});
        frames(1);
        EXPECT_NEAR(position("Content").y, d.expected, 1e-3f) << d.by;
    }
}

TEST_F(EventList, TheCompetitionNoticeShowsOnceOnTheFreeListOnly) {
    prefs().setInt("PopUpTrue", 1);
    openList(names::ChallengeList);
    // The competition scene has no such panel at all, and opening it must leave the flag set for
    // the free list to use.
    EXPECT_EQ(engine.find("congoUnlockPanel"), nullptr);
    EXPECT_EQ(prefs().getInt("PopUpTrue"), 1);

    openList(names::FreeModeList);
    EXPECT_TRUE(shown("congoUnlockPanel"));
    // The flag is cleared as the panel is shown, not when it is closed, so the notice is used up
    // even if the player never taps Ok.
    EXPECT_EQ(prefs().getInt("PopUpTrue"), 0);
    tap("congoUnlockPanel/Ok");
    EXPECT_FALSE(shown("congoUnlockPanel"));

    openList(names::FreeModeList);
    EXPECT_FALSE(shown("congoUnlockPanel"));
}

struct Cross {
    const char* handler;
    const char* popup;
};

const Cross kCrosses[] = {{"CrossFull", "HowToPanel"}, {"Crosshalf", "LockedPanel"}, {"CrossRate", "RatePanel"}};

class EventListCrosses : public EventList, public ::testing::WithParamInterface<Cross> {};

TEST_P(EventListCrosses, EachCrossClosesItsOwnPopupWithAClick) {
    const Cross& c = GetParam();
    SCOPED_TRACE(c.handler);
    openList(names::FreeModeList);
    // All three popups are raised first, so a handler that closes the wrong one, or more than one,
    // is caught.
    for (auto* popup : {"HowToPanel", "LockedPanel", "RatePanel"}) object(popup).setActive(true);
    const auto clicks = played().size();
    component<SelectionSceneTovel>().call(c.handler);
    // Making a std::string of one side compares the text; two const char pointers would compare
    // addresses.
    for (auto* popup : {"HowToPanel", "LockedPanel", "RatePanel"}) EXPECT_EQ(shown(popup), popup != std::string(c.popup)) << popup;
    EXPECT_EQ(played().size(), clicks + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventListCrosses, ::testing::ValuesIn(kCrosses));

struct Way {
    std::string_view list;
    const char* button;
    std::string_view expected;
};

const Way kWays[] = {
    {names::FreeModeList, "HomeBtn", names::Hub},
    {names::FreeModeList, "OtherListBtn", names::ChallengeList},
    {names::ChallengeList, "OtherListBtn", names::FreeModeList},
};

class EventListWays : public EventList, public ::testing::WithParamInterface<Way> {};

TEST_P(EventListWays, TheButtonsAroundTheListLeadOn) {
    const Way& c = GetParam();
    SCOPED_TRACE(c.button);
    openList(c.list);
    tap(c.button);
    frames(1);
    EXPECT_EQ(scene(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventListWays, ::testing::ValuesIn(kWays));

TEST_F(EventList, TheRateButtonOpensTheStorePage) {
    openList(names::FreeModeList);
    tap("RateBtn");
    // ASSERT ends the test here if nothing was opened, because calling back() on an empty list is
    // undefined.
    ASSERT_FALSE(openedUrls().empty());
    EXPECT_EQ(openedUrls().back(), ads().ratesusAndroid);
}

TEST_F(EventList, TheCoinCounterShowsAtLeastTwoDigits) {
    openList(names::FreeModeList);
    // The deduced pairs hold const char pointers, so all three have one type even though the
    // literals differ in length, as a loop over a braced list requires.
    for (auto [coins, shownText] : {std::pair{0, "00"}, std::pair{7, "07"}, std::pair{250, "250"}}) {
        prefs().setInt("TotalCoins", coins);
        // The counter picks up the new total in a frame, so one must run between writing the coins
        // and reading the text.
        frames(1);
        EXPECT_EQ(text("CoinsAre"), shownText);
    }
}

struct RateChance {
    const char* name;
    bool promptOn;
    int appRate, count; // count 0: absent
    bool shows;
    // The count moves on only when the prompt is on and the player has not rated. With no stored
    // count it ends at 2, as if it had begun at 1; from 3 the panel shows and the count goes to 4;
    // in the other two cases it stays at 3.
    int countAfter;
};

const RateChance kRateChances[] = {
    {"first chance", true, 0, 0, false, 2},
    {"third chance", true, 0, 3, true, 4},
    {"prompt off", false, 0, 3, false, 3},
    {"rated already", true, 1, 3, false, 3},
};

class EventListRatePrompt : public EventList, public ::testing::WithParamInterface<RateChance> {};

// Every third chance, until the player rated once; only when the record asks for the prompt.
TEST_P(EventListRatePrompt, TheRatePromptShowsEveryThirdChanceUntilThePlayerRates) {
    const RateChance& c = GetParam();
    record().PopOnHandler = c.promptOn;
    prefs().setInt("AppRate", c.appRate);
    // A count of 0 is never written, so the first case really starts without the preference.
    if (c.count) prefs().setInt("ratePopupCount", c.count);
    openList(names::FreeModeList);
    EXPECT_EQ(shown("RatePanel"), c.shows);
    EXPECT_EQ(prefs().getInt("ratePopupCount"), c.countAfter);
}

INSTANTIATE_TEST_SUITE_P(Chances, EventListRatePrompt, ::testing::ValuesIn(kRateChances), testing_support::NamedCases());

TEST_F(EventList, RatingFromThePromptOpensTheStorePageAndStopsThePrompt) {
    record().PopOnHandler = true;
    prefs().setInt("AppRate", 0);
    // A stored count of 3 makes this opening the one that shows the prompt, so its button is there
    // to be tapped.
    prefs().setInt("ratePopupCount", 3);
    openList(names::FreeModeList);
    tap("RatePanel/RateUs");
    EXPECT_EQ(prefs().getInt("AppRate"), 1);
    ASSERT_FALSE(openedUrls().empty());
    EXPECT_EQ(openedUrls().back(), ads().ratesusAndroid);
    EXPECT_FALSE(shown("RatePanel"));
}

TEST(EventLevels, EachFreeEventOpensTheNextAndTheLastOpensNothing) {
    // Stops one short of the end, because event j is compared with entry j + 1 of the table.
    for (int j = 0; j + 1 < event_levels::kEventsPerList; ++j) EXPECT_EQ(event_levels::nextFreeModeLevel(j), kFreeMode[j + 1].levelKey);
    // Indexes just outside the list, -1 and kEventsPerList, must be answered in the same way as
    // the last event, which has no successor.
    for (int j : {-1, event_levels::kEventsPerList - 1, event_levels::kEventsPerList}) EXPECT_EQ(event_levels::nextFreeModeLevel(j), "") << j;
}

} // namespace
} // namespace menu_test
