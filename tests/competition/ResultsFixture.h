#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "competition/results/ResultsBoard.h"
#include "competition/RoundFixture.h"

namespace competition_test {

// The looks the results judge, put on as the player taps them.
struct Look {
    const char* name;
    std::function<void(DressUpTovel&)> wear;
    bool wins;
};

inline void longDressShoesLipstick(DressUpTovel& s) {
    s.call("LahngaChange", 1);
    s.call("ShoesChange", 1);
    s.call("LipsStickChange", 1);
}

inline void suitFullMakeUpNoShoes(DressUpTovel& s) {
    s.call("SuitChange1", 1);
    s.call("SkinToneChange", 1);
    s.call("BlushChange", 1);
    s.call("LipsStickChange", 1);
    s.call("EyeChange", 1);
    s.call("HairChange", 1);
}

// A competition round taken to its results as the player meets it: the opponent is done, the
// look goes on, Submit starts the reveal.
class ResultsTest : public RoundTest {
protected:
    DressUpTovel& submit(const std::function<void(DressUpTovel&)>& wear) {
        DressUpTovel& s = beginRound();
        opponentFinishesAtOnce();
        wear(s);
        tap("submitBtn");
        EXPECT_TRUE(shown("SubmittingPanel"));
        return s;
    }
    // The whole reveal, up to the Next button.
    void revealToNext() { ASSERT_TRUE(runUntil([this] { return shown("NextbtnMultiEvent"); }, 40)) << "no Next"; }
    // Up to the moment the final scores are shown and stored.
    void revealToFinalScores() {
        ASSERT_TRUE(runUntil([this] { return studio().part<ResultsBoard>()->moveno == 4; }, 40)) << "the reveal never ended";
    }

    int pref(std::string_view key) { return engine.prefs().getInt(key); }
    std::string rank() { return engine.prefs().getString("Tagname"); }
    float fill(std::string_view bar) { return image(bar).fillAmount; }
    std::string label(std::string_view name) { return text(name).text; }
    // Whether a star row holds the star of category k.
    bool starred(std::string_view row, int k) { return object(row).child(k)->child(0)->activeSelf(); }
};

} // namespace competition_test
