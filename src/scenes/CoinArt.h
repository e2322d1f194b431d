#pragma once
#include <array>
#include <string_view>

namespace engine {
class Resources;
}

// The coins of the reward effects, drawn by code under "coins/" in the studio's palette.
namespace coin_art {

inline constexpr std::string_view kCoin = "coins/coin";
// A turn of the coin in four pictures, face on to edge on and back, for coinsSpriteChange.
inline constexpr std::array<std::string_view, 4> kSpin = {"coins/spin/1", "coins/spin/2", "coins/spin/3",
                                                          "coins/spin/4"};
inline constexpr std::string_view kSparkle = "coins/sparkle";

// Drawn once per resource set, on the first request.
void addCoinArt(engine::Resources& resources);

} // namespace coin_art
