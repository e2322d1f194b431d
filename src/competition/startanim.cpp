#include "competition/startanim.h"

#include "studio/DressUpTovel.h"

void startanim::CallDescriptionPanelCross() {
    if (auto* studio = DressUpTovel::instance) studio->DescriptionCross();
}
