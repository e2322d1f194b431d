#pragma once
#include "engine/Published.h"

// The studio's interstitial rhythm, as rewards paid outside the studio reach it.
class StudioAdPacing : public engine::Published<StudioAdPacing> {
public:
    // A watched coin video cancels a running ad countdown and holds off the next.
    virtual void holdOffAds() = 0;

protected:
    ~StudioAdPacing() = default;
};
