#pragma once
#include <cstdint>
#include <vector>

#include "engine/Texture.h"
#include "platform/WorkerPool.h"

namespace platform {

// The PNG row filters; a picture is written with one of them on every row.
enum class PngFilter : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };
// Captures are screens of flat colour and soft gradients; of the filters at zlib's fastest
// level, "up" makes the smallest files of the game's screens (bench_png measures all four).
constexpr PngFilter kCaptureFilter = PngFilter::Up;

// PNG bytes of a picture, top row first as image files keep it; empty when it cannot be encoded.
// Rows are filtered and compressed at zlib's fastest level in bands at once on the pool.
std::vector<std::uint8_t> encodePng(const engine::Texture& picture, PngFilter filter = kCaptureFilter,
                                    WorkerPool& pool = WorkerPool::shared());

} // namespace platform
