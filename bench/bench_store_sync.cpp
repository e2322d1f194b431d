// What saving progress so that it survives a power cut costs: each commit is synced to the WAL
// (synchronous FULL). Compared with the same commit left to the next checkpoint's sync (NORMAL),
// and with one player action of four keys saved as one batch. Set TMPDIR to measure another disk.
#include "platform/SqlitePrefStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-sync-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_WriteSyncedToDisk(benchmark::State& state) {
    ScratchFolder folder;
    platform::SqlitePrefStore store(folder.path / "prefs.db");
    std::int32_t coins = 0;
    for (auto _ : state) store.setInt("TotalCoins", ++coins);
}

void BM_ChestLandingAsOneBatch(benchmark::State& state) {
    ScratchFolder folder;
    platform::SqlitePrefStore store(folder.path / "prefs.db");
    std::int32_t n = 0;
    for (auto _ : state) {
        ++n;
        store.batch([&] {
            store.setInt("TotalCoins", n);
            store.setInt("XpAmount", n % 100);
            store.setInt("XplevelNo", n / 100 + 1);
            store.setInt("LevelPofilePlayerd", n);
        });
    }
}

// The same upsert through a plain connection in WAL mode with synchronous NORMAL.
void BM_WriteLeftToTheCheckpoint(benchmark::State& state) {
    ScratchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "prefs.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, int_value INTEGER, text_value TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs VALUES ('TotalCoins', 'int', ?1, NULL) "
                       "ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value",
                       -1, &upsert, nullptr);
    std::int32_t coins = 0;
    for (auto _ : state) {
        sqlite3_bind_int(upsert, 1, ++coins);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_WriteSyncedToDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChestLandingAsOneBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteLeftToTheCheckpoint)->Unit(benchmark::kMicrosecond);
