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

void mapLargeBlocks() {
#if defined(__GLIBC__)
    // Above a quarter of a 256 x 256 picture; a fixed threshold also stops glibc from raising it
    // to the largest block ever freed.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

void trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
