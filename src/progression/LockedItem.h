#pragma once
#include "engine/GameObject.h"

// A lock lies over its item's button as a child of it; these act on that button.
namespace locked_item {

void setOpen(engine::GameObject& lock, bool open);
// The item's own handlers, run while it is still locked: the studio shows the item as a preview
// (or records it, once the offer is paid). Paint studios do not preview their painted make-up.
void press(engine::GameObject& lock);
void preview(engine::GameObject& lock);

} // namespace locked_item
