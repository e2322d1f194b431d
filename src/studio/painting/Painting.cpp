// Choosing a make-up colour brings up its tool over the face.
#include "studio/painting/Painting.h"

#include <string>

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


// Only the image's raycast flag changes, so the button looks the same while it ignores taps. An
// empty reference or a button without an image is passed over.
void setTappable(const Ref<GameObject>& button, bool tappable) {
    if (auto* image = button ? button->getComponent<engine::Image>() : nullptr) image->raycastTarget = tappable;
}

// Only the chosen kind's layer listens for its tool; the lipstick paints through the lips mask.
void makeCurrentLayer(Painting& paint, const PaintTool& chosen) {
    // The match is by address, so `chosen` has to be the table's own entry: a copy would equal
    // none of them and every layer's trigger would be switched off.
    for (const PaintTool& tool : studio::kPaintTools)
        if (auto* layer = (paint.*tool.layer).get())
            if (auto* trigger = layer->getComponent<engine::BoxCollider2D>()) trigger->setEnabled(&tool == &chosen);
    // Written on every choice, so that picking a blush after a lipstick lifts the limit to the
    // lips again.
    Painting::isLips() = chosen.kind == MakeUp::Lipstick;

    auto* layer = (paint.*chosen.layer).get();
    auto* drawable = layer ? layer->getComponent<Drawable>() : nullptr;
    if (auto* settings = paint.drawingSetting.get(); settings && drawable) {
        // The list may still be empty, and slot 0 has to exist before it is assigned.
        if (settings->drawables.empty()) settings->drawables.emplace_back();
        settings->drawables[0] = drawable;
    }
    if (drawable) drawable->CustomAwake();
    // One pen width serves all the layers, so each choice has to set it again, even when the layer
    // has no drawable.
    Drawable::Pen_Width() = chosen.penWidth;
}

// Puts the tool back on the drawer, shows both and gives the tool the picture of colour n. Without
// a tool the drawer still opens and the rest is skipped.
void bringUpTool(Painting& paint, const PaintTool& chosen, int n) {
    auto* tool = (paint.*chosen.tool).get();
    auto* drawer = paint.DrwingObj.get();
    if (tool) tool->setActive(true);
    setShown(paint.studio().FillBar, false);
    // A tool may still hang on the object that held it under the finger, so it is handed back to
    // the drawer first.
    if (tool && drawer) tool->setParent(drawer);
    setShown(paint.DrwingObj, true);
    if (drawer && chosen.drawerPopSeconds > 0)
        paint.studio().engine().tweens().scale(*drawer, 1, chosen.drawerPopSeconds).ease(engine::Ease::OutBack).owner(
            paint.studio());
    if (!tool) return;
    // Buttons count from 1 and pictures from 0: n = 3 takes pictures[2]. A kind without a picture
    // list, or an n outside it, leaves the tool's picture as it was.
    if (chosen.pictures) {
        const auto& pictures = paint.*chosen.pictures;
        if (n >= 1 && n <= static_cast<int>(pictures.size()))
            if (auto* image = tool->getComponent<engine::Image>()) image->sprite = pictures[n - 1];
    }
    // Comes after the change of parent, because the resting place is measured from the drawer.
    tool->localPosition = chosen.resting;
}

// The chosen colour cannot be chosen again until another one of its kind is.
void lockChosenButton(Painting& paint, const PaintTool& chosen, int n) {
    const auto& buttons = paint.*chosen.buttons;
    // All are opened before one is closed; the other way round the chosen button would be opened
    // again. With n = 2 only buttons[1] ends up closed, and an n out of range leaves the whole row
    // tappable.
    for (const auto& button : buttons) setTappable(button, true);
    if (n >= 1 && n <= static_cast<int>(buttons.size())) setTappable(buttons[n - 1], false);
}

// The common path of all six kinds: show what the kind needs, aim the painting at its layer, bring
// up the tool, point the hand, then highlight and lock the button. Recording comes near the end
// and is the part a preview skips.
void chooseColour(Painting& paint, MakeUp kind, int n) {
    const PaintTool& chosen = studio::paintTool(kind);
    auto& record = GameManager::instance();
    switch (kind) {
    case MakeUp::Blush:
        setShown(paint.BlushPaint, true);
        break;
    case MakeUp::Lipstick:
        setShown(paint.studio().wardrobe().Lips, false);
        setShown(paint.Lipspainted, true);
        break;
    case MakeUp::Eyebrow: // also while a locked colour is only previewed
        setShown(paint.DrwingObj, true);
        paint.studio().TaskPlay();
        break;
    default:
        break;
    }
    makeCurrentLayer(paint, chosen);
    bringUpTool(paint, chosen, n);
    paint.pointTheWay(chosen);
    auto& wardrobe = paint.studio().wardrobe();
    wardrobe.highlightItem(wardrobe.*chosen.glows, n);
    lockChosenButton(paint, chosen, n);
    const bool lipstick = kind == MakeUp::Lipstick;
    // The lipstick stays out of both the tap count here and the buzz below.
    if (!lipstick) wardrobe.CallAdAfterThreeForSubGrids();
    // A previewed locked colour records nothing; the check flag waits for the tool to touch the face.
    if (!record.isLockedClicked) {
        // The record counts from 0, so button 3 is stored as 2, which leaves -1 free to mean that
        // no colour is chosen.
        record.*chosen.number = n - 1;
        if (kind == MakeUp::Blush || lipstick) paint.studio().TaskPlay();
    }
    if (!lipstick) wardrobe.VibrationFunctionality();
}

} // namespace

void Painting::BlushOnPaint(int n) { chooseColour(*this, MakeUp::Blush, n); }

void Painting::LipsPaintFunt(int n) { chooseColour(*this, MakeUp::Lipstick, n); }

void Painting::EyebowFun(int n) { chooseColour(*this, MakeUp::Eyebrow, n); }

void Painting::Eyelashesfun(int n) { chooseColour(*this, MakeUp::Eyelashes, n); }

void Painting::EyeShadWithPaintfun(int n) { chooseColour(*this, MakeUp::EyeShadow, n); }

void Painting::Eyelinersfun(int n) { chooseColour(*this, MakeUp::Eyeliner, n); }

// Hands are due again on each start. Clearing `pointedAt_` also makes a hand return that is still
// scheduled do nothing.
void Painting::start() {
    pointer = false;
    taken_ = {};
    pointedAt_ = nullptr;
}

// Hides the hands without touching `pointedAt_` or `taken_`, so a return already scheduled can
// still raise its hand; toolTaken is what stops it.
void Painting::HandTools() {
    for (const PaintTool& tool : studio::kPaintTools) setShown(this->*tool.hand, false);
}

void Painting::toolTaken(const PaintTool& tool) {
    HandTools();
    // The kind's value is the index, so `taken_` needs one place for each kind.
    taken_[static_cast<std::size_t>(tool.kind)] = true;
}

void Painting::pointTheWay(const PaintTool& chosen) {
    const bool taken = taken_[static_cast<std::size_t>(chosen.kind)];
    // The eyelashes' hand stays up while it restarts.
    for (const PaintTool& tool : studio::kPaintTools)
        if (&tool != &chosen || taken || chosen.kind != MakeUp::Eyelashes) setShown(this->*tool.hand, false);
    // Doubles as the ticket for the scheduled call below, which acts only while this still names
    // its own kind.
    pointedAt_ = taken ? nullptr : &chosen;
    if (taken) return;
    // The call keeps a reference to `chosen`, so the entry must live on after this method returns.
    // Blush and then lipstick chosen within 0.1 seconds: the blush call finds the lipstick in
    // `pointedAt_` and leaves, and only the lipstick's hand comes up.
    studio().engine().scheduler().after(studio(), kHandReturnSeconds, [this, &chosen] {
        // Another kind chosen, or this tool taken, in the meantime: its hand stays down.
        if (pointedAt_ != &chosen || taken_[static_cast<std::size_t>(chosen.kind)]) return;
        Ref<GameObject> hand = this->*chosen.hand;
        if (!hand) return;
        hand->setActive(true);
        if (auto* pointing = hand->getComponent<engine::Animator>()) pointing->restart();
    });
}

void Painting::PlayParticles(engine::BoxCollider2D& collider) {
    // The tool is recognised by the name of the collider's object, so renaming that object in the
    // scene silences its effect. Unknown names and tools without an effect are ignored.
    const PaintTool* tool = studio::paintToolNamed(collider.gameObject().name());
    if (tool && tool->faceEffect) setShown(this->*tool->faceEffect, true);
}

void Painting::StopParticles() {
    // Turns off the whole set, so it need not know which tool was on the face. The list holds
    // pointers to the members, not copies of the references.
    for (auto* effect : {&lipsPaintSound, &EyeBrowCuttingSound, &EyeBrowPaintParticle, &EyeShadParticles,
                         &BlushPaintParticles})
        setShown(*effect, false);
}

void Painting::publish(engine::HandlerTable& handlers, engine::FieldTable& fields) {
    using studio_part::handler;
    using P = Painting;
    P& p = *this;
    // Appended, so entries already in the table stay. The strings are the names the methods are
    // looked up by and must change together with whatever calls them.
    handlers.insert(handlers.end(), {
        handler(p, "BlushOnPaint", &P::BlushOnPaint), handler(p, "LipsPaintFunt", &P::LipsPaintFunt),
        handler(p, "EyebowFun", &P::EyebowFun), handler(p, "Eyelashesfun", &P::Eyelashesfun),
        handler(p, "EyeShadWithPaintfun", &P::EyeShadWithPaintfun), handler(p, "Eyelinersfun", &P::Eyelinersfun),
        handler(p, "HandTools", &P::HandTools), handler(p, "StopParticles", &P::StopParticles),
    });
    fields.push_back(studio_part::field(p, "pointer", &P::pointer));
}
