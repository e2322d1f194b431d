#include "studio/DragTovel.h"

#include "core/GameManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Wardrobe.h"
#include "studio/PaintTools.h"
#include "studio/painting/Painting.h"

namespace {

// The canvas is the portrait screen the tool is carried on, one unit a pixel.
constexpr float kAboveFinger = 150;
constexpr float kTilt = 42;
constexpr float kTiltSeconds = 0.5f;

// The pointer's canvas point is its world position at depth 0.
engine::Vec3 worldOf(engine::Vec2 point) { return {point.x, point.y, 0}; }

} // namespace

void DragTovel::onPointerDown(const engine::PointerEvent& event) {
    auto& tool = gameObject();
    offset_ = tool.position() - worldOf(event.position);
    GameManager::instance().is_old_position = tool.position();
    auto* studio = DressUpTovel::instance;
    if (auto* hand = studio ? studio->painting().DressUpObj.get() : nullptr) tool.setParent(hand);
    held_ = true;
    const studio::PaintTool* paint = kind();
    if (studio) {
        if (paint) studio->painting().toolTaken(*paint);
        else studio->painting().HandTools();
    }
    if (paint && toolSelected) toolSelected->play();
    OnPress.invoke();
}

void DragTovel::onDrag(const engine::PointerEvent& event) {
    gameObject().setPosition(worldOf(event.position + engine::Vec2{0, kAboveFinger}) + offset_);
    OnMove.invoke();
}

void DragTovel::update() {
    if (!held_) return;
    showHint(true);
    // Restarted every frame, so the tilt follows the tool across the middle of the screen.
    auto* studio = DressUpTovel::instance;
    if (!studio || !studio->painting().pointer) tiltTo(0);
    else tiltTo(gameObject().localPosition.x >= 0 ? kTilt : -kTilt);
}

void DragTovel::onPointerUp(const engine::PointerEvent&) {
    auto& tool = gameObject();
    tool.setPosition(GameManager::instance().is_old_position);
    auto* studio = DressUpTovel::instance;
    if (auto* drawer = studio ? studio->painting().DrwingObj.get() : nullptr) tool.setParent(drawer);
    held_ = false;
    tiltTo(0);
    showHint(false);
    OnRelease.invoke();
}

// One touch is enough: how much paint went on is never measured.
void DragTovel::onTriggerEnter(engine::BoxCollider2D&) {
    auto* studio = DressUpTovel::instance;
    if (const auto* tool = kind(); tool && studio) studio->wardrobe().*tool->check = true;
}

const studio::PaintTool* DragTovel::kind() const { return studio::paintToolNamed(gameObject().name()); }

void DragTovel::showHint(bool shown) const {
    auto* studio = DressUpTovel::instance;
    const auto* tool = kind();
    if (!studio || !tool) return;
    if (auto* hint = (studio->painting().*tool->hint).get()) hint->setActive(shown);
}

void DragTovel::tiltTo(float degrees) { engine().tweens().rotateZ(gameObject(), degrees, kTiltSeconds).owner(*this); }
