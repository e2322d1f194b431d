#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/PrefStore.h"

// The store hands back whatever its file holds, so a stored number that indexes or counts
// anything is checked where it is read, and counters stop at the int limits instead of wrapping.
namespace stored {

// The number under `key` when it lies in [low, high]; anything else (or nothing) reads as `fallback`.
inline int checked(const engine::PrefStore& prefs, std::string_view key, int low, int high, int fallback) {
    const int value = prefs.getInt(key, fallback);
    return value >= low && value <= high ? value : fallback;
}

// The 0-based place in a list of `count` of a 1-based number stored under `key`; `fallback` when
// the number names no item of the list.
inline int indexOf(const engine::PrefStore& prefs, std::string_view key, std::size_t count, int fallback = 0) {
    return checked(prefs, key, 1, static_cast<int>(count), fallback + 1) - 1;
}

// a + b, held at the largest or smallest int rather than overflowing.
inline std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// a - b for stored moments, held at the 64-bit limits: a clock or a stored value decades off
// must not wrap round.
inline std::int64_t saturatingDifference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Raises the counter under `key` by `by`, saturating; returns its new value.
inline std::int32_t add(engine::PrefStore& prefs, std::string_view key, std::int32_t by = 1) {
    const std::int32_t value = saturatingAdd(prefs.getInt(key), by);
    prefs.setInt(key, value);
    return value;
}

} // namespace stored
