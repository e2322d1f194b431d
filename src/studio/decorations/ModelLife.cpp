#include "studio/decorations/ModelLife.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace {

// Gaps between blinks, in turn: irregular enough to look natural, and the same every run so
// the game's random numbers stay the game's.
constexpr float kBlinkGaps[] = {3.2f, 4.6f, 2.7f, 5.1f, 3.8f};
// The sway moves a step at a time, a few canvas units at her head: one frame in twenty redraws
// her, none of the others. Each step draws her whole figure turned afresh, so she sways only while
// she is seen whole: in a close-up she fills the screen and holds still for it.
constexpr float kSwayStep = 1.f / 3;
constexpr float kLargestSwayingScale = 1.5f; // the dressing framings draw her at about 1.1
constexpr float kPi = 3.14159265f;

bool same(const engine::Affine& a, const engine::Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

} // namespace

void ModelLife::update() {
    const float dt = engine().time().deltaTime;
    blink(dt);
    sway(dt);
}

void ModelLife::onDisable() {
    if (Blink) Blink->setActive(false);
    blinkLeft_ = 0;
    turn(0);
}

void ModelLife::blink(float dt) {
    if (!Blink) return;
    if (blinkLeft_ > 0) {
        blinkLeft_ -= dt;
        if (blinkLeft_ <= 0) Blink->setActive(false);
        return;
    }
    nextBlink_ -= dt;
    if (nextBlink_ > 0) return;
    nextBlink_ = kBlinkGaps[blinks_++ % std::size(kBlinkGaps)];
    // The lids are her skin: "ch/3" closes with "studio/lid/3".
    const std::string body = Skin && Skin->sprite ? Skin->sprite->name : std::string();
    if (!body.starts_with("ch/")) return;
    const engine::Sprite lid = engine().resources().sprite("studio/lid/" + body.substr(3));
    for (auto& image : Lids)
        if (image) image->sprite = lid;
    Blink->setActive(true);
    blinkLeft_ = kBlinkSeconds;
}

bool ModelLife::framingMoves() {
    const engine::Affine framing = gameObject().worldMatrix();
    const bool moved = !same(framing, lastFraming_);
    lastFraming_ = framing;
    return moved;
}

void ModelLife::sway(float dt) {
    if (!Sway) return;
    const bool closeUp = gameObject().lossyScale().x > kLargestSwayingScale;
    if (framingMoves() || closeUp || engine().input().pointerHeld()) {
        swayClock_ = 0;
        turn(0);
        return;
    }
    swayClock_ += dt;
    const float stepped = std::floor(swayClock_ / kSwayStep) * kSwayStep;
    turn(kSwayDegrees * std::sin(2 * kPi * stepped / kSwayPeriod));
}

// Turned about her feet: the holder's origin moves so that the feet stay put.
void ModelLife::turn(float degrees) {
    if (!Sway || degrees == swayAngle_) return;
    swayAngle_ = degrees;
    const float r = degrees * kPi / 180;
    const float c = std::cos(r), s = std::sin(r);
    Sway->localRotation = degrees;
    Sway->localPosition = {feet.x - (c * feet.x - s * feet.y), feet.y - (s * feet.x + c * feet.y), 0};
}

engine::FieldTable ModelLife::fieldTable() {
    return {engine::field("swayAngle", &ModelLife::swayAngle_), engine::field("blinks", &ModelLife::blinks_)};
}
