#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/Graphic.h"
#include "engine/SceneManager.h"
#include "support/PlayScript.h"

namespace {

using testing_support::playScript;

// A card of 200 x 100 at (100, 50), scaled by 2 from its parent, with a 40 x 300 strap below its
// centre that reaches past it, a hidden child far away and an invisible touch area that is larger
// still: only what is drawn and shown counts.
void addCard(Game& game) {
    game.engine().scenes().add("Cards", [](engine::Scene& scene) {
        auto& holder = scene.createObject("Holder");
        holder.localScale = {2, 2, 1};
        auto& card = holder.addChild("Card");
        card.localPosition = {50, 25, 0};
        card.size = {100, 50};
        card.addComponent<engine::Image>();
        auto& strap = card.addChild("Strap");
        strap.localPosition = {0, -50, 0};
        strap.size = {20, 150};
        strap.addComponent<engine::Image>();
        auto& hidden = card.addChild("Hidden");
        hidden.localPosition = {400, 400, 0};
        hidden.size = {10, 10};
        hidden.addComponent<engine::Image>();
        hidden.setActive(false);
        auto& touch = card.addChild("Touch");
        touch.size = {1000, 1000};
        touch.addComponent<engine::Image>().color = engine::Color{1, 1, 1, 0};
        auto& unshown = scene.createObject("Unshown");
        unshown.size = {10, 10};
        unshown.addComponent<engine::Image>();
        unshown.setActive(false);
        scene.createObject("Empty");
    });
}

struct ExtentCase {
    std::string lines;
    int code;
    std::string message;
};

// The card spans x 0..200, the strap x 80..120 and y down to 50 - 50*2 - 150 = -200 while the card
// reaches up to 100, so together they are 200 x 300 from (0, -200).
const ExtentCase kCases[] = {
    {"expect-size Card 200 300", 0, "OK"},
    {"expect-size Card 201 300", 1, "FAIL line 2: Card drawn size: expected at least 201 x 300, actual 200 x 300 from (0, -200)"},
    {"expect-size Card 200 301", 1, "FAIL line 2: Card drawn size: expected at least 200 x 301, actual 200 x 300 from (0, -200)"},
    {"expect-size Strap 40 300", 0, "OK"},
    {"expect-inside Card 0 -200 200 300", 0, "OK"},
    {"expect-inside Card -540 -960 1080 1920", 0, "OK"},
    {"expect-inside Card 0 -199 200 300", 1, "FAIL line 2: Card drawn: expected inside 200 x 300 from (0, -199), actual 200 x 300 from (0, -200)"},
    {"expect-inside Card 1 -200 200 300", 1, "FAIL line 2: Card drawn: expected inside 200 x 300 from (1, -200), actual 200 x 300 from (0, -200)"},
    {"activate Hidden true\nexpect-inside Card -540 -960 1080 1920", 1,
     "FAIL line 3: Card drawn: expected inside 1080 x 1920 from (-540, -960), actual 910 x 1060 from (0, -200)"},
    {"expect-size Unshown 1 1", 1, "FAIL line 2: \"Unshown\" is not shown"},
    {"expect-size Empty 1 1", 1, "FAIL line 2: \"Empty\" draws nothing"},
    {"expect-size Nobody 1 1", 2, "ERROR line 2: no object named \"Nobody\""},
    {"expect-inside Card 0 0 -5 5", 2, "ERROR line 2: expected a number from 0 to 10000, got \"-5\""},
};

TEST(ExtentCommands, MeasureWhatAnObjectAndItsShownChildrenDraw) {
    for (const ExtentCase& c : kCases) {
        auto outcome = playScript("load Cards\n" + c.lines + "\n", addCard);
        EXPECT_EQ(outcome.code, c.code) << c.lines;
        EXPECT_EQ(outcome.output, c.message + "\n") << c.lines;
    }
}

} // namespace
