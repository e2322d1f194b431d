#pragma once
#include "engine/PrefStore.h"

// Which avatar picture the player shows, 1-based: "PicTrue" 1 is the chosen picture "PicNo",
// 2 the newest unlocked "profileNo". 0 ("PicTrue" 0) leaves the scene's own picture.
inline int shownAvatarNumber(const engine::PrefStore& prefs) {
    switch (prefs.getInt("PicTrue")) {
    case 1: return prefs.getInt("PicNo");
    case 2: return prefs.getInt("profileNo");
    default: return 0;
    }
}
