#include "studio/wardrobe/Slots.h"

#include <algorithm>
#include <string>

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "studio/wardrobe/ItemDetails.h"
#include "studio/wardrobe/WardrobeParts.h"

namespace wardrobe {
namespace {

using D = DressUpTovel;
using G = GameManager;
using R = Reward;
using engine::Sprite;

Sprite byPath(D& s, std::string_view path, int n) {
    return s.engine().resources().sprite(std::string(path) + std::to_string(n));
}

void moveSparkle(D& s, engine::Vec3 to) {
    if (auto* burst = s.bag.get()) burst->localPosition = to;
}

void growFaceBurst(D& s, const Burst& burst) {
    if (auto* face = s.mask.get()) {
        auto& tweens = s.engine().tweens();
        tweens.scale(*face, burst.scale, kBurstGrowSeconds).owner(s);
        tweens.moveLocal(*face, burst.position, kBurstDriftSeconds).owner(s);
    }
}

// A dress kind's buttons ignore taps for a moment after one of them.
void lockButtons(D& s, Glows& buttons, std::string unlock) {
    setTappable(buttons, false);
    s.engine().scheduler().invoke(s, std::move(unlock), kDressButtonLockSeconds);
}

// Long and short dress exclude each other; with neither on, the model wears `DefaultDress`.

void prepareLongDress(D& s, int) {
    D::ForLoop = 1;
    s.showLoop();
    s.FalseOther(s.SuitGlow);
    lockButtons(s, s.longDressBtns, "LongDressRayCasts");
}

void wearLongDress(D& s, int n) {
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
    if (among(kLongDressWithArmPart, n)) {
        restartAnimation(s.logDresArm);
        playState(s.logDresArm, "LongDressHandANim");
    } else {
        setShown(s.logDresArm, false);
    }
    if (n == kLongDressWithScarf) {
        setShown(s.LongDressDupata, true);
        restartAnimation(s.LongDressDupata);
        playState(s.LongDressDupata, "LongDressHandANim");
    } else {
        setShown(s.LongDressDupata, false);
    }
    setShown(s.longDressBack, among(kLongDressWithBack, n));
    s.SuitCheck = false; // even in preview
}

void takeOffLongDress(D& s) {
    for (auto* part : {&s.LongDress, &s.logDresArm, &s.LongDressDupata, &s.longDressBack}) setShown(*part, false);
    if (!s.SuitCheck) setShown(s.DefaultDress, true);
}

void prepareShortDress(D& s, int n) {
    D::ForLoop = 1;
    s.showLoop();
    s.SuitNo = n; // also in preview
    s.FalseOther(s.LahngaGlow);
    lockButtons(s, s.shortdresbtn, "ShortDressRayCasts");
}

void wearShortDress(D& s, int n) {
    for (auto* part : {&s.DefaultDress, &s.LongDressDupata, &s.longDressBack, &s.LongDress, &s.logDresArm})
        setShown(*part, false);
    setShown(s.SuitArm, true);
    setShown(s.suit, true);
    setPicture(s.suit, byPath(s, "ShortDress/", n));
    setPicture(s.SuitArm, entry(s.SuitArmPart, n - 1));
    restartAnimation(s.suit);
    playState(s.suit, "DressAnim");
    if (among(kShortDressWithArmPart, n)) {
        restartAnimation(s.SuitArm);
        playState(s.SuitArm, "RightArm");
    } else {
        setShown(s.SuitArm, false);
    }
    s.LahngaCheck = false;
    setShown(s.RightHand, s.SuitNo == kShortDressWithRightHand);
}

void recordShortDress(D& s, int n) { s.suitNO1 = n; }

void takeOffShortDress(D& s) {
    // `RightHand` stays as the last short dress left it.
    setShown(s.suit, false);
    setShown(s.SuitArm, false);
    if (!s.LahngaCheck) setShown(s.DefaultDress, true);
}

// Shoes, bangles and bag: close-ups whose sparkle `bag` bursts over the item.

void prepareShoes(D& s, int) { moveSparkle(s, kShoesSparkle); }

void wearShoes(D& s, int n) {
    setShown(s.Shoes, true);
    if (auto* shoes = imageOf(s.Shoes)) {
        shoes->fillAmount = 0;
        shoes->sprite = entry(s.ShoesAssign, n - 1);
        s.engine().tweens().fill(*shoes, 1, kShoesDrawSeconds).owner(s);
    }
}

void takeOffShoes(D& s) { setShown(s.Shoes, false); }

void prepareBangles(D& s, int) { moveSparkle(s, kBangelsSparkle); }
void wearBangles(D& s, int n) { showPicture(s.Bangel, entry(s.BangelsAssign, n - 1)); }
void takeOffBangles(D& s) { setShown(s.Bangel, false); }

void prepareBag(D& s, int) {
    // The bag takes side item 1's hand; `SideItemCheck` stays as it was.
    s.FalseOther(s.SideItemsGlows);
    s.FalseOther(s.SideItems2Glows);
    setShown(s.SideItemdef, false);
    moveSparkle(s, kBagSparkle);
}

void wearBag(D& s, int n) {
    setShown(s.Bag, true);
    setPicture(s.Bag, entry(s.BagsAssign, n - 1));
    restartAnimation(s.Bag);
}

void takeOffBag(D& s) { setShown(s.Bag, false); }

// Background: the new picture wipes up over the old one on `Bg2`, then the other layers take it.

void prepareBackground(D& s, int) {
    if (auto* sparkle = s.loop ? s.loop->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
}

void wearBackground(D& s, int n) {
    const Sprite picture = entry(s.BgAssing, n - 1);
    setPicture(s.Bg2, picture);
    if (!GameManager::instance().FreeMode) setPicture(s.BgMain, picture);
    if (auto* rise = s.ChangeParticleEffect.get()) {
        rise->setActive(false);
        rise->localPosition = kRiseFrom;
        rise->setActive(true);
        s.engine().tweens().moveLocal(*rise, kRiseTo, kRiseSeconds).owner(s);
    }
    if (auto* wipe = imageOf(s.Bg2)) {
        s.engine().tweens().fill(*wipe, 1, kWipeSeconds).ease(engine::Ease::Linear).owner(s).onComplete([&s, picture] {
            setPicture(s.Bg1, picture);
            if (auto* layer = imageOf(s.Bg2)) layer->fillAmount = 0;
            s.engine().scheduler().after(s, kRiseLingerSeconds, [&s] { setShown(s.ChangeParticleEffect, false); });
            s.VibrationFunctionality();
            setPicture(s.Bg3, picture);
            setPicture(s.Bg4, picture);
        });
    }
    for (auto& tick : s.BgTicks) setShown(tick, false);
    if (n >= 1 && n <= static_cast<int>(s.BgTicks.size())) setShown(s.BgTicks[n - 1], true);
}

void takeOffBackground(D& s) {
    // `Bg4` and `BgNo` keep the last background.
    for (auto* layer : {&s.Bg1, &s.Bg2, &s.Bg3, &s.BgMain}) setPicture(*layer, s.DefulatBg);
    for (auto& tick : s.BgTicks) setShown(tick, false);
}

// Skin tone: body and arms come from the resources by tone number, the chest from its table.

void wearSkin(D& s, int n) {
    setPicture(s.Char, byPath(s, "ch/", n));
    setPicture(s.RightArm, byPath(s, "ArmRight/ch", n));
    setPicture(s.RighArmHalf, byPath(s, "RightArmsHalf/", n));
    setPicture(s.LeftArm, byPath(s, "ArmLeft/ch", n));
    setPicture(s.Chest, entry(s.ChestAssing, n - 1));
}

void takeOffSkin(D& s) {
    // Back to tone 1; `skinNo` keeps the tone last chosen.
    wearSkin(s, 1);
    setPicture(s.RightHand, byPath(s, "rightHands/", 1));
}

// Picked face pictures. The engine has one kind of picture, so the lens sits on the same eye
// pictures in every mode.

void wearBlush(D& s, int n) { showPicture(s.Blush, entry(s.BlushAssign, n - 1)); }
void takeOffBlush(D& s) { setShown(s.Blush, false); }

void wearLens(D& s, int n) {
    const Sprite lens = entry(s.eyelansImages, n - 1);
    setPicture(s.EyeLensePaint, lens);
    setPicture(s.EyeLensePaint1, lens);
}

void takeOffLens(D& s) {
    setPicture(s.EyeLensePaint, s.LensDefultImage);
    setPicture(s.EyeLensePaint1, s.LensDefultImage);
}

void wearLips(D& s, int n) { showPicture(s.Lips, entry(s.LipsAssign, n - 1)); }
void reshowLips(D& s, int n) { setPicture(s.Lips, entry(s.LipsAssign, n - 1)); }
void takeOffLips(D& s) { setPicture(s.Lips, s.DefaultLips); }

void sparkleAtOnce(D& s, int) { s.DressParticles(); } // also in preview
void wearEyeShade(D& s, int n) { setPicture(s.eyeShade, entry(s.EyeshadeAssign, n - 1)); }
void takeOffEyeShade(D& s) { setPicture(s.eyeShade, s.DefaultEye); }

// Hair, earrings, necklace, mask.

void wearHair(D& s, int n) {
    showPicture(s.HairNew, byPath(s, "Hair/", n));
    restartAnimation(s.HairNew);
    switchOnAnimation(s.HairNew);
}

void takeOffHair(D& s) { showPicture(s.HairNew, s.DefulatHair); }

void prepareEarrings(D& s, int) { growFaceBurst(s, kEaringsBurst); }

void wearEarrings(D& s, int n) {
    // They pop in from nothing to the size they have on the model.
    if (auto* earrings = s.Earings.get()) {
        earrings->localScale = {0, 0, 0};
        earrings->setActive(true);
        s.engine().tweens().scale(*earrings, kEaringsScale, kEaringsPopSeconds).owner(s);
    }
    setPicture(s.Earings, entry(s.EaringAssign, n - 1));
}

void takeOffEarrings(D& s) { setShown(s.Earings, false); }

void wearNecklace(D& s, int n) { showPicture(s.Nacklace, entry(s.NacklaceAssing, n - 1)); }
void takeOffNecklace(D& s) { setShown(s.Nacklace, false); }

void prepareMask(D& s, int) { growFaceBurst(s, kMaskBurst); }

void wearMask(D& s, int n) {
    showPicture(s.Mask, entry(s.MaskAssign, n - 1));
    switchOnAnimation(s.Mask);
    restartAnimation(s.Mask);
}

void reshowMask(D& s, int n) { showPicture(s.Mask, entry(s.MaskAssign, n - 1)); }
void takeOffMask(D& s) { setShown(s.Mask, false); }

// Side items: `side2` names the one applied last. Side item 1 and the bag exclude each other;
// side item 2 goes with either.

void prepareSideItem(D& s, int n) {
    s.FalseOther(s.SideItems2Glows);
    D::side2 = 1;
    moveSparkle(s, sideItemSparkle(n));
    setShown(s.Bag, false);
    s.BagCheck = false;
    s.FalseOther(s.BagsGlow);
}

void wearSideItem(D& s, int n) {
    setShown(s.SideItemdef, true);
    switchOnAnimation(s.SideItemdef);
    restartAnimation(s.SideItemdef);
    setPicture(s.SideItemdef, entry(s.SideItemsAssign, n - 1));
}

void prepareSideItem2(D& s, int n) {
    s.FalseOther(s.SideItemsGlows);
    D::side2 = 2;
    moveSparkle(s, n == kGuitar ? kGuitarSparkle : kSideItem2Sparkle);
}

void wearSideItem2(D& s, int n) {
    setShown(s.SideItemdef2, true);
    setPicture(s.SideItemdef2, entry(s.SideItems2Assign, n - 1));
    switchOnAnimation(s.SideItemdef2);
    restartAnimation(s.SideItemdef2);
    playState(s.SideItemdef2, sideItem2State(n));
}

constexpr Rewards kNone{};
constexpr Rewards kBuzz{R::Buzz};

using studio::MakeUp;
using studio::paintTool;

const Slot kSlots[] = {
    // name, category, offered, apply, remove, flag, flag name, number, base, highlights, pictures, judged,
    // prepare, wear, count, rewards, recorded, takeOff, remove sound, hides tools, paint, restore,
    // reshow, reshow rewards, keeps number
    {"LongDress", 0, Offered::Always, "LahngaChange", "DeleteLahnga", &D::LahngaCheck, "LahngaCheck",
     &G::lahngaNo, 0, &D::LahngaGlow, &D::longDressBackAssing, Judged::Dress, prepareLongDress, wearLongDress,
     Count::InRecord, {R::Task, R::Sparkles}, nullptr, takeOffLongDress, R::Click, false, nullptr,
     Restore::Reapply, nullptr, kNone, false},
    {"ShortDress", 1, Offered::Always, "SuitChange1", "DeleteSuit", &D::SuitCheck, "SuitCheck", &G::suitNo, 0,
     &D::SuitGlow, &D::SuitArmPart, Judged::Dress, prepareShortDress, wearShortDress, Count::BeforeRecord,
     {R::Click, R::Task, R::Sparkles}, recordShortDress, takeOffShortDress, R::Click, false, nullptr,
     Restore::Reapply, nullptr, kNone, false},
    {"Shoes", 3, Offered::Always, "ShoesChange", "DeleteShoes", &D::ShoesCheck, "ShoesCheck", &G::shoesNo, 1,
     &D::ShoesGlow, &D::ShoesAssign, Judged::Shoes, prepareShoes, wearShoes, Count::BeforeRecord,
     {R::Task, R::Burst}, nullptr, takeOffShoes, R::Click, false, nullptr, Restore::Reshow, nullptr, kBuzz, false},
    {"Bangles", 6, Offered::Always, "ChangeBangels", "DeleteBangels", &D::BangelsCheck, "BangelsCheck",
     &G::BangelNo, 1, &D::BangelGlow, &D::BangelsAssign, Judged::No, prepareBangles, wearBangles,
     Count::BeforeRecord, {R::Task, R::Burst}, nullptr, takeOffBangles, R::Click, false, nullptr, Restore::Reshow,
     nullptr, kNone, false},
    {"Bag", 7, Offered::Always, "BagsChange", "DeleteBags", &D::BagCheck, "BagCheck", &G::BagNo, 1, &D::BagsGlow,
     &D::BagsAssign, Judged::No, prepareBag, wearBag, Count::BeforeRecord, {R::Burst, R::Task}, nullptr,
     takeOffBag, R::Click, false, nullptr, Restore::Reshow, nullptr, {R::Task, R::Buzz}, false},
    {"Background", 8, Offered::Always, "BgChange", "DeleteBg", &D::BgCheck, "BgCheck", &G::BgNo, 0, &D::BGGlows,
     &D::BgAssing, Judged::No, prepareBackground, wearBackground, Count::InRecord, {R::Task}, nullptr,
     takeOffBackground, R::Click, false, nullptr, Restore::Reapply, nullptr, kNone, false},
    {"SkinTone", 9, Offered::Always, "SkinToneChange", "DeleteSkin", &D::SkinCheck, "SkinCheck", &G::skinNo, 0,
     &D::SkinToneGlow, &D::ChestAssing, Judged::Grooming, nullptr, wearSkin, Count::BeforeRecord,
     {R::Task, R::Sparkles}, nullptr, takeOffSkin, R::Click, false, nullptr, Restore::Reapply, nullptr, kNone,
     false},
    // The competition offers picked blush; the free studios paint it.
    {"Blush", 10, Offered::CompetitionScene, "BlushChange", "DeleteBlush", &D::BlushCheck, "BlushCheck",
     &G::blushNo, 1, &D::BlushGlow, &D::BlushAssign, Judged::Grooming, nullptr, wearBlush, Count::BeforeRecord,
     {R::Task, R::Sparkles}, nullptr, takeOffBlush, R::Click, true, nullptr, Restore::Reshow, nullptr, kNone,
     false},
    {"BlushPaint", 10, Offered::OtherScenes, "BlushOnPaint", "DeleteBlushPaint", &D::BlushCheck, "BlushCheck",
     &G::blushNo, 1, &D::BlushGlow, nullptr, Judged::Grooming, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Blush), Restore::Repaint, nullptr, kNone, false},
    {"EyeBrowPaint", 11, Offered::Always, "EyebowFun", "DeleteEyeBrow", &D::eyeBrowCheck, "eyeBrowCheck",
     &G::eyeBrowNo, 1, &D::EyeBrowGlow, nullptr, Judged::No, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, false, &paintTool(MakeUp::Eyebrow), Restore::Repaint, nullptr, kNone, false},
    {"EyelashesPaint", 12, Offered::Always, "Eyelashesfun", "DeleteEyelashes", &D::eyeLashesCheck,
     "eyeLashesCheck", &G::eyelashesNo, 1, &D::EyeLashesGlow, nullptr, Judged::No, nullptr, nullptr,
     Count::BeforeRecord, kNone, nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Eyelashes),
     Restore::Repaint, nullptr, kNone, false},
    {"EyeLinerPaint", 13, Offered::Always, "Eyelinersfun", "DeleteEyeLiner", &D::EyeLinerCheck, "EyeLinerCheck",
     &G::eyeLinerNo, 1, &D::eyeLinerGlow, nullptr, Judged::No, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Eyeliner), Restore::Repaint, nullptr, kNone, false},
    {"EyeShadowPaint", 14, Offered::Always, "EyeShadWithPaintfun", "DeleteEyeShad", &D::EyeShadecheck,
     "EyeShadecheck", &G::EyeShadeNo, 1, &D::EyeShadsGlow, nullptr, Judged::Grooming, nullptr, nullptr,
     Count::BeforeRecord, kNone, nullptr, nullptr, R::Click, true, &paintTool(MakeUp::EyeShadow),
     Restore::Repaint, nullptr, kNone, false},
    // The lens's remove plays a task sound where the others click.
    {"Lens", 15, Offered::Always, "EyeLansFun", "SetDefualtLensFun", &D::lanzCheck, "lanzCheck", &G::lanzNo, 1,
     &D::EyeLansGlow, &D::eyelansImages, Judged::No, nullptr, wearLens, Count::BeforeRecord, {R::Task}, nullptr,
     takeOffLens, R::Task, true, nullptr, Restore::Reshow, nullptr, kBuzz, false},
    // The competition offers picked lipstick; free mode paints it.
    {"Lips", 16, Offered::Competition, "LipsStickChange", "DeleteLips", &D::LipsCheck, "LipsCheck", &G::lipsNo, 1,
     &D::LipsGlow, &D::LipsAssign, Judged::Grooming, nullptr, wearLips, Count::BeforeRecord, kNone, nullptr,
     takeOffLips, R::Click, false, nullptr, Restore::Reshow, reshowLips, kNone, false},
    {"LipsPaint", 16, Offered::FreeMode, "LipsPaintFunt", "DeleteLipsPaint", &D::LipsCheck, "LipsCheck",
     &G::lipsNo, 1, &D::LipsGlow, nullptr, Judged::Grooming, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Lipstick), Restore::Repaint, nullptr, kNone, false},
    {"Hair", 17, Offered::Always, "HairChange", "Deletewig", &D::haircheck, "haircheck", &G::hairNo, 0,
     &D::HairsGlow, nullptr, Judged::Grooming, nullptr, wearHair, Count::BeforeRecord, {R::Sparkles, R::Task},
     nullptr, takeOffHair, R::Click, false, nullptr, Restore::Reapply, nullptr, kNone, false},
    // Earrings stay recorded from one round to the next.
    {"Earrings", 21, Offered::Always, "EaringChange", "DeleteEaring", &D::EaringCheck, "EaringCheck",
     &G::EaringNo, 1, &D::EaringsGlow, &D::EaringAssign, Judged::No, prepareEarrings, wearEarrings,
     Count::BeforeRecord, {R::Task, R::FaceBurst}, nullptr, takeOffEarrings, R::Click, false, nullptr,
     Restore::Reshow, nullptr, kBuzz, true},
    {"Necklace", 22, Offered::Always, "ChangeNacklace", "DeleteNacklace", &D::nacklaceCheck, "nacklaceCheck",
     &G::nacklaceNo, 1, &D::NacklaceGlow, &D::NacklaceAssing, Judged::No, sparkleAtOnce, wearNecklace,
     Count::BeforeRecord, {R::Task}, nullptr, takeOffNecklace, R::Click, false, nullptr, Restore::Reshow, nullptr,
     kBuzz, false},
    // The side items share one remove button, which takes off the one applied last.
    {"SideItem", 23, Offered::Always, "SideItemsChange", "DeleteSideItemsFoRCheck", &D::SideItemCheck,
     "SideItemCheck", &G::sideitemNo, 0, &D::SideItemsGlows, &D::SideItemsAssign, Judged::No, prepareSideItem,
     wearSideItem, Count::InRecord, {R::Task, R::Burst}, nullptr, nullptr, R::Click, false, nullptr,
     Restore::SideItems, nullptr, kNone, false},
    {"SideItem2", 23, Offered::Always, "SideItems2Change", "", &D::SideItem2Check, "SideItem2Check",
     &G::sideitem2No, 0, &D::SideItems2Glows, &D::SideItems2Assign, Judged::No, prepareSideItem2, wearSideItem2,
     Count::BeforeRecord, {R::Task, R::Burst}, nullptr, nullptr, R::Click, false, nullptr, Restore::SideItems,
     nullptr, kNone, false},
    // The picked eye shade counts its tap only after the record block.
    {"EyeShade", 25, Offered::Always, "EyeChange", "DeleteEyeShade", &D::EyeShadecheck, "EyeShadecheck",
     &G::EyeShadeNo, 1, &D::EyeShadeGlow, &D::EyeshadeAssign, Judged::Grooming, sparkleAtOnce, wearEyeShade,
     Count::AfterRecord, {R::Task}, nullptr, takeOffEyeShade, R::Click, false, nullptr, Restore::Reshow, nullptr,
     kBuzz, false},
    {"Mask", 27, Offered::Always, "MaskChang", "DeleteMask", &D::MaskCheck, "MaskCheck", &G::maskno, 1,
     &D::MaskGlows, &D::MaskAssign, Judged::No, prepareMask, wearMask, Count::BeforeRecord, {R::FaceBurst, R::Task},
     nullptr, takeOffMask, R::Click, false, nullptr, Restore::Reshow, reshowMask, kBuzz, false},
};

bool inCompetitionScene(const D& studio) {
    auto* scene = studio.gameObject().scene();
    return scene && scene->name() == scene_names::ChallengeStudio;
}

bool offeredHere(const D& studio, Offered offered) {
    switch (offered) {
    case Offered::Always: return true;
    case Offered::CompetitionScene: return inCompetitionScene(studio);
    case Offered::OtherScenes: return !inCompetitionScene(studio);
    case Offered::Competition: return !GameManager::instance().FreeMode;
    case Offered::FreeMode: return GameManager::instance().FreeMode;
    }
    return false;
}

} // namespace

std::span<const Slot> slots() { return kSlots; }

const Slot& slotNamed(std::string_view name) {
    return *std::ranges::find(kSlots, name, &Slot::name);
}

const Slot* offeredSlot(const DressUpTovel& studio, int category) {
    for (const Slot& slot : kSlots)
        if (slot.category == category && offeredHere(studio, slot.offered)) return &slot;
    return nullptr;
}

bool wears(const DressUpTovel& studio, Judged what) {
    return std::ranges::any_of(kSlots, [&](const Slot& slot) { return slot.judged == what && studio.*slot.worn; });
}

} // namespace wardrobe
