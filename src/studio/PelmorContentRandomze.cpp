/*
 * Walks the slots from 1 up and sends whichever child is there to a random slot, never aiming at
 * slot 0.
 */
#include "studio/PelmorContentRandomze.h"

#include "engine/Engine.h"

void PelmorContentRandomze::onEnable() {
    auto& content = gameObject();
    totalChild = content.childCount();
    for (int index = 1; index < content.childCount(); ++index)
        content.child(index)->setSiblingIndex(engine().random().range(1, content.childCount() - 1));
}
