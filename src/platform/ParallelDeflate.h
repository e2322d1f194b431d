#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/WorkerPool.h"

namespace platform {

// Makes one band of the data (on any thread); each band is made once.
using MakeBand = std::function<void(int band, std::vector<std::uint8_t>& bytes)>;

// One zlib stream, at zlib's fastest level, of data made in bands, the bands made and compressed
// at once on the pool: each is deflated on its own and ends on a full flush, so the bands join
// into one stream and their Adler-32 sums combine into the stream's. Only the bands at work are
// held whole, so a large picture never sits in memory twice. Empty when zlib fails.
std::vector<std::uint8_t> zlibInBands(int bands, const MakeBand& makeBand, WorkerPool& pool = WorkerPool::shared());

} // namespace platform
