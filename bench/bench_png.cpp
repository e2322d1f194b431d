// A capture's PNG of the dressed studio at 1080 x 1920: each row filter at zlib's fastest level,
// compressed in bands on the pool as captures are, beside stb's encoder at its own level (the
// files the game wrote before). Time is the caller's wall time; `bytes` is the file's size.
#include <benchmark/benchmark.h>

#include "GameRig.h"
#include "engine/Texture.h"
#include "platform/PngEncoder.h"
#include "platform/Screenshot.h"

namespace {

const engine::Texture& studioScreen() {
    static const engine::Texture screen = [] {
        GameRig rig;
        rig.play(kDressedStudio);
        engine::Texture canvas(1080, 1920);
        platform::renderFrame(rig.game().engine(), canvas);
        return canvas;
    }();
    return screen;
}

void BM_PngFilter(benchmark::State& state) {
    const auto filter = static_cast<platform::PngFilter>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) bytes = platform::encodePng(studioScreen(), filter).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PngFilter)->ArgName("filter")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PngStb(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = studioScreen().encodePng().size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PngStb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
