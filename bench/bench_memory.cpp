// The most memory a scripted round takes: tests/scripts/round.fss (a competition round to its
// results, the time-up popups and a lost round, then a free-mode look) played headless, as the
// driver plays it. A program of its own, since the peak is the process's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "GameRig.h"

namespace {

std::string script(const char* name) {
    std::ifstream in(std::string(FS_SCRIPT_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_RoundPeakMemory(benchmark::State& state) {
    const std::string round = script("round.fss");
    for (auto _ : state) {
        GameRig rig;
        rig.play(round);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_RoundPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
