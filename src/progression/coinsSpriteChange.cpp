/*
 * showNext sets one picture and schedules itself again, so the single call in start keeps the
 * chain going.
 */
#include "progression/coinsSpriteChange.h"

#include "engine/Engine.h"
#include "engine/Graphic.h"

void coinsSpriteChange::start() { showNext(); }

void coinsSpriteChange::showNext() {
    if (!DiamondImages.empty()) {
        // Checked before the read: with 4 pictures an index of 4 wraps to 0, and so does a
        // negative one.
        if (imagesCount < 0 || imagesCount >= static_cast<int>(DiamondImages.size())) imagesCount = 0;
        if (auto* image = gameObject().getComponent<engine::Image>()) image->sprite = DiamondImages[imagesCount];
        ++imagesCount;
    }
    engine().scheduler().after(*this, kFrameSeconds, [this] { showNext(); });
}
