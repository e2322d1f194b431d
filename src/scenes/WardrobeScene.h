#pragma once
#include "core/StudioMode.h"

namespace engine {
class GameObject;
}
class DressUpTovel;

// Whether the wardrobe fills the item strip of this category in this studio scene (the others keep
// the category bar's own buttons: the painted make-up's colours, the extra hair tabs).
bool wardrobeFillsStrip(int category, StudioMode mode);

// The wardrobe's share of a studio scene, once the stage, the model and the item strips are built:
// each strip's remove button and item buttons wired to the studio's apply operations, with their
// highlights; the background layers, sparkles and task sounds; the studio's references to the
// model's parts and its picture tables.
void buildWardrobe(engine::GameObject& scroller, DressUpTovel& studio);

// The coin-unlock panel's buy button and close button `crossbtn`, with the panel's `Checker`.
void addCoinUnlockControls(engine::GameObject& panel);
