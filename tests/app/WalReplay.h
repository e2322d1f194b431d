#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/PrefStore.h"
#include "platform/SqlitePrefStore.h"

// What a kill leaves on disk: after a run in a real store, its WAL holds every commit in order,
// and each prefix of it ending at a commit is what a kill after that write leaves.
namespace wal_replay {

namespace fs = std::filesystem;
using Entries = engine::PrefStore::Entries;

inline std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys of `all` that a test follows.
inline Entries part(const Entries& all, const std::vector<std::string>& keys) {
    Entries kept;
    for (const auto& key : keys)
        if (auto it = all.find(key); it != all.end()) kept.insert(*it);
    return kept;
}

inline std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where each commit in a WAL file ends: a kill after any write leaves exactly one of these.
inline std::vector<std::size_t> commitEnds(const std::string& wal) {
    std::vector<std::size_t> ends;
    if (wal.size() < 32) return ends;
    const std::size_t frame = 24 + bigEndian(wal, 8);
    for (std::size_t at = 32; at + frame <= wal.size(); at += frame)
        if (bigEndian(wal, at + 4) != 0) ends.push_back(at + frame);
    return ends;
}

// The store `data` holds while the game still runs, as reopened after a kill at each of its
// commits in turn (in `scratch`): the followed keys only.
inline std::vector<Entries> statesAfterEachCommit(const fs::path& data, const fs::path& scratch,
                                                  const std::vector<std::string>& keys) {
    const std::string main = bytesOf(data / "prefs.db"), wal = bytesOf(data / "prefs.db-wal");
    std::vector<Entries> states;
    for (std::size_t end : commitEnds(wal)) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        std::ofstream(scratch / "prefs.db", std::ios::binary) << main;
        std::ofstream(scratch / "prefs.db-wal", std::ios::binary) << wal.substr(0, end);
        platform::SqlitePrefStore reopened(scratch / "prefs.db");
        states.push_back(part(reopened.entries(), keys));
    }
    return states;
}

} // namespace wal_replay
