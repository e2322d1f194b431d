// The studio's painting operations: choosing a make-up colour brings up its tool over the face.
#include <array>
#include <string_view>

#include "core/GameManager.h"
#include "core/Shown.h"
#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Physics2D.h"
#include "engine/Tween.h"
#include "studio/Drawable.h"
#include "studio/DrawingSettings.h"
#include "studio/DressUpTovel.h"
#include "studio/PaintTools.h"
#include "studio/wardrobe/Wardrobe.h"

using engine::GameObject;
using engine::Ref;
using studio::MakeUp;
using studio::PaintTool;

using scene_objects::setShown;

namespace {

// The tutorial hand comes back a moment after the colour is chosen, its pointing restarted.
constexpr float kHandReturnSeconds = 0.1f;


void setTappable(const Ref<GameObject>& button, bool tappable) {
    if (auto* image = button ? button->getComponent<engine::Image>() : nullptr) image->raycastTarget = tappable;
}

// Only the chosen kind's layer listens for its tool; the lipstick paints through the lips mask.
void makeCurrentLayer(DressUpTovel& studio, const PaintTool& chosen) {
    // The comparison is by address, so chosen has to be the element of kPaintTools itself; a copy
    // with the same values would match no entry and leave every trigger off.
    for (const PaintTool& tool : studio::kPaintTools)
        if (auto* layer = (studio.*tool.layer).get())
            if (auto* trigger = layer->getComponent<engine::BoxCollider2D>()) trigger->setEnabled(&tool == &chosen);
    // Written on every choice, so picking another kind after the lipstick turns it off again.
    DressUpTovel::isLips = chosen.kind == MakeUp::Lipstick;

    auto* layer = (studio.*chosen.layer).get();
    auto* drawable = layer ? layer->getComponent<Drawable>() : nullptr;
    if (auto* settings = studio.drawingSetting.get(); settings && drawable) {
        // Entry 0 is replaced rather than added to, so the settings point at the layer chosen
        // last. An empty list first gets one entry, since index 0 would otherwise be out of range.
        if (settings->drawables.empty()) settings->drawables.emplace_back();
        settings->drawables[0] = drawable;
    }
    if (drawable) drawable->CustomAwake();
    Drawable::Pen_Width = chosen.penWidth;
}

void bringUpTool(DressUpTovel& studio, const PaintTool& chosen, int n) {
    auto* tool = (studio.*chosen.tool).get();
    auto* drawer = studio.DrwingObj.get();
    if (tool) tool->setActive(true);
    setShown(studio.FillBar, false);
    // Reparented before localPosition is set at the end, because that position is measured from
    // the parent.
    if (tool && drawer) tool->setParent(drawer);
    setShown(studio.DrwingObj, true);
    if (drawer && chosen.drawerPopSeconds > 0)
        studio.engine().tweens().scale(*drawer, 1, chosen.drawerPopSeconds).ease(engine::Ease::OutBack).owner(studio);
    // Up to here a missing tool is tolerated, so the drawer still opens; what follows needs the
    // tool itself.
    if (!tool) return;
    if (chosen.pictures) {
        const auto& pictures = studio.*chosen.pictures;
        // Colours count from 1 and pictures from 0: n = 3 takes pictures[2]. Outside the list the
        // tool keeps the sprite it had.
        if (n >= 1 && n <= static_cast<int>(pictures.size()))
            if (auto* image = tool->getComponent<engine::Image>()) image->sprite = pictures[n - 1];
    }
    tool->localPosition = chosen.resting;
}

void pointTheWay(DressUpTovel& studio, const PaintTool& chosen) {
    Ref<GameObject> hand = studio.*chosen.hand;
    // The eyelashes' hand stays up while it restarts.
    if (chosen.kind != MakeUp::Eyelashes) setShown(hand, false);
    // The callback runs after this function has returned, so it holds its own copy of the Ref and
    // tests it again before use.
    studio.engine().scheduler().after(studio, kHandReturnSeconds, [hand] {
        if (!hand) return;
        hand->setActive(true);
        if (auto* pointing = hand->getComponent<engine::Animator>()) pointing->restart();
    });
}

// The chosen colour cannot be chosen again until another one of its kind is.
void lockChosenButton(DressUpTovel& studio, const PaintTool& chosen, int n) {
    const auto& buttons = studio.*chosen.buttons;
    // Freeing the whole row first releases the previous choice without having to remember it. With
    // n = 2, index 1 is then locked; an n outside the row leaves the whole row tappable.
    for (const auto& button : buttons) setTappable(button, true);
    if (n >= 1 && n <= static_cast<int>(buttons.size())) setTappable(buttons[n - 1], false);
}

// The six public colour functions all run through here, with n counted from 1. The kind's own
// objects are switched first, then layer, tool and hand, then the wardrobe's highlight and the
// button lock; recording comes after these because a preview skips it.
void chooseColour(DressUpTovel& studio, MakeUp kind, int n) {
    const PaintTool& chosen = studio::paintTool(kind);
    auto& record = GameManager::instance();
    switch (kind) {
    case MakeUp::Blush:
        setShown(studio.BlushPaint, true);
        break;
    case MakeUp::Lipstick:
        setShown(studio.wardrobe().Lips, false);
        setShown(studio.Lipspainted, true);
        break;
    case MakeUp::Eyebrow: // also while a locked colour is only previewed
        setShown(studio.DrwingObj, true);
        studio.TaskPlay();
        break;
    default:
        break;
    }
    makeCurrentLayer(studio, chosen);
    bringUpTool(studio, chosen, n);
    pointTheWay(studio, chosen);
    auto& wardrobe = studio.wardrobe();
    wardrobe.highlightItem(wardrobe.*chosen.glows, n);
    lockChosenButton(studio, chosen, n);
    const bool lipstick = kind == MakeUp::Lipstick;
    if (!lipstick) wardrobe.CallAdAfterThreeForSubGrids();
    // A previewed locked colour records nothing; the check flag waits for the tool to touch the face.
    if (!record.isLockedClicked) {
        // Stored from 0, so colour 1 becomes 0 and -1 stays free for removePaint to mean no
        // choice.
        record.*chosen.number = n - 1;
        // The eyebrow has already called TaskPlay in the switch above, preview or not.
        if (kind == MakeUp::Blush || lipstick) studio.TaskPlay();
    }
    if (!lipstick) wardrobe.VibrationFunctionality();
}

// What a tool starts while it is on the face, by the tool's name.
struct FaceEffect {
    std::string_view tool;
    Ref<GameObject> DressUpTovel::*effect;
};
constexpr std::array<FaceEffect, 4> kFaceEffects{{
    {"blushToll", &DressUpTovel::lipsPaintSound},
    {"eyeLashesTool", &DressUpTovel::lipsPaintSound},
    {"eyeBowTool", &DressUpTovel::EyeBrowCuttingSound},
    {"eyeShadTool", &DressUpTovel::EyeShadParticles},
}};

} // namespace

void DressUpTovel::BlushOnPaint(int n) { chooseColour(*this, MakeUp::Blush, n); }

void DressUpTovel::LipsPaintFunt(int n) { chooseColour(*this, MakeUp::Lipstick, n); }

void DressUpTovel::EyebowFun(int n) { chooseColour(*this, MakeUp::Eyebrow, n); }

void DressUpTovel::Eyelashesfun(int n) { chooseColour(*this, MakeUp::Eyelashes, n); }

void DressUpTovel::EyeShadWithPaintfun(int n) { chooseColour(*this, MakeUp::EyeShadow, n); }

void DressUpTovel::Eyelinersfun(int n) { chooseColour(*this, MakeUp::Eyeliner, n); }

void DressUpTovel::HandTools() {
    for (const PaintTool& tool : studio::kPaintTools) setShown(this->*tool.hand, false);
}

void DressUpTovel::PlayParticles(engine::BoxCollider2D& collider) {
    // The match is on the exact object name, so renaming a tool in the scene without changing
    // kFaceEffects leaves it without its effect. Names outside the table start nothing.
    const std::string& name = collider.gameObject().name();
    for (const FaceEffect& effect : kFaceEffects)
        if (effect.tool == name) setShown(this->*effect.effect, true);
}

void DressUpTovel::StopParticles() {
    // Covers more than kFaceEffects starts: EyeBrowPaintParticle and BlushPaintParticles are
    // hidden too. No collider is needed, since all five go off whichever tool was on the face.
    for (auto* effect : {&lipsPaintSound, &EyeBrowCuttingSound, &EyeBrowPaintParticle, &EyeShadParticles,
                         &BlushPaintParticles})
        setShown(*effect, false);
}
