// One frame of a busy screen: 2,000 objects in a tree, many with an Image, and a given number
// of running tweens of every kind (long enough never to end while measured).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Tween.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;
// Counted down in steps of kFrame, this lasts about 60 million ticks.
constexpr float kForever = 1e6f;

// 50 panels, each with 3 rows of 12 items: 2,000 objects; every other item has an Image.
void buildScene(Scene& scene) {
    // Registered under the name that startTweens passes to its path tweens, so the two strings
    // must stay equal.
    scene.paths["Loop"] = {{200, 0, 0}, {200, 300, 0}, {-200, 300, 0}, {-200, 0, 0}};
    for (int p = 0; p < 50; ++p) {
        GameObject& panel = scene.createObject("Panel" + std::to_string(p));
        panel.localPosition = {static_cast<float>(p * 10 - 250), 0, 0};
        for (int r = 0; r < 3; ++r) {
            GameObject& row = panel.addChild("Row" + std::to_string(r));
            row.localPosition = {0, static_cast<float>(r * 100), 0};
            for (int i = 0; i < 12; ++i) {
                GameObject& item = row.addChild("Item" + std::to_string(i));
                item.localPosition = {static_cast<float>(i * 40), 0, 0};
                item.size = {32, 32};
                // Six of the twelve items in a row qualify, which makes 900 Images in the scene.
                if (i % 2 == 0) item.addComponent<Image>();
            }
        }
    }
}

// Starts exactly one tween for each n, cycling through ten cases. It needs an active scene that
// already holds items, because it dereferences the scene and takes a remainder by the item count.
void startTweens(Engine& engine, int count) {
    std::vector<GameObject*> items;
    for (auto& panel : engine.activeScene()->roots())
        for (auto& row : panel->children())
            for (auto& item : row->children()) items.push_back(item.get());

    Tweens& tweens = engine.tweens();
    for (int n = 0; n < count; ++n) {
        // Steps of three spread the tweens over the tree: n = 499 gives index 1497, in panel 41.
        // With 1,800 items the index first repeats at n = 600, so 500 tweens each get an item of
        // their own.
        GameObject& o = *items[static_cast<std::size_t>(n) * 3 % items.size()];
        Image* image = o.getComponent<Image>();
        switch (n % 10) {
        case 0: tweens.move(o, {500, 900, 0}, kForever).ease(Ease::OutQuad); break;
        case 1: tweens.moveLocal(o, {-30, 60, 0}, kForever).ease(Ease::InOutSine); break;
        case 2: tweens.moveX(o, 300, kForever).ease(Ease::OutBack); break;
        case 3: tweens.scale(o, 1.5f, kForever).ease(Ease::OutElastic); break;
        case 4: tweens.rotateZ(o, 360, kForever).ease(Ease::Linear); break;
        case 5: tweens.anchoredPosition(o, {80, -40}, kForever).ease(Ease::InOutCubic); break;
        case 6: tweens.path(o, "Loop", kForever).ease(Ease::InOutQuad); break;
        case 7:
            // An item without an Image gets a transform tween instead, so the number started still
            // equals count.
            if (image) tweens.fill(*image, 0, kForever).ease(Ease::OutBounce);
            else tweens.moveY(o, 50, kForever);
            break;
        case 8:
            if (image) tweens.color(*image, Color::black(), kForever).ease(Ease::InExpo);
            else tweens.anchoredY(o, 9, kForever);
            break;
        case 9:
            if (image) tweens.alpha(*image, 0, kForever).ease(Ease::OutCubic);
            else tweens.scale(o, 2, kForever);
            break;
        }
    }
}

// Building the scene and starting the tweens stay outside the timed loop. The scene must be
// activated before startTweens, which walks its roots.
void BM_Frame(benchmark::State& state) {
    Engine engine;
    engine.scenes().add("Bench", buildScene);
    engine.scenes().activateNow(0);
    startTweens(engine, static_cast<int>(state.range(0)));
    engine.tick(kFrame); // components start and the tweens join the running list
    engine.tick(kFrame);
    for (auto _ : state) engine.tick(kFrame);
    state.counters["tweens"] = static_cast<double>(engine.tweens().count());
}
// The run with no tweens gives the cost of the tree alone; the difference from the 500 run is what
// the tweens add.
BENCHMARK(BM_Frame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
