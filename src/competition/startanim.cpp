/*
 * Forwards the animation's closing call to VersusScreen, if the studio has one.
 */
#include "competition/startanim.h"

#include "competition/versus/VersusScreen.h"
#include "studio/DressUpTovel.h"

void startanim::CallDescriptionPanelCross() {
    if (auto* versus = studioPart<VersusScreen>()) versus->DescriptionCross();
}
