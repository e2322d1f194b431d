#include "scenes/StudioModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "scenes/WardrobePictures.h"
#include "scenes/WardrobeFigure.h"
#include "studio/Framing.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using wardrobe_pictures::Frame;

constexpr float kZoomSeconds = 0.5f;

GameObject& part(GameObject& parent, std::string name, const Frame& frame, std::string_view picture, float rotation = 0) {
    auto& object = parent.addChild(std::move(name));
    object.localPosition = {frame.centre.x, frame.centre.y, 0};
    object.localRotation = rotation;
    object.size = frame.size;
    auto& image = object.addComponent<engine::Image>();
    image.sprite = object.engine().resources().sprite(picture);
    image.raycastTarget = false;
    return object;
}

// A limb picture hangs from its upper joint: turned so that its top end lies on `limb.from`.
GameObject& limb(GameObject& parent, std::string name, const wardrobe_pictures::Limb& limb, std::string_view picture) {
    const Vec2 along = limb.from - limb.to;
    const float degrees = std::atan2(-along.x, along.y) * 180.f / 3.14159265f;
    return part(parent, std::move(name), wardrobe_pictures::frameOf(limb), picture, degrees);
}

engine::AnimationState zoomState(std::string name, studio::Shot from, studio::Shot to) {
    return {std::move(name), kZoomSeconds, false, {}, [from, to](GameObject& model, float seconds) {
                float t = engine::applyEase(engine::Ease::InOutSine, std::min(seconds / kZoomSeconds, 1.f));
                model.localPosition = engine::lerp(from.position, to.position, t);
                float scale = engine::lerp(from.scale, to.scale, t);
                model.localScale = {scale, scale, 1};
            }};
}

} // namespace

// The art puts her parts where the framings of studio/Framing.h look: feet about (-86, -340),
// right hand (84, 233), left hand (-113, 244), neck (5, 390), face centred on (5, 454).
GameObject& buildStudioModel(GameObject& backdrop) {
    using namespace wardrobe_pictures;
    auto& model = backdrop.addChild("character");
    model.localPosition = studio::kFullFigure.position;
    model.localScale = {studio::kFullFigure.scale, studio::kFullFigure.scale, 1};

    // Skin tone 1, back to front; the skin-tone slot swaps these pictures.
    part(model, "Char", kBodyFrame, "ch/1");
    part(model, "Chest", kChestFrame, tablePath("Chest", 1), kChestRotation);
    part(model, "DefaultDress", kShortDressFrame, kDefaultDress);
    limb(model, "RightArm", kRightUpperArm, "ArmRight/ch1");
    limb(model, "RighArmHalf", kRightForearm, "RightArmsHalf/1");
    part(model, "RightHand", kRightHandFrame, "rightHands/1");
    part(model, "LeftArm", kLeftArmFrame, "ArmLeft/ch1");

    // The face is drawn on the body; the head carries what lies on it.
    auto& head = model.addChild("Head");
    head.localPosition = {kHeadCentre.x, kHeadCentre.y, 0};
    head.localScale = {kHeadScale, kHeadScale, 1};
    head.size = kHeadSize;
    part(head, "Face", kFaceFrame, "face/1");
    part(head, "Lips", kLipsFrame, kDefaultLips);
    part(model, "HairNew", kHairFrame, kDefaultHair);
    // Long hair falls behind her shoulders: the back of each style lies behind the whole body.
    part(model, "HairBack", kHairFrame, kDefaultHairBack).setSiblingIndex(0);
    dressFigure(model);

    auto& zooms = model.addComponent<engine::Animator>();
    zooms.addState(zoomState("CharFaceZoom", studio::kFullFigure, studio::kFaceCloseUp));
    zooms.addState(zoomState("CharFaceZoomBack", studio::kFaceCloseUp, studio::kFullFigure));
    // Off until a half button asks for a zoom, so the model stands still when the studio opens.
    zooms.setEnabled(false);
    return model;
}
