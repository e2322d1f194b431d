/*
 * Hides the first child of an object tagged "emoji" on entry; one without children is passed over.
 */
#include "competition/TriggerComment.h"

#include "engine/GameObject.h"
#include "engine/Physics2D.h"

void TriggerComment::onTriggerEnter(engine::BoxCollider2D& other) {
    auto& emoji = other.gameObject();
    if (emoji.tag != "emoji" || emoji.childCount() == 0) return;
    emoji.child(0)->setActive(false);
}
