// The most memory a scripted round takes: tests/scripts/round.fss (a competition round to its
// results, the time-up popups and a lost round, then a free-mode look) played headless, as the
// driver plays it; and a whole session as the window plays it. Programs of their own, since the
// peak is the process's: run one benchmark at a time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "GameRig.h"
#include "app/WindowCanvas.h"
#include "engine/Resources.h"
#include "platform/WorkerPool.h"

namespace {

std::string script(const char* name) {
    std::ifstream in(std::string(FS_SCRIPT_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void BM_RoundPeakMemory(benchmark::State& state) {
    const std::string round = script("round.fss");
    for (auto _ : state) {
        GameRig rig;
        rig.play(round);
    }
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_RoundPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// tests/scripts/window_session.fss (the menu, the hub, a painted free event, a competition round
// to its results, the free studio left for the choice screen, the competition again) drawn every
// frame into a canvas at the size a window shows by default, pictures decoding on workers, with
// everything the window keeps. Also the resident memory on the choice screen at first and on
// coming back to it from the free studio.
void BM_WindowSessionPeakMemory(benchmark::State& state) {
    const std::string session = script("window_session.fss");
    const std::size_t firstChoice = session.find("expect-scene EventSelection\n");
    const std::size_t lastChoice = session.find("# The hub's Competition");
    if (firstChoice == std::string::npos || lastChoice == std::string::npos) return state.SkipWithError("the session script changed");
    const std::size_t afterFirst = firstChoice + std::string_view("expect-scene EventSelection\n").size();
    double choice = 0, back = 0;
    for (auto _ : state) {
        GameRig rig;
        engine::Engine& engine = rig.game().engine();
        engine.resources().decodeInBackground([](std::function<void()> work) { platform::WorkerPool::shared().post(std::move(work)); });
        WindowCanvas window(rig.game());
        engine.setDrawHook([&] { window.draw(540, 960); });
        rig.play(session.substr(0, afterFirst));
        choice = residentMiB();
        rig.play(session.substr(afterFirst, lastChoice - afterFirst));
        back = residentMiB();
        rig.play(session.substr(lastChoice));
        engine.setDrawHook({});
    }
    state.counters["peak_MiB"] = peakMiB();
    state.counters["choice_MiB"] = choice;
    state.counters["back_MiB"] = back;
}
BENCHMARK(BM_WindowSessionPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
