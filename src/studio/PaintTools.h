#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Wardrobe.h"

namespace studio {

using StudioObject = engine::Ref<engine::GameObject> DressUpTovel::*;
using StudioObjects = std::vector<engine::Ref<engine::GameObject>> DressUpTovel::*;
using StudioPictures = std::vector<engine::Sprite> DressUpTovel::*;

enum class MakeUp { Blush, Lipstick, Eyebrow, Eyelashes, EyeShadow, Eyeliner };

// One make-up kind: its drag tool, the face layer that tool paints, and what choosing one of its
// colours shows and records. The painting code tells tools apart by their object names.
struct PaintTool {
    MakeUp kind;
    std::string_view name; // of the tool object
    StudioObject tool;
    StudioObject layer;
    int penWidth;            // half-width of the brush, in layer pixels
    engine::Vec3 resting;    // local, under the drawing layer
    StudioPictures pictures; // one per colour; null: the tool keeps its picture
    StudioObject hint;       // shown while the tool is held
    StudioObject hand;       // tutorial hand
    StudioObjects buttons;   // colour buttons
    std::vector<engine::Ref<engine::GameObject>> Wardrobe::*glows; // their highlights
    bool Wardrobe::*check;
    int GameManager::*number;
    float drawerPopSeconds; // the drawing layer pops to full size this fast; 0: it does not
};

// In the order of `MakeUp`.
inline constexpr std::array<PaintTool, 6> kPaintTools = [] {
    using D = DressUpTovel;
    using W = Wardrobe;
    using G = GameManager;
    return std::array<PaintTool, 6>{{
        {MakeUp::Blush, "blushToll", &D::BlushTool, &D::BlushPaint, 12, {-40, 108, 0}, &D::BlushToolImages,
         &D::BlushsHint, &D::BlushToolTeturial, &D::blushBtn, &W::BlushGlow, &W::BlushCheck, &G::blushNo, 0},
        {MakeUp::Lipstick, "lipsticktoo", &D::LipstickTool, &D::Lipspainted, 5, {-40, 64, 0}, &D::LipstickToolImages,
         &D::lipsDotedHint, &D::LipstickTeturial, &D::lipsticBtn, &W::LipsGlow, &W::LipsCheck, &G::lipsNo, 0},
        {MakeUp::Eyebrow, "eyeBowTool", &D::EyeBrowTool, &D::EyeBrowPaint, 8, {-40, 100, 0}, &D::eyebrowToolImages,
         &D::eyeBrowHint, &D::EyeBrowTeturial, &D::eyeBrowBtn, &W::EyeBrowGlow, &W::eyeBrowCheck, &G::eyeBrowNo,
         0.3f},
        {MakeUp::Eyelashes, "eyeLashesTool", &D::EyelashesTool, &D::EyeLashesPaint, 6, {-40, 85, 0}, nullptr,
         &D::eyeLashsHint, &D::eyelashesTeturial, &D::eyelayshesBtn, &W::EyeLashesGlow, &W::eyeLashesCheck,
         &G::eyelashesNo, 0.5f},
        {MakeUp::EyeShadow, "eyeShadTool", &D::EyeShadTool, &D::EyeShadePaint, 8, {-40, 100, 0},
         &D::eyeShadToolImages, &D::eyeLashsHint, &D::eyeShadeTeturial, &D::eyeShadsBtn, &W::EyeShadsGlow,
         &W::EyeShadecheck, &G::EyeShadeNo, 0.3f},
        {MakeUp::Eyeliner, "eyeLinerTool", &D::eyeLinerTool, &D::EyeLinerpanit, 8, {-40, 100, 0},
         &D::EyeLinerToolImages, &D::eyeLashsHint, &D::eyeLinerTeturial, &D::eyeLinersBtn, &W::eyeLinerGlow,
         &W::EyeLinerCheck, &G::eyeLinerNo, 0},
    }};
}();

inline const PaintTool& paintTool(MakeUp kind) { return kPaintTools[static_cast<std::size_t>(kind)]; }

// The tool of that object name, or null for any other object.
inline const PaintTool* paintToolNamed(std::string_view name) {
    for (const PaintTool& tool : kPaintTools)
        if (tool.name == name) return &tool;
    return nullptr;
}

} // namespace studio
