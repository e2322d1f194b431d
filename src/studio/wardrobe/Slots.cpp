/*
 * Dresses the model item by item: small functions set up, put on and take off each kind of item,
 * and the table `kSlots` ties them to their category, check flag, stored number and rewards.
 * Callers look a row up by name, by category or by walking the table, then call through its
 * function pointers. The functions keep no state of their own; they work on the `Wardrobe` and on
 * a few statics such as `W::side2()`. A row's `prepare` has to run before its `wear`, because some
 * `wear` steps read what `prepare` stored. Both also run in a preview, so what they change there
 * is changed without being recorded.
 */
#include "studio/wardrobe/Slots.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "studio/wardrobe/ItemDetails.h"
#include "studio/wardrobe/WardrobeParts.h"

namespace wardrobe {
namespace {

using D = DressUpTovel;
using W = Wardrobe;
using G = GameManager;
using R = Reward;
using engine::Sprite;

// The item number is appended to the path unchanged: `byPath(s, "Hair/", 3)` asks for "Hair/3".
// Picture lists count from 0 instead, so the same item 3 is read there as `entry(list, n - 1)`,
// index 2.
Sprite byPath(W& s, std::string_view path, int n) {
    return s.studio().engine().resources().sprite(std::string(path) + std::to_string(n));
}

// `bag` is the sparkle object and `Bag` the item picture; they differ only in case. Shoes,
// bangles, bag and both side items share this one sparkle, so each of them moves it in `prepare`,
// before its `Burst` reward is due.
void moveSparkle(W& s, engine::Vec3 to) {
    if (auto* burst = s.bag.get()) burst->localPosition = to;
}

// `mask` is the burst object here, while `Mask` is the item worn on the face. Earrings and mask,
// the two rows with a `FaceBurst` reward, share it, so each gives it its own size and place first.
// Both tweens start together and run for their own durations.
void growFaceBurst(W& s, const Burst& burst) {
    if (auto* face = s.mask.get()) {
        auto& tweens = s.studio().engine().tweens();
        tweens.scale(*face, burst.scale, kBurstGrowSeconds).owner(s.studio());
        tweens.moveLocal(*face, burst.position, kBurstDriftSeconds).owner(s.studio());
    }
}

// A dress kind's buttons ignore taps for a moment after one of them.
void lockButtons(W& s, const Slot& slot, std::string unlock) {
    // The row must have `lockedButtons` set, since a null member pointer can't be applied to the
    // wardrobe. Only the two dress rows set it, so another kind of item needs that field before it
    // can use this function.
    setTappable(s.*slot.lockedButtons, false);
    // Nothing in this function makes the buttons tappable again; that is left to the handler named
    // by `unlock`. The name is plain text, so renaming the handler means changing the string at
    // the caller too.
    s.studio().engine().scheduler().invoke(s.studio(), std::move(unlock), kDressButtonLockSeconds);
}

// Long and short dress exclude each other; with neither on, the model wears `DefaultDress`.

void prepareLongDress(W& s, int) {
    D::ForLoop() = 1;
    s.studio().showLoop();
    // Clears the highlights of the other dress kind. The long dress's own highlight comes in the
    // step between `prepare` and `wear`.
    s.FalseOther(s.SuitGlow);
    // The row is fetched by name because `kSlots` is defined further down; `slotNamed` is already
    // declared in the header.
    lockButtons(s, slotNamed("LongDress"), "LongDressRayCasts");
}

// Shows the long dress with its arm and back first, then hides the parts that dress n lacks. For n
// = 4 the dress is "LongDress/4", while back and arm use index 3 of their lists.
void wearLongDress(W& s, int n) {
    for (auto* part : {&s.DefaultDress, &s.suit, &s.SuitArm}) setShown(*part, false);
    setShown(s.LongDress, true);
    setShown(s.logDresArm, true);
    switchOnAnimation(s.longDressBack);
    setPicture(s.LongDress, byPath(s, "LongDress/", n));
    setPicture(s.longDressBack, entry(s.longDressBackAssing, n - 1));
    setPicture(s.logDresArm, entry(s.LongDresArmPart, n - 1));
    restartAnimation(s.longDressBack);
    restartAnimation(s.LongDress);
    playState(s.LongDress, "DressAnim");
    // The arm was shown above for every dress, so the other branch has to hide it again for the
    // numbers that have no arm part.
    if (among(kLongDressWithArmPart, n)) {
        restartAnimation(s.logDresArm);
        playState(s.logDresArm, "LongDressHandANim");
    } else {
        setShown(s.logDresArm, false);
    }
    // One dress number has the scarf. The other branch matters when the player goes from that
    // dress to another long one, as the scarf would otherwise stay on.
    if (n == kLongDressWithScarf) {
        setShown(s.LongDressDupata, true);
        restartAnimation(s.LongDressDupata);
        playState(s.LongDressDupata, "LongDressHandANim");
    } else {
        setShown(s.LongDressDupata, false);
    }
    // The back was given a picture and an animation whatever the number, so this line decides
    // whether it is seen. It has to stay after those steps.
    setShown(s.longDressBack, among(kLongDressWithBack, n));
    // The flag goes together with the short dress's pictures, so a later `takeOffLongDress` finds
    // it false and brings `DefaultDress` back.
    s.SuitCheck = false; // even in preview
}

void takeOffLongDress(W& s) {
    for (auto* part : {&s.LongDress, &s.logDresArm, &s.LongDressDupata, &s.longDressBack}) setShown(*part, false);
    // The long dress's own flag is cleared only after this function, so the test is on the other
    // kind: with a short dress on, `DefaultDress` would show along with it.
    if (!s.SuitCheck) setShown(s.DefaultDress, true);
}

void prepareShortDress(W& s, int n) {
    D::ForLoop() = 1;
    s.studio().showLoop();
    // `wearShortDress` compares `SuitNo`, not its own n, to decide about `RightHand`. Without this
    // line the hand would follow the dress tapped before.
    s.SuitNo = n; // also in preview
    s.FalseOther(s.LahngaGlow);
    lockButtons(s, slotNamed("ShortDress"), "ShortDressRayCasts");
}

void wearShortDress(W& s, int n) {
    // The scarf and the back are hidden along with the long dress itself, because they are
    // separate objects that would otherwise stay over the short dress.
    for (auto* part : {&s.DefaultDress, &s.LongDressDupata, &s.longDressBack, &s.LongDress, &s.logDresArm})
        setShown(*part, false);
    setShown(s.SuitArm, true);
    setShown(s.suit, true);
    setPicture(s.suit, byPath(s, "ShortDress/", n));
    setPicture(s.SuitArm, entry(s.SuitArmPart, n - 1));
    restartAnimation(s.suit);
    playState(s.suit, "DressAnim");
    // Same pattern as the long dress: `SuitArm` is shown above for every number and hidden again
    // here for dresses without an arm part.
    if (among(kShortDressWithArmPart, n)) {
        restartAnimation(s.SuitArm);
        playState(s.SuitArm, "RightArm");
    } else {
        setShown(s.SuitArm, false);
    }
    s.LahngaCheck = false;
    // Shows the hand for one dress number and hides it for the others, so moving between short
    // dresses corrects it either way.
    setShown(s.RightHand, s.SuitNo == kShortDressWithRightHand);
}

// Runs in the record block only, so `suitNO1` holds the last short dress really chosen, while
// `SuitNo` also follows previews.
void recordShortDress(W& s, int n) { s.suitNO1 = n; }

void takeOffShortDress(W& s) {
    // `RightHand` stays as the last short dress left it.
    setShown(s.suit, false);
    setShown(s.SuitArm, false);
    if (!s.LahngaCheck) setShown(s.DefaultDress, true);
}

// Shoes, bangles and bag: close-ups whose sparkle `bag` bursts over the item.

void prepareShoes(W& s, int) { moveSparkle(s, kShoesSparkle); }

void wearShoes(W& s, int n) {
    setShown(s.Shoes, true);
    if (auto* shoes = imageOf(s.Shoes)) {
        // The fill is emptied before the new sprite goes in, so the shoes are drawn in from
        // nothing. After an earlier pair the fill stands at 1, and without the reset the new pair
        // would appear whole at once.
        shoes->fillAmount = 0;
        shoes->sprite = entry(s.ShoesAssign, n - 1);
        s.studio().engine().tweens().fill(*shoes, 1, kShoesDrawSeconds).owner(s.studio());
    }
}

void takeOffShoes(W& s) { setShown(s.Shoes, false); }

void prepareBangles(W& s, int) { moveSparkle(s, kBangelsSparkle); }
void wearBangles(W& s, int n) { showPicture(s.Bangel, entry(s.BangelsAssign, n - 1)); }
void takeOffBangles(W& s) { setShown(s.Bangel, false); }

void prepareBag(W& s, int) {
    // The bag takes side item 1's hand; `SideItemCheck` stays as it was.
    s.FalseOther(s.SideItemsGlows);
    // Both side item strips lose their highlight, but only side item 1 is hidden next; side item 2
    // stays on the model beside the bag.
    s.FalseOther(s.SideItems2Glows);
    setShown(s.SideItemdef, false);
    moveSparkle(s, kBagSparkle);
}

void wearBag(W& s, int n) {
    setShown(s.Bag, true);
    setPicture(s.Bag, entry(s.BagsAssign, n - 1));
    restartAnimation(s.Bag);
}

void takeOffBag(W& s) { setShown(s.Bag, false); }

// Background: the new picture wipes up over the old one on `Bg2`, then the other layers take it.

void prepareBackground(W& s, int) {
    // Either the loop object or its particle component may be absent; the background then changes
    // without this effect.
    const auto& loop = s.studio().loop;
    if (auto* sparkle = loop ? loop->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
}

// `Bg2` carries the new picture while its fill grows to 1 over the old one on `Bg1`. When the wipe
// ends, `Bg1` takes the picture and the fill of `Bg2` returns to 0, which readies it for the next
// change.
void wearBackground(W& s, int n) {
    D& studio = s.studio();
    // Held by value because the callback below uses it after this function has returned.
    const Sprite picture = entry(s.BgAssing, n - 1);
    setPicture(s.Bg2, picture);
    if (studio.mode() == StudioMode::Competition) setPicture(s.BgMain, picture);
    if (auto* rise = s.ChangeParticleEffect.get()) {
        // The effect is off while it is put back to `kRiseFrom`, so its jump down from the last
        // rise isn't seen.
        rise->setActive(false);
        rise->localPosition = kRiseFrom;
        rise->setActive(true);
        studio.engine().tweens().moveLocal(*rise, kRiseTo, kRiseSeconds).owner(studio);
    }
    if (auto* wipe = imageOf(s.Bg2)) {
        // The callback refers to the wardrobe by reference, so the wardrobe has to exist until the
        // wipe is over and, through the timer set inside, for `kRiseLingerSeconds` more.
        studio.engine().tweens().fill(*wipe, 1, kWipeSeconds).ease(engine::Ease::Linear).owner(studio).onComplete([&s, picture] {
            D& studio = s.studio();
            // `Bg1` needs the new picture by the time `Bg2` is emptied, or the old background
            // would come back into view.
            setPicture(s.Bg1, picture);
            if (auto* layer = imageOf(s.Bg2)) layer->fillAmount = 0;
            studio.engine().scheduler().after(studio, kRiseLingerSeconds, [&s] { setShown(s.ChangeParticleEffect, false); });
            s.VibrationFunctionality();
            setPicture(studio.Bg3, picture);
            setPicture(s.Bg4, picture);
        });
    }
    for (auto& tick : s.BgTicks) setShown(tick, false);
    // Numbers without a tick light none: with 10 ticks, n = 10 lights index 9, while 0 and 11 pass
    // by. The size is cast to int so that the comparison stays signed.
    if (n >= 1 && n <= static_cast<int>(s.BgTicks.size())) setShown(s.BgTicks[n - 1], true);
}

void takeOffBackground(W& s) {
    // `Bg4` and `BgNo` keep the last background.
    for (auto* layer : {&s.Bg1, &s.Bg2, &s.studio().Bg3, &s.BgMain}) setPicture(*layer, s.DefulatBg);
    for (auto& tick : s.BgTicks) setShown(tick, false);
}

// Skin tone: body and arms come from the resources by tone number, the chest from its table.

void wearSkin(W& s, int n) {
    // The folders differ in how they name a tone: for tone 2 the body is "ch/2" and the right arm
    // "ArmRight/ch2", while the chest is index 1 of its list.
    setPicture(s.Char, byPath(s, "ch/", n));
    setPicture(s.Face, byPath(s, "face/", n));
    setPicture(s.RightArm, byPath(s, "ArmRight/ch", n));
    setPicture(s.RighArmHalf, byPath(s, "RightArmsHalf/", n));
    setPicture(s.LeftArm, byPath(s, "ArmLeft/ch", n));
    setPicture(s.Chest, entry(s.ChestAssing, n - 1));
}

void takeOffSkin(W& s) {
    // Back to tone 1; `skinNo` keeps the tone last chosen.
    wearSkin(s, 1);
    // `wearSkin` doesn't touch the picture of `RightHand`, so it is set to tone 1 separately.
    setPicture(s.RightHand, byPath(s, "rightHands/", 1));
}

// Picked face pictures. The engine has one kind of picture, so the lens sits on the same eye
// pictures in every mode.

void wearBlush(W& s, int n) { showPicture(s.Blush, entry(s.BlushAssign, n - 1)); }
void takeOffBlush(W& s) { setShown(s.Blush, false); }

void wearLens(W& s, int n) {
    const Sprite lens = entry(s.eyelansImages, n - 1);
    setPicture(s.EyeLensePaint, lens);
    setPicture(s.EyeLensePaint1, lens);
}

// Lens, lips and eye shade belong to the face, so taking them off puts a default picture back.
// Blush is hidden instead.
void takeOffLens(W& s) {
    setPicture(s.EyeLensePaint, s.LensDefultImage);
    setPicture(s.EyeLensePaint1, s.LensDefultImage);
}

void wearLips(W& s, int n) { showPicture(s.Lips, entry(s.LipsAssign, n - 1)); }
// Changes the picture without showing the object again: `wearLips` has already shown it, and
// `takeOffLips` swaps the picture without hiding it.
void reshowLips(W& s, int n) { setPicture(s.Lips, entry(s.LipsAssign, n - 1)); }
void takeOffLips(W& s) { setPicture(s.Lips, s.DefaultLips); }

// Necklace and eye shade sparkle from their `prepare`, which is why their rows have no `Sparkles`
// among the rewards; adding it would ask for them twice.
void sparkleAtOnce(W& s, int) { s.DressParticles(); } // also in preview
void wearEyeShade(W& s, int n) { setPicture(s.eyeShade, entry(s.EyeshadeAssign, n - 1)); }
void takeOffEyeShade(W& s) { setPicture(s.eyeShade, s.DefaultEye); }

// Hair, earrings, necklace, mask.

void wearHair(W& s, int n) {
    // Front and back hair come from two folders under the same number, so each hairstyle needs a
    // picture in both.
    showPicture(s.HairNew, byPath(s, "Hair/", n));
    setPicture(s.HairBack, byPath(s, "HairBack/", n));
    restartAnimation(s.HairNew);
    switchOnAnimation(s.HairNew);
}

void takeOffHair(W& s) {
    // The model is never left bald: front and back both return to their default pictures.
    showPicture(s.HairNew, s.DefulatHair);
    setPicture(s.HairBack, s.DefulatHairBack);
}

void prepareEarrings(W& s, int) { growFaceBurst(s, kEaringsBurst); }

void wearEarrings(W& s, int n) {
    // They pop in from nothing to the size they have on the model.
    if (auto* earrings = s.Earings.get()) {
        // The scale is set to zero before the object is switched on, so the earrings don't flash
        // at full size. The picture can follow last, as they are still too small to see. The row
        // has no `reshow`, so they pop in again when a preview ends.
        earrings->localScale = {0, 0, 0};
        earrings->setActive(true);
        s.studio().engine().tweens().scale(*earrings, kEaringsScale, kEaringsPopSeconds).owner(s.studio());
    }
    setPicture(s.Earings, entry(s.EaringAssign, n - 1));
}

void takeOffEarrings(W& s) { setShown(s.Earings, false); }

void wearNecklace(W& s, int n) { showPicture(s.Nacklace, entry(s.NacklaceAssing, n - 1)); }
void takeOffNecklace(W& s) { setShown(s.Nacklace, false); }

void prepareMask(W& s, int) { growFaceBurst(s, kMaskBurst); }

void wearMask(W& s, int n) {
    showPicture(s.Mask, entry(s.MaskAssign, n - 1));
    switchOnAnimation(s.Mask);
    restartAnimation(s.Mask);
}

// The row names this as its `reshow`, so the end of a preview brings the recorded mask back
// without replaying its animation, as `wearMask` would.
void reshowMask(W& s, int n) { showPicture(s.Mask, entry(s.MaskAssign, n - 1)); }
void takeOffMask(W& s) { setShown(s.Mask, false); }

// Side items: `side2` names the one applied last. Side item 1 and the bag exclude each other;
// side item 2 goes with either.

void prepareSideItem(W& s, int n) {
    s.FalseOther(s.SideItems2Glows);
    // Set in `prepare`, so a preview changes it too. The shared remove button and the `SideItems`
    // restore depend on this number to tell the two kinds apart.
    W::side2() = 1;
    moveSparkle(s, sideItemSparkle(n));
    setShown(s.Bag, false);
    // The bag goes completely, with picture, flag and highlight, even in a preview. `prepareBag`
    // differs in the other direction, as it leaves the side item's flag alone.
    s.BagCheck = false;
    s.FalseOther(s.BagsGlow);
}

void wearSideItem(W& s, int n) {
    setShown(s.SideItemdef, true);
    switchOnAnimation(s.SideItemdef);
    restartAnimation(s.SideItemdef);
    setPicture(s.SideItemdef, entry(s.SideItemsAssign, n - 1));
}

void prepareSideItem2(W& s, int n) {
    s.FalseOther(s.SideItemsGlows);
    W::side2() = 2;
    // The guitar has a sparkle position of its own; the other items of this strip share one.
    moveSparkle(s, n == kGuitar ? kGuitarSparkle : kSideItem2Sparkle);
}

void wearSideItem2(W& s, int n) {
    setShown(s.SideItemdef2, true);
    setPicture(s.SideItemdef2, entry(s.SideItems2Assign, n - 1));
    switchOnAnimation(s.SideItemdef2);
    restartAnimation(s.SideItemdef2);
    // The animation state depends on the item number here, whereas side item 1 simply restarts its
    // animation.
    playState(s.SideItemdef2, sideItem2State(n));
}

// The three places left out are zero-initialised, which is `Reward::None`, so short reward lists
// need no padding.
constexpr Rewards kBuzz{R::Buzz};

using studio::MakeUp;
using studio::paintTool;

// Fields must follow the order of `Slot`'s members, as designated initialisers require, and those
// left out keep their defaults. With `base` 0 item 3 is stored as 3, with `base` 1 as 2, so
// changing a base changes the meaning of numbers already recorded. Rows may share a flag and
// number, as the picked and painted eye shades do; putting on one then counts as wearing the
// other. Among rows of one category the order matters to `offeredSlot`.
const Slot kSlots[] = {
    {.name = "LongDress", .category = 0, .apply = "LahngaChange", .remove = "DeleteLahnga", .worn = &W::LahngaCheck,
     .wornName = "LahngaCheck", .number = &G::lahngaNo, .base = 0, .glows = &W::LahngaGlow,
     .pictures = &W::longDressBackAssing, .judged = Judged::Dress, .prepare = prepareLongDress,
     .wear = wearLongDress, .count = Count::InRecord, .rewards = {R::Task, R::Sparkles},
     .takeOff = takeOffLongDress, .restore = Restore::Reapply, .buttonName = "longDressBtns",
     .glowName = "LahngaGlow", .lockedButtons = &W::longDressBtns},
    {.name = "ShortDress", .category = 1, .apply = "SuitChange1", .remove = "DeleteSuit", .worn = &W::SuitCheck,
     .wornName = "SuitCheck", .number = &G::suitNo, .base = 0, .glows = &W::SuitGlow, .pictures = &W::SuitArmPart,
     .judged = Judged::Dress, .prepare = prepareShortDress, .wear = wearShortDress,
     .rewards = {R::Click, R::Task, R::Sparkles}, .recorded = recordShortDress, .takeOff = takeOffShortDress,
     .restore = Restore::Reapply, .buttonName = "shortdresbtn", .glowName = "SuitGlow",
     .lockedButtons = &W::shortdresbtn},
    {.name = "Shoes", .category = 3, .apply = "ShoesChange", .remove = "DeleteShoes", .worn = &W::ShoesCheck,
     .wornName = "ShoesCheck", .number = &G::shoesNo, .base = 1, .glows = &W::ShoesGlow,
     .pictures = &W::ShoesAssign, .judged = Judged::Shoes, .prepare = prepareShoes, .wear = wearShoes,
     .rewards = {R::Task, R::Burst}, .takeOff = takeOffShoes, .restore = Restore::Reshow, .reshowRewards = kBuzz,
     .buttonName = "ShoesBtn", .glowName = "ShoesGlow"},
    {.name = "Bangles", .category = 6, .apply = "ChangeBangels", .remove = "DeleteBangels",
     .worn = &W::BangelsCheck, .wornName = "BangelsCheck", .number = &G::BangelNo, .base = 1,
     .glows = &W::BangelGlow, .pictures = &W::BangelsAssign, .prepare = prepareBangles, .wear = wearBangles,
     .rewards = {R::Task, R::Burst}, .takeOff = takeOffBangles, .restore = Restore::Reshow,
     .buttonName = "BangelBtn", .glowName = "BangelGlow"},
    {.name = "Bag", .category = 7, .apply = "BagsChange", .remove = "DeleteBags", .worn = &W::BagCheck,
     .wornName = "BagCheck", .number = &G::BagNo, .base = 1, .glows = &W::BagsGlow, .pictures = &W::BagsAssign,
     .prepare = prepareBag, .wear = wearBag, .rewards = {R::Burst, R::Task}, .takeOff = takeOffBag,
     .restore = Restore::Reshow, .reshowRewards = {R::Task, R::Buzz}, .buttonName = "BagsBtn",
     .glowName = "BagsGlow"},
    {.name = "Background", .category = 8, .apply = "BgChange", .remove = "DeleteBg", .worn = &W::BgCheck,
     .wornName = "BgCheck", .number = &G::BgNo, .base = 0, .glows = &W::BGGlows, .pictures = &W::BgAssing,
     .prepare = prepareBackground, .wear = wearBackground, .count = Count::InRecord, .rewards = {R::Task},
     .takeOff = takeOffBackground, .restore = Restore::Reapply, .buttonName = "BgBtn", .glowName = "BGGlows"},
    {.name = "SkinTone", .category = 9, .apply = "SkinToneChange", .remove = "DeleteSkin", .worn = &W::SkinCheck,
     .wornName = "SkinCheck", .number = &G::skinNo, .base = 0, .glows = &W::SkinToneGlow,
     .pictures = &W::ChestAssing, .judged = Judged::Grooming, .wear = wearSkin, .rewards = {R::Task, R::Sparkles},
     .takeOff = takeOffSkin, .restore = Restore::Reapply, .buttonName = "SkinToneBtn", .glowName = "SkinToneGlow"},
    // The competition offers picked blush; the free studios paint it.
    {.name = "Blush", .category = 10, .offered = Offered::CompetitionScene, .apply = "BlushChange",
     .remove = "DeleteBlush", .worn = &W::BlushCheck, .wornName = "BlushCheck", .number = &G::blushNo, .base = 1,
     .glows = &W::BlushGlow, .pictures = &W::BlushAssign, .judged = Judged::Grooming, .wear = wearBlush,
     .rewards = {R::Task, R::Sparkles}, .takeOff = takeOffBlush, .hidesTools = true, .restore = Restore::Reshow,
     .buttonName = "BlushBtn", .glowName = "BlushGlow"},
    {.name = "BlushPaint", .category = 10, .offered = Offered::OtherScenes, .apply = "BlushOnPaint",
     .remove = "DeleteBlushPaint", .worn = &W::BlushCheck, .wornName = "BlushCheck", .number = &G::blushNo,
     .base = 1, .glows = &W::BlushGlow, .judged = Judged::Grooming, .hidesTools = true,
     .paint = &paintTool(MakeUp::Blush), .restore = Restore::Repaint},
    {.name = "EyeBrowPaint", .category = 11, .apply = "EyebowFun", .remove = "DeleteEyeBrow",
     .worn = &W::eyeBrowCheck, .wornName = "eyeBrowCheck", .number = &G::eyeBrowNo, .base = 1,
     .glows = &W::EyeBrowGlow, .paint = &paintTool(MakeUp::Eyebrow), .restore = Restore::Repaint},
    {.name = "EyelashesPaint", .category = 12, .apply = "Eyelashesfun", .remove = "DeleteEyelashes",
     .worn = &W::eyeLashesCheck, .wornName = "eyeLashesCheck", .number = &G::eyelashesNo, .base = 1,
     .glows = &W::EyeLashesGlow, .hidesTools = true, .paint = &paintTool(MakeUp::Eyelashes),
     .restore = Restore::Repaint},
    {.name = "EyeLinerPaint", .category = 13, .apply = "Eyelinersfun", .remove = "DeleteEyeLiner",
     .worn = &W::EyeLinerCheck, .wornName = "EyeLinerCheck", .number = &G::eyeLinerNo, .base = 1,
     .glows = &W::eyeLinerGlow, .hidesTools = true, .paint = &paintTool(MakeUp::Eyeliner),
     .restore = Restore::Repaint},
    {.name = "EyeShadowPaint", .category = 14, .apply = "EyeShadWithPaintfun", .remove = "DeleteEyeShad",
     .worn = &W::EyeShadecheck, .wornName = "EyeShadecheck", .number = &G::EyeShadeNo, .base = 1,
     .glows = &W::EyeShadsGlow, .judged = Judged::Grooming, .hidesTools = true,
     .paint = &paintTool(MakeUp::EyeShadow), .restore = Restore::Repaint},
    // The lens's remove plays a task sound where the others click.
    {.name = "Lens", .category = 15, .apply = "EyeLansFun", .remove = "SetDefualtLensFun", .worn = &W::lanzCheck,
     .wornName = "lanzCheck", .number = &G::lanzNo, .base = 1, .glows = &W::EyeLansGlow,
     .pictures = &W::eyelansImages, .wear = wearLens, .rewards = {R::Task}, .takeOff = takeOffLens,
     .removeSound = R::Task, .hidesTools = true, .restore = Restore::Reshow, .reshowRewards = kBuzz,
     .buttonName = "EyeLansBtn", .glowName = "EyeLansGlow"},
    // Lipstick is painted in the paint studio only; the others pick it, so choosing a shade while
    // dressing never brings up a drawing tool.
    {.name = "Lips", .category = 16, .offered = Offered::OutsidePaintScene, .apply = "LipsStickChange",
     .remove = "DeleteLips", .worn = &W::LipsCheck, .wornName = "LipsCheck", .number = &G::lipsNo, .base = 1,
     .glows = &W::LipsGlow, .pictures = &W::LipsAssign, .judged = Judged::Grooming, .wear = wearLips,
     .takeOff = takeOffLips, .restore = Restore::Reshow, .reshow = reshowLips, .buttonName = "LipsBtn",
     .glowName = "LipsGlow"},
    {.name = "LipsPaint", .category = 16, .offered = Offered::PaintScene, .apply = "LipsPaintFunt",
     .remove = "DeleteLipsPaint", .worn = &W::LipsCheck, .wornName = "LipsCheck", .number = &G::lipsNo, .base = 1,
     .glows = &W::LipsGlow, .judged = Judged::Grooming, .hidesTools = true, .paint = &paintTool(MakeUp::Lipstick),
     .restore = Restore::Repaint},
    {.name = "Hair", .category = 17, .apply = "HairChange", .remove = "Deletewig", .worn = &W::haircheck,
     .wornName = "haircheck", .number = &G::hairNo, .base = 0, .glows = &W::HairsGlow, .judged = Judged::Grooming,
     .wear = wearHair, .rewards = {R::Sparkles, R::Task}, .takeOff = takeOffHair, .restore = Restore::Reapply,
     .buttonName = "HairBtn", .glowName = "HairsGlow"},
    // Earrings stay recorded from one round to the next.
    {.name = "Earrings", .category = 21, .apply = "EaringChange", .remove = "DeleteEaring", .worn = &W::EaringCheck,
     .wornName = "EaringCheck", .number = &G::EaringNo, .base = 1, .glows = &W::EaringsGlow,
     .pictures = &W::EaringAssign, .prepare = prepareEarrings, .wear = wearEarrings,
     .rewards = {R::Task, R::FaceBurst}, .takeOff = takeOffEarrings, .restore = Restore::Reshow,
     .reshowRewards = kBuzz, .keepsNumber = true, .buttonName = "EaringBtn", .glowName = "EaringsGlow"},
    {.name = "Necklace", .category = 22, .apply = "ChangeNacklace", .remove = "DeleteNacklace",
     .worn = &W::nacklaceCheck, .wornName = "nacklaceCheck", .number = &G::nacklaceNo, .base = 1,
     .glows = &W::NacklaceGlow, .pictures = &W::NacklaceAssing, .prepare = sparkleAtOnce, .wear = wearNecklace,
     .rewards = {R::Task}, .takeOff = takeOffNecklace, .restore = Restore::Reshow, .reshowRewards = kBuzz,
     .buttonName = "NacklaceBtn", .glowName = "NacklaceGlow"},
    // The side items share one remove button, which takes off the one applied last.
    {.name = "SideItem", .category = 23, .apply = "SideItemsChange", .remove = "DeleteSideItemsFoRCheck",
     .worn = &W::SideItemCheck, .wornName = "SideItemCheck", .number = &G::sideitemNo, .base = 0,
     .glows = &W::SideItemsGlows, .pictures = &W::SideItemsAssign, .prepare = prepareSideItem, .wear = wearSideItem,
     .count = Count::InRecord, .rewards = {R::Task, R::Burst}, .restore = Restore::SideItems,
     .buttonName = "SideItemBtn", .glowName = "SideItemsGlows"},
    {.name = "SideItem2", .category = 23, .apply = "SideItems2Change", .worn = &W::SideItem2Check,
     .wornName = "SideItem2Check", .number = &G::sideitem2No, .base = 0, .glows = &W::SideItems2Glows,
     .pictures = &W::SideItems2Assign, .prepare = prepareSideItem2, .wear = wearSideItem2,
     .rewards = {R::Task, R::Burst}, .restore = Restore::SideItems, .buttonName = "SideItem2Btn",
     .glowName = "SideItems2Glows"},
    // The picked eye shade counts its tap only after the record block.
    {.name = "EyeShade", .category = 25, .apply = "EyeChange", .remove = "DeleteEyeShade",
     .worn = &W::EyeShadecheck, .wornName = "EyeShadecheck", .number = &G::EyeShadeNo, .base = 1,
     .glows = &W::EyeShadeGlow, .pictures = &W::EyeshadeAssign, .judged = Judged::Grooming,
     .prepare = sparkleAtOnce, .wear = wearEyeShade, .count = Count::AfterRecord, .rewards = {R::Task},
     .takeOff = takeOffEyeShade, .restore = Restore::Reshow, .reshowRewards = kBuzz, .buttonName = "EyeShadeBtn",
     .glowName = "EyeShadeGlow"},
    {.name = "Mask", .category = 27, .apply = "MaskChang", .remove = "DeleteMask", .worn = &W::MaskCheck,
     .wornName = "MaskCheck", .number = &G::maskno, .base = 1, .glows = &W::MaskGlows, .pictures = &W::MaskAssign,
     .prepare = prepareMask, .wear = wearMask, .rewards = {R::FaceBurst, R::Task}, .takeOff = takeOffMask,
     .restore = Restore::Reshow, .reshow = reshowMask, .reshowRewards = kBuzz, .buttonName = "MaskBtn",
     .glowName = "MaskGlows"},
};

bool offeredHere(const W& wardrobe, Offered offered) {
    return offeredIn(offered, wardrobe.studio().mode());
}

} // namespace

// The view and the rows handed out below refer to this constant table, so callers may keep
// pointers to rows without owning them.
std::span<const Slot> slots() { return kSlots; }

// The four scene values form two opposite pairs, so a category split between a picked and a
// painted row offers exactly one of them in any mode. In `FreePaint`, category 16 gives
// `LipsPaint` and category 10 `BlushPaint`; in `Competition` they give `Lips` and `Blush`.
bool offeredIn(Offered offered, StudioMode mode) {
    switch (offered) {
    case Offered::Always: return true;
    case Offered::CompetitionScene: return mode == StudioMode::Competition;
    case Offered::OtherScenes: return mode != StudioMode::Competition;
    case Offered::PaintScene: return mode == StudioMode::FreePaint;
    case Offered::OutsidePaintScene: return mode != StudioMode::FreePaint;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new enumerator lacks a case.
    return false;
}

// The name must be that of a row, spelled exactly and in the same case; there is no result for a
// miss. Use `offeredSlot` where finding nothing is possible.
const Slot& slotNamed(std::string_view name) {
    return *std::ranges::find(kSlots, name, &Slot::name);
}

// Returns the first match in table order. Category 23 therefore gives `SideItem` and not
// `SideItem2`, as both are offered in every scene, and a category without a row, such as 2, gives
// null.
const Slot* offeredSlot(const Wardrobe& wardrobe, int category) {
    for (const Slot& slot : kSlots)
        if (slot.category == category && offeredHere(wardrobe, slot.offered)) return &slot;
    return nullptr;
}

bool wears(const DressUpTovel& studio, Judged what) {
    // One worn row is enough, so either dress kind satisfies `Judged::Dress`. The scene a row is
    // offered in plays no part, which does no harm to shared flags: painted and picked lips set
    // the same one. Asking for `Judged::No` would test the rows that aren't judged.
    return std::ranges::any_of(kSlots, [&](const Slot& slot) { return slot.judged == what && studio.wardrobe().*slot.worn; });
}

} // namespace wardrobe
