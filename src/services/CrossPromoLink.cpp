/*
 * Adds the link with its settings to the persistent scene, then resets the update flag and picture
 * counter, which live outside the link.
 */
#include "services/CrossPromoLink.h"

#include "engine/Engine.h"
#include "services/CrossPromotionImages.h"
#include "services/SelfCrossPromotionHandler.h"

namespace services {

void installCrossPromotion(engine::Engine& engine, CrossPromoSettings settings) {
    engine.persistentScene().createObject("CrossPromo").addComponent<CrossPromoLink>(std::move(settings));
    SelfCrossPromotionHandler::_updatesChecked() = false;
    CrossPromotionImages::num() = 0;
}

} // namespace services
