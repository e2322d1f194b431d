/*
 * Moves every part of a finished model under one swaying child, hangs a pair of closed lids on the
 * head, and hands both to the `ModelLife` component.
 */
#include "scenes/StudioLife.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "scenes/WardrobePictures.h"
#include "studio/decorations/ModelLife.h"

namespace {

// A closed eye covers the open one drawn on her face, in the head's units.
constexpr engine::Vec2 kLidSize{34, 20};

} // namespace

void addModelLife(engine::GameObject& model) {
    using namespace wardrobe_pictures;
    // The list is copied before `Sway` exists, because moving a part changes the children being
    // walked and `Sway` must not be moved into itself.
    std::vector<engine::GameObject*> parts;
    for (auto& child : model.children()) parts.push_back(child.get());
    auto& sway = model.addChild("Sway");
    for (auto* part : parts) part->setParent(&sway, false);

    auto& life = model.addComponent<ModelLife>();
    life.Sway = &sway;
    life.feet = kShoesFrame.centre;
    if (auto* body = model.find("Char")) life.Skin = body->getComponent<engine::Image>();
    // Without a `Head` the model keeps its sway and gets no lids.
    auto* head = model.find("Head");
    if (!head) return;
    auto& blink = head->addChild("Blink");
    life.Blink = &blink;
    for (int side = 0; side < 2; ++side) {
        auto& lid = blink.addChild("Lid[" + std::to_string(side) + "]");
        // The right eye as drawn; the left one mirrors it.
        lid.localPosition = {side == 0 ? kEyeX : -kEyeX, kEyeY, 0};
        lid.localScale = {side == 0 ? 1.f : -1.f, 1, 1};
        lid.size = kLidSize;
        auto& image = lid.addComponent<engine::Image>();
        image.raycastTarget = false;
        life.Lids.push_back(&image);
    }
    // Hidden at first, so the eyes start open; one parent switches both lids together.
    blink.setActive(false);
}
