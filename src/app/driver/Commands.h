#pragma once
#include <vector>

#include "app/driver/DriverContext.h"

// Each family of driver commands lives with the system it drives.
namespace driver {

std::vector<Command> flowCommands();    // boot, load, advance, frames, seed, clock
std::vector<Command> inputCommands();   // tap, drag, back, call, set, activate
std::vector<Command> storeCommands();   // pref-set, expect-pref*
std::vector<Command> inspectCommands(); // expect-*, print, dump, screenshot
std::vector<Command> deviceCommands();  // network, files, urls, toasts
std::vector<Command> adCommands();      // ads, ping, expect-banner, expect-ads, expect-event
std::vector<Command> conditionCommands(); // remote, screen, memory, wait-photos
std::vector<Command> permissionCommands(); // permission, expect-quit
std::vector<Command> galleryCommands();    // expect-gallery-file
std::vector<Command> strokeCommands();     // drag-through, drag-at, expect-painted
std::vector<Command> revealCommands();     // reveal: drag a strip until an item shows
std::vector<Command> extentCommands();     // expect-size, expect-inside: what an object draws, in canvas units

// Shared by print: one stored value, or "(absent)".
void printStored(Context& ctx, const std::string& key);

} // namespace driver
