/*
 * Checks a component that reorders its object's children when the object is shown. The tests build
 * a hidden "Content" object, show it several times by toggling it inactive and active, and compare
 * the child names read back in order. The engine belongs to the fixture, so its random source can
 * be seeded before the first showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "studio/PelmorContentRandomze.h"
#include "support/TestScene.h"

namespace {

// An item strip's content object with its items "Item1".."ItemN", hidden until shown.
class StripShuffle : public ::testing::Test {
protected:
    engine::GameObject& strip(int items) {
        testing_support::openScene(engine, [items](engine::Scene& scene) {
            auto& content = scene.createObject("Content");
            for (int i = 1; i <= items; ++i) content.addChild("Item" + std::to_string(i));
            content.addComponent<PelmorContentRandomze>();
            content.setActive(false);
        });
        // Looked up by name because the reference made inside the builder ends with the lambda.
        return *engine.find("Content");
    }
    static std::vector<std::string> order(const engine::GameObject& content) {
        std::vector<std::string> names;
        for (int i = 0; i < content.childCount(); ++i) names.push_back(content.child(i)->name());
        return names;
    }
    static void show(engine::GameObject& content) {
        // Hiding first makes repeated calls go from hidden to shown, even when the content is
        // already showing.
        content.setActive(false);
        content.setActive(true);
    }

    engine::Engine engine;
};

TEST_F(StripShuffle, OneOrTwoItemsKeepTheirOrder) {
    for (int items : {1, 2}) {
        SCOPED_TRACE(items);
        auto& content = strip(items);
        const auto before = order(content);
        for (int shows = 0; shows < 5; ++shows) show(content);
        // With the first item fixed, two items leave just one to place, so no other order exists.
        EXPECT_EQ(order(content), before);
        EXPECT_EQ(content.getComponent<PelmorContentRandomze>()->totalChild, items);
    }
}

// The first item stays first; the rest take a new order each time, and none is lost.
TEST_F(StripShuffle, EachShowingShufflesAllButTheFirstItem) {
    // The inequality checks below need repeatable orders: a uniform shuffle of seven items would
    // repeat the previous order once in 5040.
    engine.random().seed(7);
    auto& content = strip(8);
    const auto original = order(content);
    std::vector<std::vector<std::string>> orders;
    for (int shows = 0; shows < 3; ++shows) {
        show(content);
        orders.push_back(order(content));
        EXPECT_EQ(orders.back().front(), "Item1");
        auto sorted = orders.back();
        // Sorting both tails compares contents regardless of order, so a lost or doubled item
        // makes the lists differ.
        std::sort(sorted.begin() + 1, sorted.end());
        auto expected = original;
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(sorted, expected);
    }
    EXPECT_NE(orders[0], original);
    EXPECT_NE(orders[1], orders[0]);
    EXPECT_NE(orders[2], orders[1]);
    EXPECT_EQ(content.getComponent<PelmorContentRandomze>()->totalChild, 8);
}

} // namespace
