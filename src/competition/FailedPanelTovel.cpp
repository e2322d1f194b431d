#include "competition/FailedPanelTovel.h"

#include "competition/Shown.h"

void FailedPanelTovel::onEnable() {
    competition::setShown(WantToExitPanel, false);
    competition::setShown(TimerPanel, false);
}
