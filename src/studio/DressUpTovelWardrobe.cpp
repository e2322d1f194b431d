// The wardrobe of the studio: what a tap on an item or on a strip's remove button does to the model
// and to the outfit record. While a locked item is previewed (`isLockedClicked`) an apply shows the
// item but records nothing; the exclusions between slots act either way.
#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"
#include "studio/WardrobeParts.h"
#include "studio/WardrobeSlots.h"

using engine::GameObject;
using engine::Ref;
using engine::Sprite;
using Glows = std::vector<Ref<GameObject>>;
using namespace wardrobe;

namespace {

// Read afresh on each call, so an apply sees the flag as it stands at that moment.
bool previewing() { return GameManager::instance().isLockedClicked; }

// Joins a resource folder or prefix and an item number: "LongDress/" and 7 give "LongDress/7".
std::string numbered(std::string_view path, int n) { return std::string(path) + std::to_string(n); }

} // namespace

// Long and short dress exclude each other; with neither on, the model wears `DefaultDress`.

void DressUpTovel::LahngaChange(int n) {
    ForLoop = 1;
    showLoop();
    highlightItem(LahngaGlow, n);
    FalseOther(SuitGlow);
    setTappable(longDressBtns, false);
    // The whole row ignores taps until LongDressRayCasts runs, so a second dress cannot be tapped
    // while this one is being put on. The method is given by name, so renaming it means changing
    // this string as well.
    engine().scheduler().invoke(*this, "LongDressRayCasts", kDressButtonLockSeconds);
    // The short dress and the default dress go off before the long one comes on. The flag that
    // says the short dress is worn is cleared at the end.
    for (auto* part : {&DefaultDress, &suit, &SuitArm}) setShown(*part, false);
    setShown(LongDress, true);
    setShown(logDresArm, true);
    VibrationFunctionality();

    switchOnAnimation(longDressBack);
    // The dress picture is found by its number, while the back and arm tables count from 0: n = 1
    // loads "LongDress/1" and takes entry 0 of both.
    setPicture(LongDress, engine().resources().sprite(numbered("LongDress/", n)));
    setPicture(longDressBack, entry(longDressBackAssing, n - 1));
    setPicture(logDresArm, entry(LongDresArmPart, n - 1));
    restartAnimation(longDressBack);
    restartAnimation(LongDress);
    playState(LongDress, "DressAnim");
    // The arm was switched on above for every dress; one without an arm part has it switched off
    // again here.
    if (among(kLongDressWithArmPart, n)) {
        restartAnimation(logDresArm);
        playState(logDresArm, "LongDressHandANim");
    } else {
        setShown(logDresArm, false);
    }
    // A single long dress has the scarf, so choosing another one has to hide what that dress may
    // have left on.
    if (n == kLongDressWithScarf) {
        setShown(LongDressDupata, true);
        restartAnimation(LongDressDupata);
        playState(LongDressDupata, "LongDressHandANim");
    } else {
        setShown(LongDressDupata, false);
    }
    // The back has been given its picture and animation for every dress; whether it is seen is
    // decided here, after those steps.
    setShown(longDressBack, among(kLongDressWithBack, n));

    // A preview leaves LahngaCheck as it was, and CloseGridBtn relies on that to choose between
    // putting back and removing.
    if (!previewing()) {
        GameManager::instance().lahngaNo = n;
        CallAdAfterThreeForSubGrids();
        LahngaCheck = true;
        TaskPlay();
        DressParticles();
    }
    // suitNo keeps its value; the flag alone says that no short dress is worn any more.
    SuitCheck = false;
}

// lahngaNo keeps the last number, so LahngaCheck is what tells whether it still counts.
void DressUpTovel::DeleteLahnga() {
    for (auto* part : {&LongDress, &logDresArm, &LongDressDupata, &longDressBack}) setShown(*part, false);
    SoundsPlay();
    FalseOther(LahngaGlow);
    LahngaCheck = false;
    // The default dress returns just when the short dress is not worn either; without the test it
    // would show together with it.
    if (!SuitCheck) setShown(DefaultDress, true);
    VibrationFunctionality();
}

void DressUpTovel::SuitChange1(int n) {
    ForLoop = 1;
    showLoop();
    // Set in a preview too, because RightHand at the end follows the dress on show. The record's
    // suitNo and this class's suitNO1 wait for a real choice.
    SuitNo = n;
    highlightItem(SuitGlow, n);
    CallAdAfterThreeForSubGrids();
    FalseOther(LahngaGlow);
    setTappable(shortdresbtn, false);
    engine().scheduler().invoke(*this, "ShortDressRayCasts", kDressButtonLockSeconds);
    // Every part a long dress may have switched on is hidden, scarf and back included, since the
    // previous choice is not looked up here.
    for (auto* part : {&DefaultDress, &LongDressDupata, &longDressBack, &LongDress, &logDresArm}) setShown(*part, false);
    setShown(SuitArm, true);
    setShown(suit, true);
    setPicture(suit, engine().resources().sprite(numbered("ShortDress/", n)));
    setPicture(SuitArm, entry(SuitArmPart, n - 1));
    restartAnimation(suit);
    playState(suit, "DressAnim");
    // As with the long dress, the arm is shown first and hidden again when this dress has no arm
    // part.
    if (among(kShortDressWithArmPart, n)) {
        restartAnimation(SuitArm);
        playState(SuitArm, "RightArm");
    } else {
        setShown(SuitArm, false);
    }
    // Cleared outside the preview check: the long dress has already been taken off the model by
    // then.
    LahngaCheck = false;

    if (!previewing()) {
        GameManager::instance().suitNo = n;
        suitNO1 = n;
        SuitCheck = true;
        SoundsPlay();
        TaskPlay();
        DressParticles();
    }
    // One short dress needs the separate hand; any other choice hides it again.
    setShown(RightHand, SuitNo == kShortDressWithRightHand);
    VibrationFunctionality();
}

void DressUpTovel::DeleteSuit() {
    // `RightHand` stays as the last short dress left it.
    setShown(suit, false);
    setShown(SuitArm, false);
    SoundsPlay();
    FalseOther(SuitGlow);
    SuitCheck = false;
    if (!LahngaCheck) setShown(DefaultDress, true);
    VibrationFunctionality();
}

// Called by the scheduler through its name once the lock time is over; ShortDressRayCasts does the
// same for the short dresses.
void DressUpTovel::LongDressRayCasts() { setTappable(longDressBtns, true); }

void DressUpTovel::ShortDressRayCasts() { setTappable(shortdresbtn, true); }

// Shoes, bangles and bag: close-ups whose sparkle `bag` bursts over the item.

void DressUpTovel::ShoesChange(int n) {
    highlightItem(ShoesGlow, n);
    CallAdAfterThreeForSubGrids();
    // The burst object is shared with bangles, bag and side items, so each apply moves it into
    // place before playParticle sets it off. It moves in a preview as well, where no burst
    // follows.
    if (auto* burst = bag.get()) burst->localPosition = kShoesSparkle;
    setShown(Shoes, true);
    if (auto* shoes = imageOf(Shoes)) {
        // The fill starts at 0 so that the tween to 1 draws the shoes in; without the reset, shoes
        // already drawn would simply change picture.
        shoes->fillAmount = 0;
        shoes->sprite = entry(ShoesAssign, n - 1);
        engine().tweens().fill(*shoes, 1, kShoesDrawSeconds).owner(*this);
    }
    if (!previewing()) {
        // Stored from 0: the first pair is recorded as 0. CloseGridBtn adds the 1 back for the
        // highlight.
        GameManager::instance().shoesNo = n - 1;
        ShoesCheck = true;
        TaskPlay();
        playParticle();
    }
    VibrationFunctionality();
}

// shoesNo is kept, and with ShoesCheck off CloseGridBtn does not put that pair back.
void DressUpTovel::DeleteShoes() {
    setShown(Shoes, false);
    ShoesCheck = false;
    SoundsPlay();
    FalseOther(ShoesGlow);
    VibrationFunctionality();
}

void DressUpTovel::ChangeBangels(int n) {
    highlightItem(BangelGlow, n);
    CallAdAfterThreeForSubGrids();
    if (auto* burst = bag.get()) burst->localPosition = kBangelsSparkle;
    showPicture(Bangel, entry(BangelsAssign, n - 1));
    if (!previewing()) {
        // Stored from 0 like the shoes, so bangle 3 is recorded as 2.
        GameManager::instance().BangelNo = n - 1;
        BangelsCheck = true;
        TaskPlay();
        playParticle();
    }
    VibrationFunctionality();
}

void DressUpTovel::DeleteBangels() {
    setShown(Bangel, false);
    BangelsCheck = false;
    SoundsPlay();
    FalseOther(BangelGlow);
    VibrationFunctionality();
}

void DressUpTovel::BagsChange(int n) {
    highlightItem(BagsGlow, n);
    setShown(Bag, true);
    CallAdAfterThreeForSubGrids();
    // The bag takes side item 1's hand; `SideItemCheck` stays as it was.
    FalseOther(SideItemsGlows);
    // Both side strips lose their highlight, but just side item 1 is hidden below; side item 2
    // stays on the model.
    FalseOther(SideItems2Glows);
    setShown(SideItemdef, false);
    setPicture(Bag, entry(BagsAssign, n - 1));
    restartAnimation(Bag);
    // Placed before playParticle, or the burst would appear where the previous item left it.
    if (auto* burst = bag.get()) burst->localPosition = kBagSparkle;
    if (!previewing()) {
        GameManager::instance().BagNo = n - 1;
        BagCheck = true;
        playParticle();
        TaskPlay();
    }
    VibrationFunctionality();
}

// A side item hidden by BagsChange does not come back when the bag is removed.
void DressUpTovel::DeleteBags() {
    setShown(Bag, false);
    BagCheck = false;
    SoundsPlay();
    FalseOther(BagsGlow);
    VibrationFunctionality();
}

// Background: the new picture wipes up over the old one on `Bg2`, then the other layers take it.

void DressUpTovel::BgChange(int n) {
    highlightItem(BGGlows, n);
    if (auto* sparkle = loop ? loop->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
    // Kept as a local copy because the wipe's completion callback needs it long after this
    // function has returned.
    const Sprite picture = entry(BgAssing, n - 1);
    setPicture(Bg2, picture);
    // Outside FreeMode this layer changes at once, while Bg1, Bg3 and Bg4 wait for the wipe to
    // end.
    if (!GameManager::instance().FreeMode) setPicture(BgMain, picture);
    if (auto* rise = ChangeParticleEffect.get()) {
        // Switched off while it is put back at its starting point, so a rise left over from an
        // earlier choice begins again from the bottom.
        rise->setActive(false);
        rise->localPosition = kRiseFrom;
        rise->setActive(true);
        engine().tweens().moveLocal(*rise, kRiseTo, kRiseSeconds).owner(*this);
    }
    // Bg2 fills from empty to full over the old picture on Bg1. The fill is reset in the callback
    // and not here, so the next wipe depends on this one having completed.
    if (auto* wipe = imageOf(Bg2)) {
        engine()
            .tweens()
            .fill(*wipe, 1, kWipeSeconds)
            .ease(engine::Ease::Linear)
            .owner(*this)
            .onComplete([this, picture] {
                // Bg1 takes the new picture before Bg2 is emptied; the other way round, the old
                // background would be uncovered again.
                setPicture(Bg1, picture);
                if (auto* layer = imageOf(Bg2)) layer->fillAmount = 0;
                // The rising effect stays a little longer than the wipe itself, then is hidden for
                // the next choice.
                engine().scheduler().after(*this, kRiseLingerSeconds,
                                           [this] { setShown(ChangeParticleEffect, false); });
                VibrationFunctionality();
                setPicture(Bg3, picture);
                setPicture(Bg4, picture);
            });
    }
    if (!previewing()) {
        CallAdAfterThreeForSubGrids();
        // Stored as tapped, not from 0, because CloseGridBtn hands it straight back to this
        // function.
        GameManager::instance().BgNo = n;
        BgCheck = true;
        TaskPlay();
    }
    for (auto& tick : BgTicks) setShown(tick, false);
    // With n = 3 the tick at index 2 comes on. An n outside the list leaves every tick off.
    if (n >= 1 && n <= static_cast<int>(BgTicks.size())) setShown(BgTicks[n - 1], true);
    VibrationFunctionality();
}

void DressUpTovel::DeleteBg() {
    // `Bg4` and `BgNo` keep the last background.
    FalseOther(BGGlows);
    BgCheck = false;
    SoundsPlay();
    // The four layers are set directly, without the wipe that BgChange uses.
    for (auto* layer : {&Bg1, &Bg2, &Bg3, &BgMain}) setPicture(*layer, DefulatBg);
    VibrationFunctionality();
    for (auto& tick : BgTicks) setShown(tick, false);
}

// Skin tone: body and arms come from the resources by tone number, the chest from its table.

void DressUpTovel::SkinToneChange(int n) {
    highlightItem(SkinToneGlow, n);
    CallAdAfterThreeForSubGrids();
    auto& resources = engine().resources();
    // Tone 2 loads "ch/2", "ArmRight/ch2", "RightArmsHalf/2" and "ArmLeft/ch2", and takes chest
    // entry 1. These pictures have to change together or the tones would not match.
    setPicture(Char, resources.sprite(numbered("ch/", n)));
    setPicture(RightArm, resources.sprite(numbered("ArmRight/ch", n)));
    setPicture(RighArmHalf, resources.sprite(numbered("RightArmsHalf/", n)));
    setPicture(LeftArm, resources.sprite(numbered("ArmLeft/ch", n)));
    setPicture(Chest, entry(ChestAssing, n - 1));
    if (!previewing()) {
        // Stored as tapped, since the restore passes it back to SkinToneChange unchanged.
        GameManager::instance().skinNo = n;
        SkinCheck = true;
        TaskPlay();
        DressParticles();
    }
    VibrationFunctionality();
}

void DressUpTovel::DeleteSkin() {
    // Back to tone 1; `skinNo` keeps the tone last chosen.
    VibrationFunctionality();
    auto& resources = engine().resources();
    // These paths are the ones SkinToneChange builds, written out for tone 1, so a renamed folder
    // has to be changed in both places.
    setPicture(Char, resources.sprite("ch/1"));
    setPicture(RightArm, resources.sprite("ArmRight/ch1"));
    setPicture(RighArmHalf, resources.sprite("RightArmsHalf/1"));
    setPicture(LeftArm, resources.sprite("ArmLeft/ch1"));
    setPicture(RightHand, resources.sprite("rightHands/1"));
    setPicture(Chest, entry(ChestAssing, 0));
    SkinCheck = false;
    SoundsPlay();
    FalseOther(SkinToneGlow);
}

// Picked face pictures. Blush and lips share flag and number with their painted variants, the eye
// shade with the painted eye shadow: the last one chosen wins.

void DressUpTovel::BlushChange(int n) {
    highlightItem(BlushGlow, n);
    CallAdAfterThreeForSubGrids();
    showPicture(Blush, entry(BlushAssign, n - 1));
    if (!previewing()) {
        // chooseColour writes the same field, also from 0, so a painted colour and a picked
        // picture overwrite each other here.
        GameManager::instance().blushNo = n - 1;
        BlushCheck = true;
        TaskPlay();
        DressParticles();
    }
    VibrationFunctionality();
}

// Unlike DeleteBlushPaint, which sets blushNo to -1, this leaves the number and clears the flag
// alone.
void DressUpTovel::DeleteBlush() {
    setShown(Blush, false);
    HideTools();
    BlushCheck = false;
    SoundsPlay();
    FalseOther(BlushGlow);
    VibrationFunctionality();
}

// The engine has one kind of picture, so the lens sits on the same eye pictures in every mode.
void DressUpTovel::EyeLansFun(int n) {
    highlightItem(EyeLansGlow, n);
    CallAdAfterThreeForSubGrids();
    // Looked up once and used for both eyes, so the two pictures cannot end up with different
    // lenses.
    const Sprite lens = entry(eyelansImages, n - 1);
    setPicture(EyeLensePaint, lens);
    setPicture(EyeLensePaint1, lens);
    if (!previewing()) {
        GameManager::instance().lanzNo = n - 1;
        lanzCheck = true;
        TaskPlay();
    }
    VibrationFunctionality();
}

// This is the remove of the lens slot. The eye pictures stay visible and get the default lens, and
// it calls TaskPlay where the other removes call SoundsPlay.
void DressUpTovel::SetDefualtLensFun() {
    FalseOther(EyeLansGlow);
    TaskPlay();
    HideTools();
    lanzCheck = false;
    setPicture(EyeLensePaint, LensDefultImage);
    setPicture(EyeLensePaint1, LensDefultImage);
    VibrationFunctionality();
}

void DressUpTovel::LipsStickChange(int n) {
    highlightItem(LipsGlow, n);
    CallAdAfterThreeForSubGrids();
    showPicture(Lips, entry(LipsAssign, n - 1));
    if (!previewing()) {
        // Stored from 0, in the same field the painted lipstick uses.
        GameManager::instance().lipsNo = n - 1;
        LipsCheck = true;
    }
    VibrationFunctionality();
}

void DressUpTovel::DeleteLips() {
    // The picture is swapped for the default lips instead of being hidden, so the face is not left
    // without a mouth.
    setPicture(Lips, DefaultLips);
    LipsCheck = false;
    SoundsPlay();
    FalseOther(LipsGlow);
    VibrationFunctionality();
}

void DressUpTovel::EyeChange(int n) {
    highlightItem(EyeShadeGlow, n);
    setPicture(eyeShade, entry(EyeshadeAssign, n - 1));
    // Stands outside the preview check, so the sparkle plays for a locked eye shade too.
    DressParticles();
    if (!previewing()) {
        // The painted eye shadow records into this same number and flag, so CloseGridBtn's case
        // for category 25 may be reading a painted choice.
        GameManager::instance().EyeShadeNo = n - 1;
        EyeShadecheck = true;
        TaskPlay();
    }
    CallAdAfterThreeForSubGrids();
    VibrationFunctionality();
}

void DressUpTovel::DeleteEyeShade() {
    // As with the lips, the default picture takes the place of the removed one.
    setPicture(eyeShade, DefaultEye);
    EyeShadecheck = false;
    SoundsPlay();
    FalseOther(EyeShadeGlow);
    VibrationFunctionality();
}

// Hair, earrings, necklace, mask.

void DressUpTovel::HairChange(int n) {
    // Hair is loaded by its number, so n = 5 shows "Hair/5", and it is recorded below without the
    // shift to 0.
    showPicture(HairNew, engine().resources().sprite(numbered("Hair/", n)));
    restartAnimation(HairNew);
    switchOnAnimation(HairNew);
    highlightItem(HairsGlow, n);
    CallAdAfterThreeForSubGrids();
    if (!previewing()) {
        haircheck = true;
        GameManager::instance().hairNo = n;
        DressParticles();
        TaskPlay();
    }
    VibrationFunctionality();
}

void DressUpTovel::Deletewig() {
    // Taking off a wig shows the default hair, which keeps the model from being left bald.
    showPicture(HairNew, DefulatHair);
    haircheck = false;
    SoundsPlay();
    FalseOther(HairsGlow);
    VibrationFunctionality();
}

void DressUpTovel::EaringChange(int n) {
    highlightItem(EaringsGlow, n);
    CallAdAfterThreeForSubGrids();
    auto& tweens = engine().tweens();
    if (auto* earrings = Earings.get()) {
        // Set to zero before the object is switched on, so the earrings grow into place and are
        // not seen at their old size first.
        earrings->localScale = {0, 0, 0};
        earrings->setActive(true);
        tweens.scale(*earrings, kEaringsScale, kEaringsPopSeconds).owner(*this);
    }
    setPicture(Earings, entry(EaringAssign, n - 1));
    // `mask` is the burst shared by earrings and mask, not the mask picture `Mask`. It is scaled
    // and moved here even in a preview, but playBurst below runs just for a recorded choice.
    if (auto* burst = mask.get()) {
        tweens.scale(*burst, kEaringsBurst.scale, kBurstGrowSeconds).owner(*this);
        tweens.moveLocal(*burst, kEaringsBurst.position, kBurstDriftSeconds).owner(*this);
    }
    if (!previewing()) {
        GameManager::instance().EaringNo = n - 1;
        EaringCheck = true;
        TaskPlay();
        playBurst(mask);
    }
    VibrationFunctionality();
}

void DressUpTovel::DeleteEaring() {
    setShown(Earings, false);
    EaringCheck = false;
    SoundsPlay();
    FalseOther(EaringsGlow);
    VibrationFunctionality();
}

void DressUpTovel::ChangeNacklace(int n) {
    highlightItem(NacklaceGlow, n);
    // Plays for a preview as well, because it comes before the check.
    DressParticles();
    CallAdAfterThreeForSubGrids();
    showPicture(Nacklace, entry(NacklaceAssing, n - 1));
    if (!previewing()) {
        // Stored from 0: necklace 1 is recorded as 0, which CloseGridBtn accepts as a valid
        // number.
        GameManager::instance().nacklaceNo = n - 1;
        nacklaceCheck = true;
        TaskPlay();
    }
    VibrationFunctionality();
}

void DressUpTovel::DeleteNacklace() {
    setShown(Nacklace, false);
    nacklaceCheck = false;
    SoundsPlay();
    FalseOther(NacklaceGlow);
    VibrationFunctionality();
}

void DressUpTovel::MaskChang(int n) {
    highlightItem(MaskGlows, n);
    CallAdAfterThreeForSubGrids();
    showPicture(Mask, entry(MaskAssign, n - 1));
    switchOnAnimation(Mask);
    restartAnimation(Mask);
    // The earrings leave the shared burst at their own size and place, so both are set again for
    // the mask.
    if (auto* burst = mask.get()) {
        auto& tweens = engine().tweens();
        tweens.scale(*burst, kMaskBurst.scale, kBurstGrowSeconds).owner(*this);
        tweens.moveLocal(*burst, kMaskBurst.position, kBurstDriftSeconds).owner(*this);
    }
    if (!previewing()) {
        MaskCheck = true;
        GameManager::instance().maskno = n - 1;
        playBurst(mask);
        TaskPlay();
    }
    VibrationFunctionality();
}

void DressUpTovel::DeleteMask() {
    setShown(Mask, false);
    MaskCheck = false;
    SoundsPlay();
    FalseOther(MaskGlows);
    VibrationFunctionality();
}

// Side items: `side2` names the one applied last, which the strip's remove button takes off.
// Side item 1 and the bag exclude each other; side item 2 goes with either.

void DressUpTovel::SideItemsChange(int n) {
    FalseOther(SideItems2Glows);
    highlightItem(SideItemsGlows, n);
    // Set in a preview too; that is how CloseGridBtn knows which of the two side items to take off
    // or put back.
    side2 = 1;
    setShown(SideItemdef, true);
    switchOnAnimation(SideItemdef);
    restartAnimation(SideItemdef);
    setPicture(SideItemdef, entry(SideItemsAssign, n - 1));
    // The place depends on the item, and has to be set before playParticle further down.
    if (auto* burst = bag.get()) burst->localPosition = sideItemSparkle(n);
    setShown(Bag, false);
    // Cleared even in a preview, because the bag has been hidden either way. BagNo is kept.
    BagCheck = false;
    FalseOther(BagsGlow);
    if (!previewing()) {
        CallAdAfterThreeForSubGrids();
        SideItemCheck = true;
        // Stored as tapped, since CloseGridBtn passes it straight back to this function.
        GameManager::instance().sideitemNo = n;
        TaskPlay();
        playParticle();
    }
    VibrationFunctionality();
}

void DressUpTovel::SideItems2Change(int n) {
    // Side item 1 loses its highlight but stays on the model, because nothing here hides
    // SideItemdef.
    FalseOther(SideItemsGlows);
    highlightItem(SideItems2Glows, n);
    CallAdAfterThreeForSubGrids();
    side2 = 2;
    setShown(SideItemdef2, true);
    setPicture(SideItemdef2, entry(SideItems2Assign, n - 1));
    switchOnAnimation(SideItemdef2);
    restartAnimation(SideItemdef2);
    // The state to play is chosen by item, after the object has been shown and its animation
    // restarted.
    playState(SideItemdef2, sideItem2State(n));
    if (auto* burst = bag.get())
        burst->localPosition = n == kGuitar ? kGuitarSparkle : kSideItem2Sparkle;
    if (!previewing()) {
        SideItem2Check = true;
        GameManager::instance().sideitem2No = n;
        TaskPlay();
        playParticle();
    }
    VibrationFunctionality();
}

// Takes off one side item and leaves the other on the model. If side2 is neither 1 nor 2, nothing
// is hidden, yet both strips still lose their highlight.
void DressUpTovel::DeleteSideItemsFoRCheck() {
    if (side2 == 1) {
        setShown(SideItemdef, false);
        SideItemCheck = false;
    } else if (side2 == 2) {
        setShown(SideItemdef2, false);
        SideItem2Check = false;
    }
    SoundsPlay();
    FalseOther(SideItemsGlows);
    FalseOther(SideItems2Glows);
    VibrationFunctionality();
}

// Takes off both side items whatever side2 says, and leaves side2 as it is.
void DressUpTovel::DeleteSideItems() {
    setShown(SideItemdef, false);
    setShown(SideItemdef2, false);
    SideItemCheck = false;
    SideItem2Check = false;
    SoundsPlay();
    FalseOther(SideItemsGlows);
    FalseOther(SideItems2Glows);
    VibrationFunctionality();
}

// Painted make-up: the colour is chosen and painted with the drag tools; removing it forgets the
// choice but leaves the paint on the face.

namespace {

struct PaintedSlot {
    // The colour buttons, one of which lockChosenButton leaves untappable after a choice.
    Glows DressUpTovel::*colours;
    Glows DressUpTovel::*glows;
    bool DressUpTovel::*worn;
    int GameManager::*number;
    // False for the eyebrow alone, whose tools stay as they are when its colour is removed.
    bool hidesTools;
};

// The flag and the number are the ones picked blush uses, so removing the paint also forgets a
// picked blush.
constexpr PaintedSlot kBlushPaint{&DressUpTovel::blushBtn, &DressUpTovel::BlushGlow, &DressUpTovel::BlushCheck,
                                  &GameManager::blushNo, true};
// Shares LipsCheck and lipsNo with the picked lips in the same way.
constexpr PaintedSlot kLipsPaint{&DressUpTovel::lipsticBtn, &DressUpTovel::LipsGlow, &DressUpTovel::LipsCheck,
                                 &GameManager::lipsNo, true};
constexpr PaintedSlot kEyeBrowPaint{&DressUpTovel::eyeBrowBtn, &DressUpTovel::EyeBrowGlow, &DressUpTovel::eyeBrowCheck,
                                    &GameManager::eyeBrowNo, false};
constexpr PaintedSlot kEyelashesPaint{&DressUpTovel::eyelayshesBtn, &DressUpTovel::EyeLashesGlow,
                                      &DressUpTovel::eyeLashesCheck, &GameManager::eyelashesNo, true};
// Uses the eye shade's flag and number, so after this removal CloseGridBtn treats category 25 as
// not worn.
constexpr PaintedSlot kEyeShadPaint{&DressUpTovel::eyeShadsBtn, &DressUpTovel::EyeShadsGlow,
                                    &DressUpTovel::EyeShadecheck, &GameManager::EyeShadeNo, true};
constexpr PaintedSlot kEyeLinerPaint{&DressUpTovel::eyeLinersBtn, &DressUpTovel::eyeLinerGlow,
                                     &DressUpTovel::EyeLinerCheck, &GameManager::eyeLinerNo, true};

// Opens every colour again, since the chosen one is still locked. The -1 makes CloseGridBtn skip
// this slot: no colour is highlighted and no tool comes back.
void removePaint(DressUpTovel& studio, const PaintedSlot& slot) {
    setTappable(studio.*slot.colours, true);
    GameManager::instance().*slot.number = -1;
    studio.*slot.worn = false;
    studio.SoundsPlay();
    if (slot.hidesTools) studio.HideTools();
    studio.FalseOther(studio.*slot.glows);
    studio.VibrationFunctionality();
}

} // namespace

void DressUpTovel::DeleteBlushPaint() { removePaint(*this, kBlushPaint); }
void DressUpTovel::DeleteLipsPaint() { removePaint(*this, kLipsPaint); }
void DressUpTovel::DeleteEyeBrow() { removePaint(*this, kEyeBrowPaint); }
void DressUpTovel::DeleteEyelashes() { removePaint(*this, kEyelashesPaint); }
void DressUpTovel::DeleteEyeShad() { removePaint(*this, kEyeShadPaint); }
void DressUpTovel::DeleteEyeLiner() { removePaint(*this, kEyeLinerPaint); }

// Highlights, sounds, sparkles and the buzz every choice ends with.

void DressUpTovel::FalseOther(Glows& glows) {
    for (auto& glow : glows) {
        auto* picture = glow.get();
        if (!picture) continue;
        picture->setActive(false);
        if (auto* button = picture->parent(); button && button->childCount() > 0) button->child(0)->setActive(true);
    }
}

// Clears the strip before lighting one item, so at most one glow stays on. n counts from 1: n = 3
// lights glows[2]. With 0 or a number past the end the strip is simply left unlit.
void DressUpTovel::highlightItem(Glows& glows, int n) {
    FalseOther(glows);
    if (n < 1 || n > static_cast<int>(glows.size())) return;
    auto* picture = glows[n - 1].get();
    if (!picture) return;
    picture->setActive(true);
    if (auto* button = picture->parent(); button && button->childCount() > 0) button->child(0)->setActive(false);
}

void DressUpTovel::VibrationFunctionality() { engine().device().vibrate(); }

void DressUpTovel::TaskPlay() {
    // At most the first five entries take part: with eight in the list, count is 5 and the range
    // is asked for 0 and 4.
    int count = std::min(static_cast<int>(TaskArray.size()), 5);
    // Returns before the range is built, which for an empty list would run from 0 to -1.
    if (count == 0) return;
    if (auto* task = TaskArray[engine().random().range(0, count - 1)].get()) task->play();
}

void DressUpTovel::DressParticles() {
    // Picks one of three bursts: 0 to 2 gives the first, 4 to 6 the second, and everything else,
    // such as 3 or 7, the third.
    int k = engine().random().range(0, 9);
    if (k <= 2) playBurst(dressUpParticle1);
    else if (k >= 4 && k <= 6) playBurst(dressUpParticle2);
    else playBurst(DressParticle3);
}

// Bursts wherever the last apply put `bag`, so localPosition has to be set before this call.
void DressUpTovel::playParticle() { playBurst(bag); }

// The text passed in is ignored; any click gives the same random burst.
void DressUpTovel::showparticleOnClick(std::string) { DressParticles(); }

// The item-strip interstitial rhythm comes with the ad placement.
void DressUpTovel::CallAdAfterThreeForSubGrids() {}
