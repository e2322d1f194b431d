// The cost of one durable preference write: a committed SQLite statement per call.
// Set TMPDIR to measure on another disk.
#include "platform/SqlitePrefStore.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A store in a folder of its own, removed afterwards.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        store_ = std::make_unique<platform::SqlitePrefStore>(folder_ / "prefs.db");
    }
    ~ScratchStore() {
        store_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    platform::SqlitePrefStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::SqlitePrefStore> store_;
};

void BM_SetInt(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store().isPersistent()) {
        state.SkipWithError("the store is not writing to disk");
        return;
    }
    std::int32_t coins = 0;
    for (auto _ : state) scratch.store().setInt("coins", ++coins);
}

void BM_SetString(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store().isPersistent()) {
        state.SkipWithError("the store is not writing to disk");
        return;
    }
    const std::array<std::string, 4> outfits{"gala gown, pearl clutch", "denim jacket, white sneakers",
                                             "silk kimono ✨", "tweed suit, beret, ankle boots"};
    std::size_t next = 0;
    for (auto _ : state) scratch.store().setString("outfit", outfits[next++ % outfits.size()]);
}

// Repetitions give the median across runs; every run includes its share of WAL checkpoints.
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
