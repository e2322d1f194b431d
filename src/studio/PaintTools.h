#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/painting/Painting.h"
#include "studio/wardrobe/Wardrobe.h"

namespace studio {

using StudioObject = engine::Ref<engine::GameObject> Painting::*;
using StudioObjects = std::vector<engine::Ref<engine::GameObject>> Painting::*;
using StudioPictures = std::vector<engine::Sprite> Painting::*;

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
    StudioObject faceEffect; // sound or sparkle started while the tool is on the face; null: none
    StudioObjects buttons;   // colour buttons
    std::vector<engine::Ref<engine::GameObject>> Wardrobe::*glows; // their highlights
    bool Wardrobe::*check;
    int GameManager::*number;
    float drawerPopSeconds; // the drawing layer pops to full size this fast; 0: it does not
};

// In the order of `MakeUp`.
inline constexpr std::array<PaintTool, 6> kPaintTools = [] {
    using P = Painting;
    using W = Wardrobe;
    using G = GameManager;
    return std::array<PaintTool, 6>{{
        {MakeUp::Blush, "blushToll", &P::BlushTool, &P::BlushPaint, 12, {-40, 108, 0}, &P::BlushToolImages,
         &P::BlushsHint, &P::BlushToolTeturial, &P::lipsPaintSound, &P::blushBtn, &W::BlushGlow, &W::BlushCheck, &G::blushNo, 0},
        {MakeUp::Lipstick, "lipsticktoo", &P::LipstickTool, &P::Lipspainted, 5, {-40, 64, 0}, &P::LipstickToolImages,
         &P::lipsDotedHint, &P::LipstickTeturial, nullptr, &P::lipsticBtn, &W::LipsGlow, &W::LipsCheck, &G::lipsNo, 0},
        {MakeUp::Eyebrow, "eyeBowTool", &P::EyeBrowTool, &P::EyeBrowPaint, 8, {-40, 100, 0}, &P::eyebrowToolImages,
         &P::eyeBrowHint, &P::EyeBrowTeturial, &P::EyeBrowCuttingSound, &P::eyeBrowBtn, &W::EyeBrowGlow, &W::eyeBrowCheck, &G::eyeBrowNo,
         0.3f},
        {MakeUp::Eyelashes, "eyeLashesTool", &P::EyelashesTool, &P::EyeLashesPaint, 6, {-40, 85, 0}, nullptr,
         &P::eyeLashsHint, &P::eyelashesTeturial, &P::lipsPaintSound, &P::eyelayshesBtn, &W::EyeLashesGlow, &W::eyeLashesCheck,
         &G::eyelashesNo, 0.5f},
        {MakeUp::EyeShadow, "eyeShadTool", &P::EyeShadTool, &P::EyeShadePaint, 8, {-40, 100, 0},
         &P::eyeShadToolImages, &P::eyeLashsHint, &P::eyeShadeTeturial, &P::EyeShadParticles, &P::eyeShadsBtn, &W::EyeShadsGlow,
         &W::EyeShadecheck, &G::EyeShadeNo, 0.3f},
        {MakeUp::Eyeliner, "eyeLinerTool", &P::eyeLinerTool, &P::EyeLinerpanit, 8, {-40, 100, 0},
         &P::EyeLinerToolImages, &P::eyeLashsHint, &P::eyeLinerTeturial, nullptr, &P::eyeLinersBtn, &W::eyeLinerGlow,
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
