#pragma once

namespace platform {

// At a scene change, what the last scene alone used goes back to the system: the pictures it
// scaled for the screen once the next frame shows it does not draw them, and the heap's free
// pages.
void releaseAfterSceneChange();
// Once at start: pictures, scaled copies and other large blocks get pages of their own, which go
// back to the system when freed (with glibc; a worker's heap otherwise keeps its freed top).
void mapLargeBlocks();
// Gives the heap's free pages back to the system (with glibc, which otherwise keeps them for the
// process; elsewhere nothing).
void trimHeap();

} // namespace platform
