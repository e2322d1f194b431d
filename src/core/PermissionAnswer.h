#pragma once
#include "engine/PrefStore.h"

// The player's answer to the game's own question before the device's storage permission: it has
// been asked ("PermissionPopUpTrue") and whether they agreed ("PermissionAccepted").
namespace permission_answer {

inline void accept(engine::PrefStore& prefs) {
    prefs.setInt("PermissionPopUpTrue", 1);
    prefs.setInt("PermissionAccepted", 1);
}

inline void decline(engine::PrefStore& prefs) {
    prefs.setInt("PermissionAccepted", 0);
    prefs.setInt("PermissionPopUpTrue", 1);
}

} // namespace permission_answer
