/*
 * Checks the timing of the celebration effects from a table of cases. A case builds a small scene,
 * reads one number from it and lists what that number should be at given seconds; the single test
 * at the end plays each case in an engine of its own. Visibility and playing are turned into 1 or
 * 0 so that they can be compared in the same way as positions and scales. The firework cases are
 * generated from kFireworkTimings, so a new row there is tested without any change here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "competition/effects/Blink2.h"
#include "competition/effects/DropInPanels.h"
#include "competition/effects/Fireworks.h"
#include "competition/effects/flying_star.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "studio/decorations/GreenBtnActivate.h"
#include "studio/decorations/IconsObj.h"
#include "support/TestScene.h"

namespace {

using testing_support::openScene;

// The row has to be known at compile time because it is a template argument of Firework. The
// object to be hidden is a separate one in the scene, created under the target name from the same
// row.
template <int Row>
void addFirework(engine::Scene& scene) {
    auto& rocket = scene.createObject("Firework");
    rocket.addComponent<Rigidbody2D>();
    rocket.addComponent<ConstantForce2D>().force = {0, 1200};
    rocket.addComponent<Firework<Row>>();
    scene.createObject(std::string(kFireworkTimings[Row].target));
}
using SceneBuilder = void (*)(engine::Scene&);
// Makes one instance of addFirework for each row and keeps their addresses in an array, so that
// cases() can pick a builder with a row number known only at run time.
constexpr auto kFireworkBuilders = []<int... Row>(std::integer_sequence<int, Row...>) {
    return std::array<SceneBuilder, sizeof...(Row)>{&addFirework<Row>...};
}(std::make_integer_sequence<int, kFireworkTimings.size()>());

struct Sample {
    double at;     // seconds since the scene opened
    float expected;
};
// The samples must be in rising order of time, since the test runs only the difference between one
// sample and the next. The tolerance applies to all samples of a case.
struct Case {
    std::string name;
    std::function<void(engine::Scene&)> build;
    std::function<float(engine::Engine&)> observe;
    std::vector<Sample> samples;
    float tolerance = 0.01f;
};

// The object must still be found by name once it is hidden, as the result is used without a null
// check.
float shown(engine::Engine& e, std::string_view name) { return e.find(name)->activeSelf() ? 1.f : 0.f; }
float localY(engine::Engine& e, std::string_view name) { return e.find(name)->localPosition.y; }

std::vector<Case> cases() {
    std::vector<Case> all;
    for (std::size_t row = 0; row < kFireworkTimings.size(); ++row) {
        const auto& timing = kFireworkTimings[row];
        // Two samples, 0.1 s either side of the row's time, show that the target is hidden then
        // and not merely at some point before.
        all.push_back({std::string(timing.component) + " hides " + std::string(timing.target), kFireworkBuilders[row],
                       [target = timing.target](engine::Engine& e) { return shown(e, target); },
                       {{timing.seconds - 0.1, 1}, {timing.seconds + 0.1, 0}}});
    }
    // One round lasts 17 s: the flight ends at 9 + 7 = 16 s and the sparkles stop 1 s later. The
    // next 9 s rest ends at 17 + 9 = 26 s, when they start again.
    all.push_back({"flying_star's sparkles: rest 9 s, fly 7 s, stop at 17 s, again at 26 s",
                   [](engine::Scene& s) {
                       s.paths["star_path1"] = {{0, 0, 0}, {500, 300, 0}, {1000, 0, 0}};
                       auto& star = s.createObject("Star");
                       // With playing on awake turned off, the sample at 8.9 s can read 0 until
                       // the star itself starts the sparkles.
                       star.addComponent<engine::ParticleSystem>().playOnAwake = false;
                       star.addComponent<flying_star>();
                   },
                   [](engine::Engine& e) { return e.find("Star")->getComponent<engine::ParticleSystem>()->isPlaying() ? 1.f : 0.f; },
                   {{8.9, 0}, {9.1, 1}, {16.9, 1}, {17.1, 0}, {25.9, 0}, {26.1, 1}}});
    // The last sample, at 17.5 s, shows that the star stays at the end of its path instead of
    // jumping back when the next rest begins.
    all.push_back({"flying_star arrives at the path's end at 16 s",
                   [](engine::Scene& s) {
                       s.paths["star_path1"] = {{500, 300, 0}, {1000, 0, 0}};
                       s.createObject("Star").addComponent<flying_star>();
                   },
                   [](engine::Engine& e) { return e.find("Star")->position().x; },
                   {{8.9, 0}, {16.1, 1000}, {17.5, 1000}},
                   0.5f});
    // An even slide is halfway at 0.5 s: (915 + 15.9) / 2 = 465.45.
    all.push_back({"PanelOnAchiv drops its content from 915 to 15.9 in 1 s, evenly",
                   [](engine::Scene& s) {
                       auto& panel = s.createObject("Panel");
                       panel.addComponent<PanelOnAchiv>().Content = &panel.addChild("Content");
                   },
                   [](engine::Engine& e) { return localY(e, "Panel/Content"); },
                   {{0.0, 915}, {0.5, 465.45f}, {1.1, 15.90007f}},
                   2.f});
    // The usual bounce-out curve has covered 0.765625 of the way at half time, which leaves 1600 *
    // 0.234375 = 375.
    all.push_back({"PanelAnimateTovel falls from 1600 and bounces to rest in 1 s",
                   [](engine::Scene& s) { s.createObject("Panel").addComponent<PanelAnimateTovel>(); },
                   [](engine::Engine& e) { return localY(e, "Panel"); },
                   {{0.0, 1600}, {0.5, 375}, {1.1, 0}},
                   8.f});
    all.push_back({"GreenBtnActivate pops in from nothing in 1 s",
                   [](engine::Scene& s) { s.createObject("Green").addComponent<GreenBtnActivate>(); },
                   [](engine::Engine& e) { return e.find("Green")->localScale.x; },
                   {{0.0, 0}, {1.1, 1}}});
    // At 60 a second the icons are at 600 after 10 s and at 942 after 15.7 s. They reach 950 at
    // about 15.83 s, so by 16 s the panel is gone and the reader returns -1 instead of following a
    // null pointer.
    all.push_back({"IconsObj rises at 60 a second and takes its panel at 950",
                   [](engine::Scene& s) {
                       auto& panel = s.createObject("IconPanel");
                       auto& icons = panel.addChild("Icons");
                       panel.addComponent<IconsObj>()._Icons = &icons;
                   },
                   [](engine::Engine& e) { return e.find("IconPanel") ? localY(e, "IconPanel/Icons") : -1.f; },
                   {{10.0, 600}, {15.7, 942}, {16.0, -1}},
                   2.f});
    return all;
}

TEST(CelebrationTimings, EachEffectShowsWhatItShouldWhenItShould) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        openScene(engine, c.build);
        double now = 0;
        for (const auto& sample : c.samples) {
            // Sample times count from the opening of the scene, so only the time since the
            // previous sample is run.
            testing_support::runSeconds(engine, sample.at - now);
            now = sample.at;
            EXPECT_NEAR(c.observe(engine), sample.expected, c.tolerance) << "at " << sample.at << " s";
        }
    }
}

} // namespace
