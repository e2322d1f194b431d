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
using W = Wardrobe;
using G = GameManager;
using R = Reward;
using engine::Sprite;

Sprite byPath(W& s, std::string_view path, int n) {
    return s.studio().engine().resources().sprite(std::string(path) + std::to_string(n));
}

void moveSparkle(W& s, engine::Vec3 to) {
    if (auto* burst = s.bag.get()) burst->localPosition = to;
}

void growFaceBurst(W& s, const Burst& burst) {
    if (auto* face = s.mask.get()) {
        auto& tweens = s.studio().engine().tweens();
        tweens.scale(*face, burst.scale, kBurstGrowSeconds).owner(s.studio());
        tweens.moveLocal(*face, burst.position, kBurstDriftSeconds).owner(s.studio());
    }
}

// A dress kind's buttons ignore taps for a moment after one of them.
void lockButtons(W& s, const Slot& slot, std::string unlock) {
    setTappable(s.*slot.lockedButtons, false);
    s.studio().engine().scheduler().invoke(s.studio(), std::move(unlock), kDressButtonLockSeconds);
}

// Long and short dress exclude each other; with neither on, the model wears `DefaultDress`.

void prepareLongDress(W& s, int) {
    D::ForLoop = 1;
    s.studio().showLoop();
    s.FalseOther(s.SuitGlow);
    lockButtons(s, slotNamed("LongDress"), "LongDressRayCasts");
}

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

void takeOffLongDress(W& s) {
    for (auto* part : {&s.LongDress, &s.logDresArm, &s.LongDressDupata, &s.longDressBack}) setShown(*part, false);
    if (!s.SuitCheck) setShown(s.DefaultDress, true);
}

void prepareShortDress(W& s, int n) {
    D::ForLoop = 1;
    s.studio().showLoop();
    s.SuitNo = n; // also in preview
    s.FalseOther(s.LahngaGlow);
    lockButtons(s, slotNamed("ShortDress"), "ShortDressRayCasts");
}

void wearShortDress(W& s, int n) {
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
    const auto& loop = s.studio().loop;
    if (auto* sparkle = loop ? loop->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
}

void wearBackground(W& s, int n) {
    D& studio = s.studio();
    const Sprite picture = entry(s.BgAssing, n - 1);
    setPicture(s.Bg2, picture);
    if (!GameManager::instance().FreeMode) setPicture(s.BgMain, picture);
    if (auto* rise = s.ChangeParticleEffect.get()) {
        rise->setActive(false);
        rise->localPosition = kRiseFrom;
        rise->setActive(true);
        studio.engine().tweens().moveLocal(*rise, kRiseTo, kRiseSeconds).owner(studio);
    }
    if (auto* wipe = imageOf(s.Bg2)) {
        studio.engine().tweens().fill(*wipe, 1, kWipeSeconds).ease(engine::Ease::Linear).owner(studio).onComplete([&s, picture] {
            D& studio = s.studio();
            setPicture(s.Bg1, picture);
            if (auto* layer = imageOf(s.Bg2)) layer->fillAmount = 0;
            studio.engine().scheduler().after(studio, kRiseLingerSeconds, [&s] { setShown(s.ChangeParticleEffect, false); });
            s.VibrationFunctionality();
            setPicture(studio.Bg3, picture);
            setPicture(s.Bg4, picture);
        });
    }
    for (auto& tick : s.BgTicks) setShown(tick, false);
    if (n >= 1 && n <= static_cast<int>(s.BgTicks.size())) setShown(s.BgTicks[n - 1], true);
}

void takeOffBackground(W& s) {
    // `Bg4` and `BgNo` keep the last background.
    for (auto* layer : {&s.Bg1, &s.Bg2, &s.studio().Bg3, &s.BgMain}) setPicture(*layer, s.DefulatBg);
    for (auto& tick : s.BgTicks) setShown(tick, false);
}

// Skin tone: body and arms come from the resources by tone number, the chest from its table.

void wearSkin(W& s, int n) {
    setPicture(s.Char, byPath(s, "ch/", n));
    setPicture(s.RightArm, byPath(s, "ArmRight/ch", n));
    setPicture(s.RighArmHalf, byPath(s, "RightArmsHalf/", n));
    setPicture(s.LeftArm, byPath(s, "ArmLeft/ch", n));
    setPicture(s.Chest, entry(s.ChestAssing, n - 1));
}

void takeOffSkin(W& s) {
    // Back to tone 1; `skinNo` keeps the tone last chosen.
    wearSkin(s, 1);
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

void takeOffLens(W& s) {
    setPicture(s.EyeLensePaint, s.LensDefultImage);
    setPicture(s.EyeLensePaint1, s.LensDefultImage);
}

void wearLips(W& s, int n) { showPicture(s.Lips, entry(s.LipsAssign, n - 1)); }
void reshowLips(W& s, int n) { setPicture(s.Lips, entry(s.LipsAssign, n - 1)); }
void takeOffLips(W& s) { setPicture(s.Lips, s.DefaultLips); }

void sparkleAtOnce(W& s, int) { s.DressParticles(); } // also in preview
void wearEyeShade(W& s, int n) { setPicture(s.eyeShade, entry(s.EyeshadeAssign, n - 1)); }
void takeOffEyeShade(W& s) { setPicture(s.eyeShade, s.DefaultEye); }

// Hair, earrings, necklace, mask.

void wearHair(W& s, int n) {
    showPicture(s.HairNew, byPath(s, "Hair/", n));
    restartAnimation(s.HairNew);
    switchOnAnimation(s.HairNew);
}

void takeOffHair(W& s) { showPicture(s.HairNew, s.DefulatHair); }

void prepareEarrings(W& s, int) { growFaceBurst(s, kEaringsBurst); }

void wearEarrings(W& s, int n) {
    // They pop in from nothing to the size they have on the model.
    if (auto* earrings = s.Earings.get()) {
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

void reshowMask(W& s, int n) { showPicture(s.Mask, entry(s.MaskAssign, n - 1)); }
void takeOffMask(W& s) { setShown(s.Mask, false); }

// Side items: `side2` names the one applied last. Side item 1 and the bag exclude each other;
// side item 2 goes with either.

void prepareSideItem(W& s, int n) {
    s.FalseOther(s.SideItems2Glows);
    W::side2 = 1;
    moveSparkle(s, sideItemSparkle(n));
    setShown(s.Bag, false);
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
    W::side2 = 2;
    moveSparkle(s, n == kGuitar ? kGuitarSparkle : kSideItem2Sparkle);
}

void wearSideItem2(W& s, int n) {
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
    // reshow, reshow rewards, keeps number, button name, highlight name, locked buttons
    {"LongDress", 0, Offered::Always, "LahngaChange", "DeleteLahnga", &W::LahngaCheck, "LahngaCheck",
     &G::lahngaNo, 0, &W::LahngaGlow, &W::longDressBackAssing, Judged::Dress, prepareLongDress, wearLongDress,
     Count::InRecord, {R::Task, R::Sparkles}, nullptr, takeOffLongDress, R::Click, false, nullptr,
     Restore::Reapply, nullptr, kNone, false, "longDressBtns", "LahngaGlow", &W::longDressBtns},

    {"ShortDress", 1, Offered::Always, "SuitChange1", "DeleteSuit", &W::SuitCheck, "SuitCheck", &G::suitNo, 0,
     &W::SuitGlow, &W::SuitArmPart, Judged::Dress, prepareShortDress, wearShortDress, Count::BeforeRecord,
     {R::Click, R::Task, R::Sparkles}, recordShortDress, takeOffShortDress, R::Click, false, nullptr,
     Restore::Reapply, nullptr, kNone, false, "shortdresbtn", "SuitGlow", &W::shortdresbtn},

    {"Shoes", 3, Offered::Always, "ShoesChange", "DeleteShoes", &W::ShoesCheck, "ShoesCheck", &G::shoesNo, 1,
     &W::ShoesGlow, &W::ShoesAssign, Judged::Shoes, prepareShoes, wearShoes, Count::BeforeRecord,
     {R::Task, R::Burst}, nullptr, takeOffShoes, R::Click, false, nullptr, Restore::Reshow, nullptr, kBuzz, false, "ShoesBtn", "ShoesGlow", nullptr},

    {"Bangles", 6, Offered::Always, "ChangeBangels", "DeleteBangels", &W::BangelsCheck, "BangelsCheck",
     &G::BangelNo, 1, &W::BangelGlow, &W::BangelsAssign, Judged::No, prepareBangles, wearBangles,
     Count::BeforeRecord, {R::Task, R::Burst}, nullptr, takeOffBangles, R::Click, false, nullptr, Restore::Reshow,
     nullptr, kNone, false, "BangelBtn", "BangelGlow", nullptr},

    {"Bag", 7, Offered::Always, "BagsChange", "DeleteBags", &W::BagCheck, "BagCheck", &G::BagNo, 1, &W::BagsGlow,
     &W::BagsAssign, Judged::No, prepareBag, wearBag, Count::BeforeRecord, {R::Burst, R::Task}, nullptr,
     takeOffBag, R::Click, false, nullptr, Restore::Reshow, nullptr, {R::Task, R::Buzz}, false, "BagsBtn", "BagsGlow", nullptr},

    {"Background", 8, Offered::Always, "BgChange", "DeleteBg", &W::BgCheck, "BgCheck", &G::BgNo, 0, &W::BGGlows,
     &W::BgAssing, Judged::No, prepareBackground, wearBackground, Count::InRecord, {R::Task}, nullptr,
     takeOffBackground, R::Click, false, nullptr, Restore::Reapply, nullptr, kNone, false, "BgBtn", "BGGlows", nullptr},

    {"SkinTone", 9, Offered::Always, "SkinToneChange", "DeleteSkin", &W::SkinCheck, "SkinCheck", &G::skinNo, 0,
     &W::SkinToneGlow, &W::ChestAssing, Judged::Grooming, nullptr, wearSkin, Count::BeforeRecord,
     {R::Task, R::Sparkles}, nullptr, takeOffSkin, R::Click, false, nullptr, Restore::Reapply, nullptr, kNone,
     false, "SkinToneBtn", "SkinToneGlow", nullptr},

    // The competition offers picked blush; the free studios paint it.
    {"Blush", 10, Offered::CompetitionScene, "BlushChange", "DeleteBlush", &W::BlushCheck, "BlushCheck",
     &G::blushNo, 1, &W::BlushGlow, &W::BlushAssign, Judged::Grooming, nullptr, wearBlush, Count::BeforeRecord,
     {R::Task, R::Sparkles}, nullptr, takeOffBlush, R::Click, true, nullptr, Restore::Reshow, nullptr, kNone,
     false, "BlushBtn", "BlushGlow", nullptr},

    {"BlushPaint", 10, Offered::OtherScenes, "BlushOnPaint", "DeleteBlushPaint", &W::BlushCheck, "BlushCheck",
     &G::blushNo, 1, &W::BlushGlow, nullptr, Judged::Grooming, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Blush), Restore::Repaint, nullptr, kNone, false, "", "", nullptr},

    {"EyeBrowPaint", 11, Offered::Always, "EyebowFun", "DeleteEyeBrow", &W::eyeBrowCheck, "eyeBrowCheck",
     &G::eyeBrowNo, 1, &W::EyeBrowGlow, nullptr, Judged::No, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, false, &paintTool(MakeUp::Eyebrow), Restore::Repaint, nullptr, kNone, false, "", "", nullptr},

    {"EyelashesPaint", 12, Offered::Always, "Eyelashesfun", "DeleteEyelashes", &W::eyeLashesCheck,
     "eyeLashesCheck", &G::eyelashesNo, 1, &W::EyeLashesGlow, nullptr, Judged::No, nullptr, nullptr,
     Count::BeforeRecord, kNone, nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Eyelashes),
     Restore::Repaint, nullptr, kNone, false, "", "", nullptr},

    {"EyeLinerPaint", 13, Offered::Always, "Eyelinersfun", "DeleteEyeLiner", &W::EyeLinerCheck, "EyeLinerCheck",
     &G::eyeLinerNo, 1, &W::eyeLinerGlow, nullptr, Judged::No, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Eyeliner), Restore::Repaint, nullptr, kNone, false, "", "", nullptr},

    {"EyeShadowPaint", 14, Offered::Always, "EyeShadWithPaintfun", "DeleteEyeShad", &W::EyeShadecheck,
     "EyeShadecheck", &G::EyeShadeNo, 1, &W::EyeShadsGlow, nullptr, Judged::Grooming, nullptr, nullptr,
     Count::BeforeRecord, kNone, nullptr, nullptr, R::Click, true, &paintTool(MakeUp::EyeShadow),
     Restore::Repaint, nullptr, kNone, false, "", "", nullptr},

    // The lens's remove plays a task sound where the others click.
    {"Lens", 15, Offered::Always, "EyeLansFun", "SetDefualtLensFun", &W::lanzCheck, "lanzCheck", &G::lanzNo, 1,
     &W::EyeLansGlow, &W::eyelansImages, Judged::No, nullptr, wearLens, Count::BeforeRecord, {R::Task}, nullptr,
     takeOffLens, R::Task, true, nullptr, Restore::Reshow, nullptr, kBuzz, false, "EyeLansBtn", "EyeLansGlow", nullptr},

    // The competition offers picked lipstick; free mode paints it.
    {"Lips", 16, Offered::Competition, "LipsStickChange", "DeleteLips", &W::LipsCheck, "LipsCheck", &G::lipsNo, 1,
     &W::LipsGlow, &W::LipsAssign, Judged::Grooming, nullptr, wearLips, Count::BeforeRecord, kNone, nullptr,
     takeOffLips, R::Click, false, nullptr, Restore::Reshow, reshowLips, kNone, false, "LipsBtn", "LipsGlow", nullptr},

    {"LipsPaint", 16, Offered::FreeMode, "LipsPaintFunt", "DeleteLipsPaint", &W::LipsCheck, "LipsCheck",
     &G::lipsNo, 1, &W::LipsGlow, nullptr, Judged::Grooming, nullptr, nullptr, Count::BeforeRecord, kNone,
     nullptr, nullptr, R::Click, true, &paintTool(MakeUp::Lipstick), Restore::Repaint, nullptr, kNone, false, "", "", nullptr},

    {"Hair", 17, Offered::Always, "HairChange", "Deletewig", &W::haircheck, "haircheck", &G::hairNo, 0,
     &W::HairsGlow, nullptr, Judged::Grooming, nullptr, wearHair, Count::BeforeRecord, {R::Sparkles, R::Task},
     nullptr, takeOffHair, R::Click, false, nullptr, Restore::Reapply, nullptr, kNone, false, "HairBtn", "HairsGlow", nullptr},

    // Earrings stay recorded from one round to the next.
    {"Earrings", 21, Offered::Always, "EaringChange", "DeleteEaring", &W::EaringCheck, "EaringCheck",
     &G::EaringNo, 1, &W::EaringsGlow, &W::EaringAssign, Judged::No, prepareEarrings, wearEarrings,
     Count::BeforeRecord, {R::Task, R::FaceBurst}, nullptr, takeOffEarrings, R::Click, false, nullptr,
     Restore::Reshow, nullptr, kBuzz, true, "EaringBtn", "EaringsGlow", nullptr},

    {"Necklace", 22, Offered::Always, "ChangeNacklace", "DeleteNacklace", &W::nacklaceCheck, "nacklaceCheck",
     &G::nacklaceNo, 1, &W::NacklaceGlow, &W::NacklaceAssing, Judged::No, sparkleAtOnce, wearNecklace,
     Count::BeforeRecord, {R::Task}, nullptr, takeOffNecklace, R::Click, false, nullptr, Restore::Reshow, nullptr,
     kBuzz, false, "NacklaceBtn", "NacklaceGlow", nullptr},

    // The side items share one remove button, which takes off the one applied last.
    {"SideItem", 23, Offered::Always, "SideItemsChange", "DeleteSideItemsFoRCheck", &W::SideItemCheck,
     "SideItemCheck", &G::sideitemNo, 0, &W::SideItemsGlows, &W::SideItemsAssign, Judged::No, prepareSideItem,
     wearSideItem, Count::InRecord, {R::Task, R::Burst}, nullptr, nullptr, R::Click, false, nullptr,
     Restore::SideItems, nullptr, kNone, false, "SideItemBtn", "SideItemsGlows", nullptr},

    {"SideItem2", 23, Offered::Always, "SideItems2Change", "", &W::SideItem2Check, "SideItem2Check",
     &G::sideitem2No, 0, &W::SideItems2Glows, &W::SideItems2Assign, Judged::No, prepareSideItem2, wearSideItem2,
     Count::BeforeRecord, {R::Task, R::Burst}, nullptr, nullptr, R::Click, false, nullptr, Restore::SideItems,
     nullptr, kNone, false, "SideItem2Btn", "SideItems2Glows", nullptr},

    // The picked eye shade counts its tap only after the record block.
    {"EyeShade", 25, Offered::Always, "EyeChange", "DeleteEyeShade", &W::EyeShadecheck, "EyeShadecheck",
     &G::EyeShadeNo, 1, &W::EyeShadeGlow, &W::EyeshadeAssign, Judged::Grooming, sparkleAtOnce, wearEyeShade,
     Count::AfterRecord, {R::Task}, nullptr, takeOffEyeShade, R::Click, false, nullptr, Restore::Reshow, nullptr,
     kBuzz, false, "EyeShadeBtn", "EyeShadeGlow", nullptr},

    {"Mask", 27, Offered::Always, "MaskChang", "DeleteMask", &W::MaskCheck, "MaskCheck", &G::maskno, 1,
     &W::MaskGlows, &W::MaskAssign, Judged::No, prepareMask, wearMask, Count::BeforeRecord, {R::FaceBurst, R::Task},
     nullptr, takeOffMask, R::Click, false, nullptr, Restore::Reshow, reshowMask, kBuzz, false, "MaskBtn", "MaskGlows", nullptr},
};

bool inCompetitionScene(const W& wardrobe) {
    auto* scene = wardrobe.studio().gameObject().scene();
    return scene && scene->name() == scene_names::ChallengeStudio;
}

bool offeredHere(const W& wardrobe, Offered offered) {
    switch (offered) {
    case Offered::Always: return true;
    case Offered::CompetitionScene: return inCompetitionScene(wardrobe);
    case Offered::OtherScenes: return !inCompetitionScene(wardrobe);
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

const Slot* offeredSlot(const Wardrobe& wardrobe, int category) {
    for (const Slot& slot : kSlots)
        if (slot.category == category && offeredHere(wardrobe, slot.offered)) return &slot;
    return nullptr;
}

bool wears(const DressUpTovel& studio, Judged what) {
    return std::ranges::any_of(kSlots, [&](const Slot& slot) { return slot.judged == what && studio.wardrobe().*slot.worn; });
}

} // namespace wardrobe
