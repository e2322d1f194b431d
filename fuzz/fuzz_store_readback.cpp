// Any bytes in place of the store file: opening never crashes, whatever it salvages reads back,
// and the store it leaves keeps a new write across a restart.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

fs::path folder() {
    // scripts/fuzz points TMPDIR at memory where it can: the store syncs every commit to disk.
    static const fs::path made = [] {
        std::string pattern = (fs::temp_directory_path() / "fuzz-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return made;
}

// With FS_FUZZ_SEED_DIR set, a real store with a few values is put there to start from.
void writeSeed() {
    const char* seeds = std::getenv("FS_FUZZ_SEED_DIR");
    if (!seeds) return;
    const fs::path path = folder() / "seed.db";
    {
        platform::SqlitePrefStore store(path);
        store.batch([&] {
            store.setInt("TotalCoins", 350);
            store.setInt("PicNo", 3);
            store.setString("Tagname", "Young");
            for (int i = 0; i < 50; ++i) store.setString("lock " + std::to_string(i), std::string(30, 'x'));
        });
    }
    fs::create_directories(seeds);
    fs::copy_file(path, fs::path(seeds) / "store.db", fs::copy_options::overwrite_existing);
    fs::remove_all(folder());
    fs::create_directories(folder());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    const fs::path path = folder() / "prefs.db";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::SqlitePrefStore store(path);
        for (const auto& [key, value] : store.entries()) {
            const bool readsBack = value.index() == 0 ? store.getInt(key) == std::get<0>(value)
                                                      : store.getString(key) == std::get<1>(value);
            if (!readsBack) std::abort();
        }
        store.setInt("after", 1);
        if (!store.isPersistent()) return 0;
    }
    platform::SqlitePrefStore reopened(path);
    if (reopened.getInt("after") != 1) std::abort();
    return 0;
}
