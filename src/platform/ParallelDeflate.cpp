#include "platform/ParallelDeflate.h"

#include <zlib.h>

#include <atomic>

namespace platform {

namespace {

struct Band {
    std::vector<std::uint8_t> out;
    uLong adler = 0;
    std::size_t size = 0;
};

// Raw deflate (no header of its own), ending on a full flush or, for the last band, the final
// block. The output grows as needed from a guess: screens shrink about fifteen times.
bool deflateBand(const std::vector<std::uint8_t>& in, Band& band, bool last) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    band.out.resize(in.size() / 8 + 64);
    z.next_out = band.out.data();
    z.avail_out = static_cast<uInt>(band.out.size());
    bool whole = false;
    for (;;) {
        const int result = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
        if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && z.avail_out > 0)) break;
        // A flush is complete when it leaves room unused.
        if (last ? result == Z_STREAM_END : z.avail_out > 0) {
            whole = true;
            break;
        }
        const std::size_t used = band.out.size();
        band.out.resize(used * 2);
        z.next_out = band.out.data() + used;
        z.avail_out = static_cast<uInt>(used);
    }
    band.out.resize(band.out.size() - z.avail_out);
    deflateEnd(&z);
    band.adler = adler32(adler32(0, nullptr, 0), in.data(), static_cast<uInt>(in.size()));
    band.size = in.size();
    return whole;
}

} // namespace

std::vector<std::uint8_t> zlibInBands(int bands, const MakeBand& makeBand, WorkerPool& pool) {
    std::vector<Band> made(static_cast<std::size_t>(bands));
    std::atomic<bool> failed{false};
    pool.forEachPart(bands, [&](int i) {
        std::vector<std::uint8_t> bytes;
        makeBand(i, bytes);
        if (!deflateBand(bytes, made[static_cast<std::size_t>(i)], i == bands - 1)) failed = true;
    });
    if (failed || bands <= 0) return {};

    // The header says deflate with a 32 KiB window at the fastest setting; (0x78 << 8 | 0x01) % 31 == 0.
    std::vector<std::uint8_t> stream{0x78, 0x01};
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : made) {
        stream.insert(stream.end(), band.out.begin(), band.out.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.size));
    }
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<std::uint8_t>(adler >> shift));
    return stream;
}

} // namespace platform
