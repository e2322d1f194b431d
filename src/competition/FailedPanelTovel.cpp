/*
 * Enabling this component hides both referenced panels, WantToExitPanel and TimerPanel.
 */
#include "competition/FailedPanelTovel.h"

#include "core/Shown.h"

void FailedPanelTovel::onEnable() {
    scene_objects::setShown(WantToExitPanel, false);
    scene_objects::setShown(TimerPanel, false);
}
