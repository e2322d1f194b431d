#pragma once

namespace platform {

// At a scene change, what the last scene alone used goes back to the system: the pictures it
// scaled for the screen once the next frame shows it does not draw them, and the heap's free
// pages.
void releaseAfterSceneChange();
// Once at start, before the workers run: every thread allocates from the one heap, which a trim
// gives back whole (glibc keeps a heap per worker, and never trims its top, where the pictures a
// worker decoded lay).
void useOneHeap();
// Gives the heap's free pages back to the system (with glibc, which otherwise keeps them for the
// process; elsewhere nothing).
void trimHeap();

} // namespace platform
