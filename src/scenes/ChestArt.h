#pragma once
#include <string_view>

namespace engine {
class Resources;
}

// The reward chest's pictures, drawn by code under "chest/" in the studio's palette.
namespace chest_art {

inline constexpr std::string_view kClosed = "chest/closed";
inline constexpr std::string_view kOpen = "chest/open"; // lid thrown back, coins heaped inside
inline constexpr std::string_view kShine = "chest/shine"; // gold rays to turn behind the chest
inline constexpr std::string_view kNoThanks = "chest/nothanks"; // a cream pill with a rose rim
inline constexpr std::string_view kContinue = "chest/continue"; // a mint pill, a forward arrow at its end
inline constexpr std::string_view kPointer = "chest/pointer"; // the multiplier bar's needle
inline constexpr std::string_view kVideo = "chest/video"; // a play mark for the video buttons

// Drawn once per resource set, on the first request.
void addChestArt(engine::Resources& resources);

} // namespace chest_art
