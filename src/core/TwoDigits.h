#pragma once
#include <cstdlib>
#include <string>

// Counters show at least two digits ("{0:00}"): 7 reads "07", 250 reads "250".
inline std::string twoDigits(int value) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}
