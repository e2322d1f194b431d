#include "platform/SceneMemory.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render/ScaledPictures.h"

namespace platform {

void releaseAfterSceneChange() {
    ScaledPictures::shared().keepOnlyNextFrame();
    trimHeap();
}

void useOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
