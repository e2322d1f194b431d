#pragma once
#include <array>
#include <string_view>

// The coins of the reward effects (assets/art/coins/).
namespace coin_art {

inline constexpr std::string_view kCoin = "coins/coin";
// A turn of the coin in four pictures, face on to edge on and back, for coinsSpriteChange.
inline constexpr std::array<std::string_view, 4> kSpin = {"coins/spin/1", "coins/spin/2", "coins/spin/3",
                                                          "coins/spin/4"};
inline constexpr std::string_view kSparkle = "coins/sparkle";

} // namespace coin_art
