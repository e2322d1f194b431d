#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/WorkerPool.h"

namespace platform {

// One zlib stream of the data at zlib's fastest level, its bands compressed at once on the pool: each band is deflated
// on its own and ends on a full flush, so the bands join into one stream, and their Adler-32
// sums combine into the stream's. The bands depend only on the data's length, so the bytes are
// the same on every machine. Empty when zlib fails.
std::vector<std::uint8_t> zlibInBands(std::span<const std::uint8_t> data, WorkerPool& pool = WorkerPool::shared());

} // namespace platform
