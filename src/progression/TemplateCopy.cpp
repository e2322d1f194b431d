/*
 * Copies a template through engine::instantiate, with a callback that recognises the two coin
 * behaviours by dynamic_cast and adds a new one to the copy. It carries over target or
 * DiamondImages alone, so startMove and imagesCount begin at their defaults.
 */
#include "progression/TemplateCopy.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "progression/MoveCoins.h"
#include "progression/coinsSpriteChange.h"

namespace progression {

engine::GameObject& copyTemplate(const engine::GameObject& original, engine::GameObject& parent) {
    return engine::instantiate(original, parent, [](const engine::Component& component, engine::GameObject& copy) {
        if (auto* mover = dynamic_cast<const MoveCoins*>(&component)) {
            copy.addComponent<MoveCoins>().target = mover->target;
        } else if (auto* sparkle = dynamic_cast<const coinsSpriteChange*>(&component)) {
            copy.addComponent<coinsSpriteChange>().DiamondImages = sparkle->DiamondImages;
        }
    });
}

} // namespace progression
