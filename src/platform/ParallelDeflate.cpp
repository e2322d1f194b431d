#include "platform/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// About 2 ms of zlib's fastest level a band; a capture makes 16, enough for every helper.
constexpr std::size_t kBandBytes = 512 * 1024;
constexpr std::size_t kMostBands = 16;

struct Band {
    std::span<const std::uint8_t> in;
    std::vector<std::uint8_t> out;
    uLong adler = 0;
};

// Raw deflate (no header of its own), ending on a full flush or, for the last band, the final block.
bool deflateBand(Band& band, bool last) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // Room for stored blocks at worst and the flush's empty block.
    band.out.resize(deflateBound(&z, band.in.size()) + 16);
    z.next_in = const_cast<Bytef*>(band.in.data());
    z.avail_in = static_cast<uInt>(band.in.size());
    z.next_out = band.out.data();
    z.avail_out = static_cast<uInt>(band.out.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
    const bool whole = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    band.out.resize(band.out.size() - z.avail_out);
    deflateEnd(&z);
    band.adler = adler32(adler32(0, nullptr, 0), band.in.data(), static_cast<uInt>(band.in.size()));
    return whole;
}

} // namespace

std::vector<std::uint8_t> zlibInBands(std::span<const std::uint8_t> data, WorkerPool& pool) {
    const std::size_t count = std::clamp<std::size_t>(data.size() / kBandBytes, 1, kMostBands);
    std::vector<Band> bands(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t begin = data.size() * i / count, end = data.size() * (i + 1) / count;
        bands[i].in = data.subspan(begin, end - begin);
    }
    std::atomic<bool> failed{false};
    pool.forEachPart(static_cast<int>(count), [&](int i) {
        if (!deflateBand(bands[i], std::size_t(i) == count - 1)) failed = true;
    });
    if (failed) return {};

    // The header says deflate with a 32 KiB window at the fastest setting; (0x78 << 8 | 0x01) % 31 == 0.
    std::vector<std::uint8_t> stream{0x78, 0x01};
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        stream.insert(stream.end(), band.out.begin(), band.out.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.in.size()));
    }
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<std::uint8_t>(adler >> shift));
    return stream;
}

} // namespace platform
