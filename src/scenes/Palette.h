#pragma once
#include "engine/Math.h"

// The colours the screens tint their pictures with, one name each; the names follow the art's
// palette (assets/art/palette.tsv) where the colour is one of its rows. The menus and the studio
// were drawn with slightly different golds, mints, lilacs and skies and keep them as they are.
namespace palette {
inline constexpr engine::Color kBlush = engine::Color::rgb(0xfbe3ec);
inline constexpr engine::Color kPetal = engine::Color::rgb(0xf6c1d6);
inline constexpr engine::Color kBlossom = engine::Color::rgb(0xf7b6cf);
inline constexpr engine::Color kRose = engine::Color::rgb(0xe0559a);
inline constexpr engine::Color kBerry = engine::Color::rgb(0xb03a6f);
inline constexpr engine::Color kPlum = engine::Color::rgb(0x6b2a48);
inline constexpr engine::Color kCream = engine::Color::rgb(0xfff7f2);
inline constexpr engine::Color kSkin = engine::Color::rgb(0xf2c6a0);
inline constexpr engine::Color kSkinShade = engine::Color::rgb(0xe2a982);
inline constexpr engine::Color kHair = engine::Color::rgb(0x5a3a2e);
inline constexpr engine::Color kGold = engine::Color::rgb(0xf2b84b);
inline constexpr engine::Color kMarigold = engine::Color::rgb(0xf4b942);
inline constexpr engine::Color kMint = engine::Color::rgb(0x8fd3c1);
inline constexpr engine::Color kSeafoam = engine::Color::rgb(0x9ddcc4);
inline constexpr engine::Color kLilac = engine::Color::rgb(0xc9b6ef);
inline constexpr engine::Color kWisteria = engine::Color::rgb(0xb9a2e0);
inline constexpr engine::Color kSky = engine::Color::rgb(0x9fd3ef);
inline constexpr engine::Color kPowderBlue = engine::Color::rgb(0x9cc9ee);
inline constexpr engine::Color kNavy = engine::Color::rgb(0x2f4e8c);

constexpr engine::Color withAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
} // namespace palette
