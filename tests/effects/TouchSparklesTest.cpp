/*
 * Checks that a touch on the screen object starts the particle system it was given, and that
 * ColorChange tints those particles without starting them.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "studio/decorations/ScreenTouchParticles.h"
#include "support/TestScene.h"

namespace {

TEST(ScreenTouchParticles, ATouchOnItsObjectSparklesInTheTintGiven) {
    engine::Engine engine;
    testing_support::openScene(engine, [](engine::Scene& s) {
        auto& screen = s.createObject("Screen");
        screen.size = {1080, 1920};
        screen.addComponent<engine::Image>();
        auto& sparkles = screen.addChild("Sparkles").addComponent<engine::ParticleSystem>();
        // The sparkles must be silent at first, or the check after the touch would prove nothing.
        sparkles.playOnAwake = false;
        screen.addComponent<ScreenTouchParticles>().screenParticles = &sparkles;
        sparkles.gameObject().addComponent<particle_ss>();
    });
    auto& sparkles = *engine.find("Screen/Sparkles")->getComponent<engine::ParticleSystem>();
    sparkles.gameObject().getComponent<particle_ss>()->ColorChange(1, 0.5f, 0, 1);
    EXPECT_EQ(sparkles.color, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_FALSE(sparkles.isPlaying());

    // The press has to land on the object, which is why it is given a size and an image; the tick
    // then lets the engine handle it.
    engine.input().pressPointer({100, 200});
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(sparkles.isPlaying());
}

} // namespace
