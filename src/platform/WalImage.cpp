#include "platform/WalImage.h"

#include <map>
#include <vector>

namespace platform::wal_image {

namespace {

constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// SQLite's WAL checksum, carried on over `size` bytes (a multiple of 8) from `at`.
struct Checksum {
    bool bigEndianWords;
    std::uint32_t s0 = 0, s1 = 0;
    std::uint32_t word(const std::string& bytes, std::size_t at) const {
        std::uint32_t big = bigEndian(bytes, at);
        return bigEndianWords ? big : __builtin_bswap32(big);
    }
    void add(const std::string& bytes, std::size_t at, std::size_t size) {
        for (std::size_t i = at; i + 8 <= at + size; i += 8) {
            s0 += word(bytes, i) + s1;
            s1 += word(bytes, i + 4) + s0;
        }
    }
    bool matches(const std::string& bytes, std::size_t at) const { return bigEndian(bytes, at) == s0 && bigEndian(bytes, at + 4) == s1; }
};

} // namespace

std::optional<std::string> merged(std::string database, const std::string& wal) {
    static constexpr char kMagic[] = "SQLite format 3";
    if (database.size() < 100 || database.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) return std::nullopt;
    const std::uint32_t magic = wal.size() >= kWalHeader ? bigEndian(wal, 0) : 0;
    if (magic == 0x377f0682 || magic == 0x377f0683) {
        const std::size_t pageSize = bigEndian(wal, 8);
        Checksum sum{magic == 0x377f0683};
        sum.add(wal, 0, 24);
        if (pageSize >= 512 && pageSize <= 65536 && sum.matches(wal, 24)) {
            std::map<std::uint32_t, std::size_t> uncommitted; // page number -> where its data is
            for (std::size_t at = kWalHeader; at + kFrameHeader + pageSize <= wal.size(); at += kFrameHeader + pageSize) {
                // A frame of another generation of the WAL, or a torn one, ends what can be trusted.
                if (wal.compare(at + 8, 8, wal, 16, 8) != 0) break;
                sum.add(wal, at, 8);
                sum.add(wal, at + kFrameHeader, pageSize);
                if (!sum.matches(wal, at + 16)) break;
                uncommitted[bigEndian(wal, at)] = at + kFrameHeader;
                const std::uint32_t pagesAfterCommit = bigEndian(wal, at + 4);
                if (pagesAfterCommit == 0) continue;
                database.resize(static_cast<std::size_t>(pagesAfterCommit) * pageSize);
                for (auto [page, data] : uncommitted)
                    if (page >= 1 && page <= pagesAfterCommit) database.replace((page - 1) * pageSize, pageSize, wal, data, pageSize);
                uncommitted.clear();
            }
        }
    }
    // Bytes 18 and 19 say the file is in WAL mode; read from memory it has no WAL.
    database[18] = database[19] = 1;
    return database;
}

} // namespace platform::wal_image
