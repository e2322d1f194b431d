#pragma once

namespace platform {

// At a scene change, what the last scene alone used goes back to the system: the pictures it
// scaled for the screen once the next frame shows it does not draw them, and the heap's free
// pages (with glibc, which otherwise keeps them for the process).
void releaseAfterSceneChange();

} // namespace platform
