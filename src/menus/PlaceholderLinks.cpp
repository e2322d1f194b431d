/*
 * Ignores an index outside the list, then writes only the fields the link sets into the shared
 * record before loading its scene.
 */
#include "menus/PlaceholderLinks.h"

#include "core/GameManager.h"
#include "engine/Engine.h"

void PlaceholderLinks::Open(int index) {
    if (index < 0 || index >= static_cast<int>(links.size())) return;
    const auto& link = links[index];
    auto& record = GameManager::instance();
    if (link.ScenetoLoad) record.ScenetoLoad = *link.ScenetoLoad;
    if (link.FreeMode) record.FreeMode = *link.FreeMode;
    engine().scenes().load(link.scene);
}
