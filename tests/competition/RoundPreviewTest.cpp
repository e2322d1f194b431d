/*
 * Taps the OK button in the free and competition studios and checks the preview that follows: the
 * styling controls go, confetti and the selection music play, the view widens and the final grid
 * appears. A finished free look also unlocks the next level in the preferences. The last test goes
 * one step further and calls the round's Done handler to see the grid and the strips cleared away.
 */
#include "competition/round/Round.h"
#include "competition/RoundFixture.h"
#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "menus/MainSelectionTovel.h"
#include "support/CaseNames.h"

namespace competition_test {
namespace {

// The preview that finishes a look, in both modes; the free studios open with their card, which
// closes by itself.
class RoundPreview : public RoundTest {
protected:
    DressUpTovel& openForPreview(StudioMode which) {
        // A competition studio has to find an opponent and start its clocks first; a free one only
        // needs four seconds for its card to close.
        if (which == StudioMode::Competition) return beginRound();
        openFree(which);
        advance(4);
        return studio();
    }
};

struct PreviewCase {
    const char* name;
    StudioMode scene;
    int eventNo;
    bool dressed;
    bool gridAtOnce;           // before the 3 s of the look on show
    const char* unlockedLevel; // empty: nothing stored
};

// Event n unlocks FreeModeLevel n + 2, so event 3 stores FreeModeLevel5, even for an undressed
// look. Event 5 and the competition store nothing. The grid waits only for a dressed look in a
// free studio.
const PreviewCase kRoundPreviews[] = {
    {"free, dressed", StudioMode::FreeDress, 0, true, false, "FreeModeLevel2"},
    {"paint studio, event 3", StudioMode::FreePaint, 3, true, false, "FreeModeLevel5"},
    {"free, undressed", StudioMode::FreeDress, 1, false, true, "FreeModeLevel3"},
    {"free, the last event", StudioMode::FreeDress, 5, true, false, ""},
    {"competition", StudioMode::Competition, 0, true, true, ""},
};

class RoundPreviews : public RoundPreview, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(RoundPreviews, ZoomsOutCelebratesAndShowsTheFinalGrid) {
    const PreviewCase& c = GetParam();
    MainSelectionTovel::EventNo() = c.eventNo;
    DressUpTovel& s = openForPreview(c.scene);
    if (c.dressed) dress();
    settle();
    // Counted after opening and dressing, so any entry added later comes from the preview.
    const auto storedBefore = engine.prefs().entries().size();
    tap("OkBtn");
    for (auto control : {"MainGrid", "Scroller", "CoinsPanel", "Homebtn"}) EXPECT_FALSE(shown(control)) << control;
    EXPECT_TRUE(object("confettiParticle").getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(s.SelectionMusic->isPlaying());
    EXPECT_FALSE(s.GameMusic->isPlaying());

    advance(1);
    // One second in, the grid is up only in the cases that skip the wait; by 3.5 s it must be up
    // in all of them.
    EXPECT_EQ(shown("SemiFinalGrid"), c.gridAtOnce);
    EXPECT_TRUE(studio_test::isAt(object("Bg3"), studio_test::kWideBackdrop));
    advance(2.5);
    EXPECT_TRUE(shown("SemiFinalGrid"));
    EXPECT_TRUE(studio_test::isAt(object("character"), {1, 82, 0.78f}));
    EXPECT_EQ(modelAnimator().currentState(), "PreviewChaer");

    // Tests the first character, which is the terminator when the text is empty.
    if (*c.unlockedLevel) {
        EXPECT_EQ(engine.prefs().getInt(c.unlockedLevel), 1);
        EXPECT_EQ(engine.prefs().entries().size(), storedBefore + 1);
    } else {
        EXPECT_EQ(engine.prefs().entries().size(), storedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundPreviews, ::testing::ValuesIn(kRoundPreviews), testing_support::NamedCases{});

TEST_F(RoundPreview, DoneClearsTheStylingInterface) {
    openForPreview(StudioMode::FreeDress);
    dress();
    tap("OkBtn");
    // Long enough for the final grid to appear, so that its absence after Done means it was
    // hidden.
    advance(3.5);
    record().Scoring = 40;
    studio().part<Round>()->DoneMyChar();
    for (auto name : {"SemiFinalGrid", "MainGrid", "Scroller", "CoinsPanel"}) EXPECT_FALSE(shown(name)) << name;
    for (auto& strip : studio().AllSubScrollers) {
        if (auto* object = strip.get()) {
            EXPECT_FALSE(object->activeSelf()) << object->name();
        }
    }
    EXPECT_EQ(record().Scoring, 0);
}

} // namespace
} // namespace competition_test
