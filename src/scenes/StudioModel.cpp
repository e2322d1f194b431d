#include "scenes/StudioModel.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "scenes/StudioArt.h"
#include "scenes/WardrobeFigure.h"
#include "studio/Framing.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = studio_art::palette;
namespace shape = studio_art::shape;

constexpr float kZoomSeconds = 0.5f;

GameObject& part(GameObject& parent, std::string name, std::string_view form, Vec2 centre, Vec2 size, Color color,
                 float rotation = 0) {
    auto& object = studio_art::picture(parent, std::move(name), {centre.x, centre.y, 0}, size, color, form);
    object.localRotation = rotation;
    return object;
}

// A limb from its upper joint down to its lower one; the rounded ends overlap the joints.
GameObject& limb(GameObject& parent, std::string name, Vec2 from, Vec2 to, float width, Color color) {
    Vec2 along = from - to;
    float degrees = std::atan2(-along.x, along.y) * 180.f / 3.14159265f;
    return part(parent, std::move(name), shape::kRounded, (from + to) * 0.5f, {width, along.length() + width * 0.6f},
                color, degrees);
}

engine::AnimationState zoomState(std::string name, studio::Shot from, studio::Shot to) {
    return {std::move(name), kZoomSeconds, false, {}, [from, to](GameObject& model, float seconds) {
                float t = engine::applyEase(engine::Ease::InOutSine, std::min(seconds / kZoomSeconds, 1.f));
                model.localPosition = engine::lerp(from.position, to.position, t);
                float scale = engine::lerp(from.scale, to.scale, t);
                model.localScale = {scale, scale, 1};
            }};
}

void face(GameObject& head) {
    for (float side : {-1.f, 1.f}) {
        const char* which = side < 0 ? "Left" : "Right";
        part(head, std::string(which) + "Brow", shape::kRounded, {27 * side, 30}, {30, 7}, palette::kHair);
        part(head, std::string(which) + "Eye", shape::kEllipse, {27 * side, 8}, {22, 16}, palette::kPlum);
        part(head, std::string(which) + "Cheek", shape::kEllipse, {40 * side, -20}, {26, 14},
             Color{palette::kRose.r, palette::kRose.g, palette::kRose.b, 0.8f});
    }
    part(head, "Nose", shape::kEllipse, {0, -14}, {10, 8}, palette::kSkinShade);
    part(head, "Lips", shape::kEllipse, {0, -42}, {36, 15}, palette::kBerry);
}

} // namespace

// Canvas-centred framings fix where each part sits in the model's own units (see studio/Framing.h):
// feet about (-86, -340), right hand (84, 233), left hand (-113, 244), neck (5, 400); the face
// sits a little above its framing's centre, clear of the item strips.
GameObject& buildStudioModel(GameObject& backdrop) {
    auto& model = backdrop.addChild("character");
    model.localPosition = studio::kFullFigure.position;
    model.localScale = {studio::kFullFigure.scale, studio::kFullFigure.scale, 1};

    part(model, "HairBack", shape::kEllipse, {5, 478}, {188, 236}, palette::kHair);
    limb(model, "LeftLeg", {-62, 110}, {-106, -324}, 46, palette::kSkin);
    limb(model, "RightLeg", {-16, 110}, {-60, -320}, 46, palette::kSkin);
    part(model, "LeftFoot", shape::kEllipse, {-112, -342}, {72, 38}, palette::kSkinShade);
    part(model, "RightFoot", shape::kEllipse, {-58, -338}, {72, 38}, palette::kSkinShade);
    part(model, "Neck", shape::kRounded, {5, 395}, {44, 70}, palette::kSkin);
    part(model, "Chest", shape::kRounded, {-4, 318}, {112, 150}, palette::kSkin, -4);

    auto& dress = model.addChild("DefaultDress");
    part(dress, "Skirt", shape::kSkirt, {-30, 72}, {250, 330}, palette::kPink, -4);
    part(dress, "Bodice", shape::kRounded, {-8, 298}, {118, 128}, palette::kPink, -4);

    limb(model, "RightArm", {54, 352}, {124, 290}, 30, palette::kSkin);
    limb(model, "RightForearm", {124, 290}, {84, 233}, 28, palette::kSkin);
    part(model, "RightHand", shape::kEllipse, {84, 233}, {36, 42}, palette::kSkin);
    limb(model, "LeftArm", {-58, 352}, {-144, 300}, 30, palette::kSkin);
    limb(model, "LeftForearm", {-144, 300}, {-113, 244}, 28, palette::kSkin);
    part(model, "LeftHand", shape::kEllipse, {-113, 244}, {36, 42}, palette::kSkin);

    face(part(model, "Head", shape::kEllipse, {5, 485}, {130, 156}, palette::kSkin));
    part(model, "HairNew", shape::kEllipse, {5, 552}, {148, 64}, palette::kHair);
    dressFigure(model);

    auto& zooms = model.addComponent<engine::Animator>();
    zooms.addState(zoomState("CharFaceZoom", studio::kFullFigure, studio::kFaceCloseUp));
    zooms.addState(zoomState("CharFaceZoomBack", studio::kFaceCloseUp, studio::kFullFigure));
    // Off until a half button asks for a zoom, so the model stands still when the studio opens.
    zooms.setEnabled(false);
    return model;
}
