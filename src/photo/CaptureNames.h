#pragma once
#include <cstdint>
#include <string>

// The names photos are stored under, from a local time in ticks (100 ns since 1 January of year 1).
namespace capture_names {

// Year, month, day, "_", hour, minute, second, each without leading zeros: 9:05:03 on 7 May 2024
// gives "202457_953". Different times can share a name; the later capture then replaces the file.
std::string fileNameByDate(std::int64_t localTicks);

// The gallery's file name: "<product>_Capture{0}_yyyy-MM-dd_HH-mm-ss.png", where the gallery
// fills in "{0}".
std::string galleryFileName(const std::string& productName, std::int64_t localTicks);

} // namespace capture_names
