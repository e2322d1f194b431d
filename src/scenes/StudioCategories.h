#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// The category bar: the dress half `DressItem` and the make-up half `MakeUpItems`, each in sections
// that its section buttons scroll into view (`DressGridContent`, `MakeUpGridContent`), with a button
// `MainGridGlows[n]` for every category number n (numbers without a category get a hidden one).
void buildCategoryBar(engine::GameObject& mainGrid, DressUpTovel& studio);

// An item strip `AllSubScrollers[n]` per category number, with a few placeholder item buttons
// that the wardrobe wires; the make-up colour buttons are handed to the studio. Each strip's
// buttons sit in its content object, which shuffles and slides in whenever the strip is shown.
void buildItemStrips(engine::GameObject& scroller, DressUpTovel& studio);

// A strip's items stand this far apart, and this many fit across the screen; a strip of more
// scrolls by drag.
inline constexpr float kStripStep = 210;
inline constexpr int kStripSlotsShown = 5;

// The object holding a strip's item buttons.
engine::GameObject& stripContent(engine::GameObject& strip);
