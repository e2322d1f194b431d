#include "platform/SceneMemory.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render/ScaledPictures.h"

namespace platform {

void releaseAfterSceneChange() {
    ScaledPictures::shared().keepOnlyNextFrame();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
