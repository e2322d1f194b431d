// What a tap on an item or on a strip's remove button does, by the slot's row. While a locked item
// is previewed (`isLockedClicked`) an apply shows the item but records nothing; the exclusions
// between slots act either way.
#include <algorithm>
#include <iterator>

#include "core/GameManager.h"
#include "core/Shown.h"
#include "engine/Engine.h"
#include "studio/DressUpTovel.h"
#include "studio/painting/Painting.h"
#include "studio/wardrobe/Slots.h"
#include "studio/wardrobe/Wardrobe.h"
#include "studio/wardrobe/WardrobeParts.h"

using scene_objects::setShown;

namespace wardrobe {
namespace {

bool previewing() { return GameManager::instance().isLockedClicked; }

// Gives the rewards in order and stops at the first None, so a reward placed after a None is not
// given.
void give(Wardrobe& s, const Rewards& rewards) {
    for (Reward reward : rewards) {
        switch (reward) {
        case Reward::None: return;
        case Reward::Click: s.studio().SoundsPlay(); break;
        case Reward::Task: s.studio().TaskPlay(); break;
        case Reward::Sparkles: s.DressParticles(); break;
        case Reward::Burst: s.playParticle(); break;
        case Reward::FaceBurst: playBurst(s.mask); break;
        case Reward::Buzz: s.VibrationFunctionality(); break;
        }
    }
}

// Called at three moments of an apply, each with a different value, so a slot counts a tap at most
// once. A slot marked InRecord does not count while previewing, as that moment is skipped.
void countTap(Wardrobe& s, const Slot& slot, Count when) {
    if (slot.count == when) s.CallAdAfterThreeForSubGrids();
}

// Shows item n and, outside a preview, records it. The item is put on before anything is recorded,
// and the buzz comes last in both cases.
void apply(Wardrobe& s, const Slot& slot, int n) {
    if (slot.prepare) slot.prepare(s, n);
    s.highlightItem(s.*slot.glows, n);
    countTap(s, slot, Count::BeforeRecord);
    slot.wear(s, n);
    if (!previewing()) {
        countTap(s, slot, Count::InRecord);
        // `base` is the item number stored as 0. With a base of 1, item 4 is stored as 3, and
        // restore adds the base back to reach item 4.
        GameManager::instance().*slot.number = n - slot.base;
        // A preview leaves this flag and the number alone, so they still describe the look from
        // before it and restore can go back to that.
        s.*slot.worn = true;
        // Runs after the number and the flag are written, so the slot's hook can read both.
        if (slot.recorded) slot.recorded(s, n);
        give(s, slot.rewards);
    }
    countTap(s, slot, Count::AfterRecord);
    s.VibrationFunctionality();
}

// Painted slots forget the colour but leave the paint on the face.
void remove(Wardrobe& s, const Slot& slot) {
    if (slot.takeOff) slot.takeOff(s);
    if (slot.paint) {
        // The chosen colour's button was closed to taps; without this the removed colour could not
        // be picked again.
        setTappable(s.studio().painting().*slot.paint->buttons, true);
        // Marks that no colour is chosen, which restore tests for. Slots without paint keep their
        // old number here, and for them the worn flag tells whether it counts.
        GameManager::instance().*slot.number = -1;
    }
    s.*slot.worn = false;
    give(s, {slot.removeSound});
    if (slot.hidesTools) s.studio().HideTools();
    s.FalseOther(s.*slot.glows);
    s.VibrationFunctionality();
}

// A slot is put back only if it is worn and its number was recorded; the dresses, background,
// skin and hair run their whole apply again.
void restore(Wardrobe& s, const Slot& slot) {
    const int number = GameManager::instance().*slot.number;
    switch (slot.restore) {
    case Restore::Reapply:
        // Goes through the full apply, so outside a preview it records the item again and gives
        // its rewards again.
        if (s.*slot.worn) apply(s, slot, number + slot.base);
        else remove(s, slot);
        break;
    case Restore::Reshow:
        if (!(s.*slot.worn)) {
            remove(s, slot);
        } else if (number >= 0) {
            // Shows the item without recording or counting a tap. A slot with no `reshow` of its
            // own uses its ordinary `wear`; one that is worn but has a negative number is left as
            // it is.
            s.highlightItem(s.*slot.glows, number + 1);
            (slot.reshow ? slot.reshow : slot.wear)(s, number + slot.base);
            give(s, slot.reshowRewards);
        }
        break;
    case Restore::Repaint:
        // Only the highlight, the drawer and the tool come back; the paint on the face is not
        // touched. With no colour recorded nothing happens.
        if (number >= 0) {
            s.highlightItem(s.*slot.glows, number + 1);
            setShown(s.studio().painting().DrwingObj, true);
            setShown(s.studio().painting().*slot.paint->tool, true);
        }
        break;
    case Restore::SideItems: {
        // Both side item strips end here, and `side2` tells which of them is in use: 2 is the
        // second, 0 is neither. If that slot is not worn, the shared remove clears up instead.
        const Slot& last = slotNamed(Wardrobe::side2() == 2 ? "SideItem2" : "SideItem");
        if (Wardrobe::side2() != 0 && s.*last.worn) apply(s, last, GameManager::instance().*last.number);
        else s.DeleteSideItemsFoRCheck();
        break;
    }
    }
}

} // namespace

// The handlers hold references to the wardrobe and to the slot rows, so both must outlive the
// table.
engine::HandlerTable slotHandlers(Wardrobe& wardrobe) {
    engine::HandlerTable table;
    for (const Slot& slot : slots()) {
        // Painted slots are applied by their paint kit; the side items share a remove of their own.
        if (!slot.paint)
            table.push_back({std::string(slot.apply), engine::ArgKind::Int, [&](void*, const engine::HandlerArg& n) {
                                 // A call without a whole number applies item 0, for which no glow
                                 // is lit.
                                 apply(wardrobe, slot, std::holds_alternative<int>(n) ? std::get<int>(n) : 0);
                             }});
        if (!slot.remove.empty() && slot.restore != Restore::SideItems)
            table.push_back({std::string(slot.remove), engine::ArgKind::None,
                             [&](void*, const engine::HandlerArg&) { remove(wardrobe, slot); }});
    }
    return table;
}

engine::FieldTable slotFields(Wardrobe& wardrobe) {
    engine::FieldTable table;
    // Slots may share one worn flag name; the first row with it publishes the field and later ones
    // are skipped, so each name appears once.
    for (const Slot& slot : slots())
        if (!engine::findField(&table, slot.wornName))
            table.push_back(studio_part::field(wardrobe, std::string(slot.wornName), slot.worn));
    return table;
}

// Clears the flags alone: what is shown on the model and the recorded numbers stay.
void takeAllOff(Wardrobe& wardrobe) {
    for (const Slot& slot : slots()) wardrobe.*slot.worn = false;
}

void forgetNumbers(GameManager& record) {
    // Rows marked `keepsNumber` hold on to their choice; the rest go to -1, which restore reads as
    // nothing recorded.
    for (const Slot& slot : slots())
        if (!slot.keepsNumber) record.*slot.number = -1;
}

} // namespace wardrobe

void Wardrobe::CloseGridBtn() {
    auto& record = GameManager::instance();
    // Has to run before the flag is cleared: while it is set, putting a previewed slot back
    // neither records the item nor gives its rewards. A state that offers no slot only clears the
    // flag.
    if (auto* slot = wardrobe::offeredSlot(*this, record.SelectedState)) wardrobe::restore(*this, *slot);
    record.isLockedClicked = false;
}

// Takes off only the side item that `side2` names. At 0 neither is hidden, but the sound, the
// cleared highlights and the buzz still follow.
void Wardrobe::DeleteSideItemsFoRCheck() {
    if (side2() == 1) {
        setShown(SideItemdef, false);
        SideItemCheck = false;
    } else if (side2() == 2) {
        setShown(SideItemdef2, false);
        SideItem2Check = false;
    }
    studio_.SoundsPlay();
    FalseOther(SideItemsGlows);
    FalseOther(SideItems2Glows);
    VibrationFunctionality();
}

// Takes off both side items whatever `side2` says, and leaves that value unchanged.
void Wardrobe::DeleteSideItems() {
    setShown(SideItemdef, false);
    setShown(SideItemdef2, false);
    SideItemCheck = false;
    SideItem2Check = false;
    studio_.SoundsPlay();
    FalseOther(SideItemsGlows);
    FalseOther(SideItems2Glows);
    VibrationFunctionality();
}

void Wardrobe::LongDressRayCasts() { wardrobe::setTappable(longDressBtns, true); }

void Wardrobe::ShortDressRayCasts() { wardrobe::setTappable(shortdresbtn, true); }

// Highlights, sounds, sparkles and the buzz every choice ends with.

void Wardrobe::FalseOther(std::vector<engine::Ref<engine::GameObject>>& glows) {
    // A glow and the first child of its button are shown in turn, one on and the other off. The
    // glow must therefore not be that first child, or it would be switched on again here.
    for (auto& glow : glows) {
        auto* picture = glow.get();
        if (!picture) continue;
        picture->setActive(false);
        if (auto* button = picture->parent(); button && button->childCount() > 0) button->child(0)->setActive(true);
    }
}

// Clears the row first, so at most one item is lit. Items count from 1: with 12 glows, n = 12
// lights glows[11], while 0 or 13 just clears the row.
void Wardrobe::highlightItem(std::vector<engine::Ref<engine::GameObject>>& glows, int n) {
    FalseOther(glows);
    if (n < 1 || n > static_cast<int>(glows.size())) return;
    auto* picture = glows[n - 1].get();
    if (!picture) return;
    picture->setActive(true);
    if (auto* button = picture->parent(); button && button->childCount() > 0) button->child(0)->setActive(false);
}

void Wardrobe::VibrationFunctionality() { studio_.engine().device().vibrate(); }

void Wardrobe::CallAdAfterThreeForSubGrids() { studio_.CallAdAfterThreeForSubGrids(); }

void Wardrobe::DressParticles() {
    // 0 to 2 plays the first burst and 4 to 6 the second; 3 and whatever lies above 6 fall to the
    // third.
    int k = studio_.engine().random().range(0, 9);
    if (k <= 2) wardrobe::playBurst(dressUpParticle1);
    else if (k >= 4 && k <= 6) wardrobe::playBurst(dressUpParticle2);
    else wardrobe::playBurst(DressParticle3);
}

void Wardrobe::playParticle() { wardrobe::playBurst(bag); }

// The text argument is ignored; it is there for callers that pass one.
void Wardrobe::showparticleOnClick(std::string) { DressParticles(); }

// The recorded numbers are not reset here, only the side in use and the worn flags, so a slot put
// back by its worn flag counts as empty until something is applied.
void Wardrobe::start() {
    side2() = 0;
    wardrobe::takeAllOff(*this);
}

void Wardrobe::publish(engine::HandlerTable& handlers, engine::FieldTable& fields) {
    using studio_part::handler;
    using studio_part::field;
    using W = Wardrobe;
    W& w = *this;
    handlers.insert(handlers.end(), {
        handler(w, "CloseGridBtn", &W::CloseGridBtn),
        handler(w, "DeleteSideItemsFoRCheck", &W::DeleteSideItemsFoRCheck),
        handler(w, "DeleteSideItems", &W::DeleteSideItems),
        handler(w, "VibrationFunctionality", &W::VibrationFunctionality), handler(w, "DressParticles", &W::DressParticles),
        handler(w, "playParticle", &W::playParticle), handler(w, "showparticleOnClick", &W::showparticleOnClick),
        handler(w, "LongDressRayCasts", &W::LongDressRayCasts), handler(w, "ShortDressRayCasts", &W::ShortDressRayCasts),
        handler(w, "CallAdAfterThreeForSubGrids", &W::CallAdAfterThreeForSubGrids),
    });
    // The slots' handlers are built from their rows, so a new row is published without an entry in
    // the list above.
    std::ranges::move(wardrobe::slotHandlers(w), std::back_inserter(handlers));
    // `side2` belongs to the class and not to one wardrobe, so it is bound without an instance,
    // unlike the two beside it.
    fields.insert(fields.end(),
                  {engine::field("side2", &W::side2), field(w, "SuitNo", &W::SuitNo), field(w, "suitNO1", &W::suitNO1)});
    std::ranges::move(wardrobe::slotFields(w), std::back_inserter(fields));
}
