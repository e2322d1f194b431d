#pragma once
#include <string_view>

// The reward chest's pictures (assets/art/chest/).
namespace chest_art {

inline constexpr std::string_view kClosed = "chest/closed";
inline constexpr std::string_view kOpen = "chest/open"; // lid thrown back, coins heaped inside
inline constexpr std::string_view kShine = "chest/shine"; // gold rays to turn behind the chest
inline constexpr std::string_view kNoThanks = "chest/nothanks"; // a cream pill with a rose rim
inline constexpr std::string_view kContinue = "chest/continue"; // a mint pill, a forward arrow at its end
inline constexpr std::string_view kPointer = "chest/pointer"; // the multiplier bar's needle
inline constexpr std::string_view kVideo = "chest/video"; // a play mark for the video buttons

} // namespace chest_art
