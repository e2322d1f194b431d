/*
 * The fixture builds a hidden template with a picture, a collider, a text child and a Counter, and
 * the tests compare copies with it. Instantiating alone carries over the engine's own parts down
 * the subtree but leaves Counter out; a copier passed as third argument can add it, choosing which
 * settings to take along. Copies keep the template's inactive state, so their behaviours start
 * after they are shown.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Instantiate.h"
#include "engine/Physics2D.h"
#include "support/HeadlessRig.h"

using namespace engine;

namespace {

// Counts its own starts; a copy only has one when a copier adds it.
class Counter final : public Behaviour<Counter> {
public:
    static constexpr std::string_view kTypeName = "Counter";
    int step = 0;
    int starts = 0;
    void start() override { ++starts; }
};

struct Templates : ::testing::Test, testing_support::HeadlessRig {
    Templates() {
        testing_support::openScene(engine, [this](Scene& s) {
            auto& root = s.createObject("Root");
            auto& strip = root.addChild("Strip");
            strip.tag = "strip";
            strip.localPosition = {40, 5, 0};
            strip.localScale = {2, 2, 1};
            strip.size = {300, 80};
            auto& picture = strip.addComponent<Image>();
            picture.fillMethod = FillMethod::Horizontal;
            picture.fillAmount = 0.25f;
            auto& emoji = strip.addChild("Emoji");
            emoji.tag = "emoji";
            emoji.addComponent<BoxCollider2D>().size = {30, 30};
            emoji.addComponent<Text>().text = "hi";
            strip.addComponent<Counter>().step = 7;
            // Hiding the strip while the scene is still being built keeps its Counter from
            // starting.
            strip.setActive(false);
            original = &strip;
            under = &root;
        });
    }
    GameObject* original = nullptr;
    GameObject* under = nullptr;
};

TEST_F(Templates, ACopyCarriesTheTemplatesLookAndBoxesButNotItsBehaviours) {
    auto& copy = instantiate(*original, *under);
    EXPECT_EQ(copy.parent(), under);
    EXPECT_EQ(copy.tag, "strip");
    EXPECT_FLOAT_EQ(copy.localPosition.x, 40);
    EXPECT_FLOAT_EQ(copy.localScale.x, 2);
    EXPECT_FLOAT_EQ(copy.size.x, 300);
    EXPECT_FALSE(copy.activeSelf()); // a hidden template's copy waits to be shown
    EXPECT_FLOAT_EQ(copy.getComponent<Image>()->fillAmount, 0.25f);
    auto* emoji = copy.find("Emoji");
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->tag, "emoji");
    EXPECT_EQ(emoji->getComponent<Text>()->text, "hi");
    EXPECT_FLOAT_EQ(emoji->getComponent<BoxCollider2D>()->size.x, 30);
    EXPECT_EQ(copy.getComponent<Counter>(), nullptr);
}

TEST_F(Templates, ACopierAddsTheGamesOwnBehavioursWithTheirSettingsAndTheyStartWhenShown) {
    // A nonzero count on the template shows that the copy gets a new Counter: step is carried over
    // as 7, while starts begins at 0.
    original->getComponent<Counter>()->starts = 3;
    auto& copy = instantiate(*original, *under, [](const Component& component, GameObject& to) {
        // The cast gives null for components of other types, so the copier passes over them.
        if (auto* counter = dynamic_cast<const Counter*>(&component)) to.addComponent<Counter>().step = counter->step;
    });
    auto* counter = copy.getComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->step, 7);
    EXPECT_EQ(counter->starts, 0);
    copy.setActive(true);
    // Showing the copy is not enough: start runs in the next frame.
    testing_support::runFrames(engine, 1);
    EXPECT_EQ(counter->starts, 1);
}

} // namespace
