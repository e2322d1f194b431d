#pragma once

// The menu screens' pictures (assets/art/ui/, bag/, avatar/):
//   "ui/round/WxH/R"  white rounded rectangle of one of the sizes in ui/round/_variants.tsv
//   "ui/circle", "ui/ring", "ui/lock", "ui/home", "ui/back", "ui/arrow/left", "ui/arrow/right",
//   "ui/heart", "ui/star", "ui/coin", "ui/figure", "ui/model", "bag/On", "bag/Off", "avatar/1".."avatar/16",
//   "event/look/1".."event/look/12" (the free events, then the competitions)
namespace menu_art {

inline constexpr int kAvatarCount = 16;

} // namespace menu_art
