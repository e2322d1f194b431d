/*
 * Checks corner cases of single effects, each in a small scene with its own engine: targets that
 * share a name, switching off and on again, list entries that are empty or destroyed, and starts
 * from an unusual place. The tests step the engine by short spans and look just before and just
 * after the moment something should happen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "competition/effects/Blink2.h"
#include "competition/effects/DropInPanels.h"
#include "competition/effects/Fireworks.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "services/FixedPromotions.h"
#include "studio/decorations/GreenBtnActivate.h"
#include "studio/decorations/HideShowObjects.h"
#include "studio/decorations/IconsObj.h"
#include "support/TestScene.h"

namespace {

using testing_support::openScene;
using testing_support::runSeconds;

// Rocket and firecracker look for a target of the same name. The rocket hides the first between
// 1.9 and 2.1 s, the firecracker the second between 9.9 and 10.1 s, which works only if a picture
// already hidden is passed over.
TEST(Fireworks, BurnOutStopsTheFlightAndTwoOfOneTargetNameEachHideAPictureStillShown) {
    engine::Engine engine;
    openScene(engine, [](engine::Scene& s) {
        for (int i = 0; i < 2; ++i) s.createObject("MeshRenderer3");
        auto& rocket = s.createObject("Rocket");
        rocket.addComponent<Rigidbody2D>();
        rocket.addComponent<ConstantForce2D>().force = {0, 1500};
        rocket.addComponent<Rocket3>();
        s.createObject("Cracker").addComponent<Firecracker3>();
    });
    auto& rocket = *engine.find("Rocket");
    // Both pictures have one name, so they are taken by their place among the roots. They must
    // stay the first two objects the scene creates.
    auto* first = engine.activeScene()->roots()[0].get();
    auto* second = engine.activeScene()->roots()[1].get();

    runSeconds(engine, 1.9);
    EXPECT_GT(rocket.localPosition.y, 0.f); // the thrust beats the fall
    runSeconds(engine, 0.2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // Both are needed for a full stop: a kinematic body no longer falls, and the disabled force no
    // longer pushes. The height must then stay exactly equal over the next second.
    EXPECT_TRUE(rocket.getComponent<Rigidbody2D>()->isKinematic);
    EXPECT_FALSE(rocket.getComponent<ConstantForce2D>()->enabled());
    const float stoppedAt = rocket.localPosition.y;
    runSeconds(engine, 1);
    EXPECT_EQ(rocket.localPosition.y, stoppedAt);

    runSeconds(engine, 6.8); // just before 10 s
    EXPECT_TRUE(second->activeSelf());
    runSeconds(engine, 0.2);
    EXPECT_FALSE(second->activeSelf()) << "the firecracker hides the picture the rocket left shown";
}

TEST(Blink2, BlinksAtRandomWithinASecondAndTheFirstActivationRunsTwoChains) {
    engine::Engine engine;
    // A fixed seed makes the random waits the same in each run.
    engine.random().seed(7);
    openScene(engine, [](engine::Scene& s) { s.createObject("Blink").addComponent<engine::Image>(); });
    auto& object = *engine.find("Blink");
    auto& blink = object.addComponent<Blink2>();
    runSeconds(engine, 0.02);
    // Two chains after the first activation, but one after switching off and on below, so
    // switching off also ends the chains that were running.
    EXPECT_EQ(engine.routines().count(), 2u);

    std::set<float> alphas;
    int changes = 0;
    // No alpha can be -1, so the first frame counts as a change.
    float last = -1;
    for (int frame = 0; frame < 600; ++frame) {
        testing_support::runFrames(engine, 1);
        float alpha = object.getComponent<engine::Image>()->color.a;
        alphas.insert(alpha);
        changes += alpha != last;
        last = alpha;
        EXPECT_GE(blink.time, 0.f);
        EXPECT_LE(blink.time, Blink2::kLongestWait);
    }
    // Only fully clear and fully opaque appear: the picture switches and never fades.
    EXPECT_EQ(alphas, (std::set<float>{0.f, 1.f}));
    EXPECT_GT(changes, 10); // ten seconds of blinks a second or so apart

    object.setActive(false);
    object.setActive(true);
    runSeconds(engine, 0.02);
    EXPECT_EQ(engine.routines().count(), 1u);
}

TEST(HideShowObjects, HidesItsListWhileShownSkippingEmptyAndGoneEntries) {
    engine::Engine engine;
    openScene(engine, [](engine::Scene& s) {
        auto& cover = s.createObject("Cover");
        // Switched off before the component is added, so the list is filled before the cover is
        // first shown.
        cover.setActive(false);
        auto& hider = cover.addComponent<HideShowObjects>();
        hider.objs = {&s.createObject("A"), nullptr, &s.createObject("Gone"), &s.createObject("B")};
    });
    // Leaves an entry in the list whose object no longer exists, next to the null one; the objects
    // after both must still be hidden and shown.
    engine.find("Gone")->destroy();
    runSeconds(engine, 0.05);
    auto& cover = *engine.find("Cover");
    cover.setActive(true);
    EXPECT_FALSE(engine.find("A")->activeSelf());
    EXPECT_FALSE(engine.find("B")->activeSelf());
    cover.setActive(false);
    EXPECT_TRUE(engine.find("A")->activeSelf());
    EXPECT_TRUE(engine.find("B")->activeSelf());
}

TEST(PopIns, StartFromNothingEachTimeTheyAreShownAndReachFullSizeOnTime) {
    struct Case {
        const char* name;
        void (*add)(engine::GameObject&);
        float delay;
        float seconds;
    } cases[] = {
        {"GreenBtnActivate", [](engine::GameObject& o) { o.addComponent<GreenBtnActivate>(); }, 0, 1},
        {"CrossApper", [](engine::GameObject& o) { o.addComponent<services::CrossApper>(); }, 2.5f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        openScene(engine, [&](engine::Scene& s) { c.add(s.createObject("PopIn")); });
        auto& popIn = *engine.find("PopIn");
        // The second round begins at the full size the first one reached, so it shows that the
        // scale really goes back to zero.
        for (int time = 0; time < 2; ++time) {
            popIn.setActive(false);
            popIn.setActive(true);
            // For a delay of 2.5 s the stops are at 2.45 s, still nothing, at 3 s, halfway through
            // growing, and at 3.6 s, just past the end. Without a delay they are at 0, 0.5 and 1.1
            // s.
            runSeconds(engine, std::max(c.delay - 0.05f, 0.f));
            EXPECT_EQ(popIn.localScale.x, 0.f);
            runSeconds(engine, c.seconds / 2 + std::min(c.delay, 0.05f));
            EXPECT_GT(popIn.localScale.x, 0.3f);
            // The limit lies above 1 because the growth may overshoot full size on its way.
            EXPECT_LT(popIn.localScale.x, 1.2f);
            runSeconds(engine, c.seconds / 2 + 0.1);
            EXPECT_FLOAT_EQ(popIn.localScale.x, 1.f);
        }
    }
}

TEST(IconsObj, AnIconAboveTheTopMovesDownToItAtTheSamePace) {
    engine::Engine engine;
    openScene(engine, [](engine::Scene& s) {
        auto& panel = s.createObject("IconPanel");
        auto& icons = panel.addChild("Icons");
        icons.localPosition.y = 1010;
        panel.addComponent<IconsObj>()._Icons = &icons;
    });
    runSeconds(engine, 0.5);
    // Thirty units in half a second is 60 a second, downwards.
    EXPECT_NEAR(engine.find("IconPanel/Icons")->localPosition.y, 980, 2);
    runSeconds(engine, 0.7);
    // Lookups also return objects that are switched off, as with the cover above, so null means
    // the panel has been destroyed and not just hidden.
    EXPECT_EQ(engine.find("IconPanel"), nullptr);
}

TEST(PanelOnAchiv, ReopeningMidSlideStartsTheDropAgainFromTheTop) {
    engine::Engine engine;
    openScene(engine, [](engine::Scene& s) {
        auto& panel = s.createObject("Panel");
        panel.addComponent<PanelOnAchiv>().Content = &panel.addChild("Content");
    });
    auto& panel = *engine.find("Panel");
    runSeconds(engine, 0.5);
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(engine.find("Panel/Content")->localPosition.y, 915.f);
    runSeconds(engine, 0.8);
    // Had the slide gone on from where it was, 1.3 s would have passed by now and it would be
    // over, as a full drop is done within 1.1 s. Being above 100 shows it began anew.
    EXPECT_GT(engine.find("Panel/Content")->localPosition.y, 100.f); // still on its way
    runSeconds(engine, 0.3);
    EXPECT_NEAR(engine.find("Panel/Content")->localPosition.y, 15.90007f, 0.01);
}

} // namespace
