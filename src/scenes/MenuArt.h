#pragma once
#include <cstdint>

#include "engine/Math.h"

// The menu screens' pictures (assets/art/ui/, bag/, avatar/) and the colours they are tinted with:
//   "ui/round/WxH/R"  white rounded rectangle of one of the sizes in ui/round/_variants.tsv
//   "ui/circle", "ui/ring", "ui/lock", "ui/home", "ui/back", "ui/arrow/left", "ui/arrow/right",
//   "ui/heart", "ui/star", "ui/coin", "ui/figure", "ui/model", "bag/On", "bag/Off", "avatar/1".."avatar/16",
//   "event/look/1".."event/look/12" (the free events, then the competitions)
namespace menu_art {

inline constexpr int kAvatarCount = 16;

namespace palette {
inline constexpr std::uint32_t Blush = 0xfbe3ec;
inline constexpr std::uint32_t Petal = 0xf6c1d6;
inline constexpr std::uint32_t Rose = 0xe0559a;
inline constexpr std::uint32_t Plum = 0xb03a6f;
inline constexpr std::uint32_t Ink = 0x6b2a48;
inline constexpr std::uint32_t Cream = 0xfff7f2;
inline constexpr std::uint32_t Skin = 0xf2c6a0;
inline constexpr std::uint32_t Gold = 0xf4b942;
inline constexpr std::uint32_t Sky = 0x9fd3ef;
inline constexpr std::uint32_t Navy = 0x2f4e8c;
inline constexpr std::uint32_t Mint = 0x9ddcc4;
inline constexpr std::uint32_t Lilac = 0xc9b6ef;
} // namespace palette

inline engine::Color color(std::uint32_t hex, float alpha = 1) { return engine::Color::rgb(hex, alpha); }

} // namespace menu_art
