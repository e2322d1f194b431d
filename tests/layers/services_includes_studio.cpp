// Planted on purpose: services may not see the studio, so this must not compile.
#include <studio/DressUpTovel.h>
