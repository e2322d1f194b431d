#pragma once
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/StudioPart.h"

class DressUpTovel;

// The outfit model of the studio: the check flags, the model parts, pictures and highlights of
// every slot, and the steps their rows share (studio/wardrobe/Slots.h holds the rows).
class Wardrobe final : public StudioPart {
public:
    explicit Wardrobe(DressUpTovel& studio) : studio_(studio) {}
    DressUpTovel& studio() const { return studio_; }

    // Which side item went on last: 0 none, 1 side item 1, 2 side item 2.
    static int& side2() { return GameSession::current().studio.side2; }

    // Outfit check flags: a slot is worn (or painted).
    bool LahngaCheck = false;
    bool SuitCheck = false;
    bool ShoesCheck = false;
    bool BangelsCheck = false;
    bool BagCheck = false;
    bool BgCheck = false;
    bool SkinCheck = false;
    bool BlushCheck = false;
    bool eyeBrowCheck = false;
    bool eyeLashesCheck = false;
    bool EyeLinerCheck = false;
    bool EyeShadecheck = false;
    bool lanzCheck = false;
    bool LipsCheck = false;
    bool haircheck = false;
    bool EaringCheck = false;
    bool nacklaceCheck = false;
    bool SideItemCheck = false;
    bool SideItem2Check = false;
    bool MaskCheck = false;

    // The wardrobe's picture tables, one entry per item button; the opponent dresses from them too.
    std::vector<engine::Sprite> longDressBackAssing, LongDresArmPart, ShoesAssign, EaringAssign, BangelsAssign,
        BagsAssign, SideItemsAssign, NacklaceAssing, MaskAssign, ChestAssing, BlushAssign, EyeshadeAssign, LipsAssign;

    // Per slot the model parts, the pictures beside the tables above, the highlights (one per item
    // button, see FalseOther) and the buttons a dress tap locks.
    engine::Ref<engine::GameObject> LongDress, longDressBack, LongDressDupata, logDresArm;
    std::vector<engine::Ref<engine::GameObject>> LahngaGlow, longDressBtns;
    engine::Ref<engine::GameObject> DefaultDress; // worn while neither dress is
    int SuitNo = 0; // the short dress last shown, also in preview
    int suitNO1 = 0;
    engine::Ref<engine::GameObject> suit, SuitArm, RightHand;
    std::vector<engine::Sprite> SuitArmPart;
    std::vector<engine::Ref<engine::GameObject>> SuitGlow, shortdresbtn;
    engine::Ref<engine::GameObject> bag; // sparkle burst, moved to the item before it plays
    engine::Ref<engine::GameObject> Shoes, Bangel, Bag;
    std::vector<engine::Ref<engine::GameObject>> ShoesGlow, BangelGlow, BagsGlow;
    engine::Ref<engine::GameObject> Bg1, Bg2, Bg4, BgMain; // Bg2 wipes the new background in
    engine::Ref<engine::GameObject> ChangeParticleEffect;
    std::vector<engine::Sprite> BgAssing;
    engine::Sprite DefulatBg;
    std::vector<engine::Ref<engine::GameObject>> BGGlows, BgTicks;
    engine::Ref<engine::GameObject> Char, Face, RightArm, RighArmHalf, LeftArm, Chest; // Face: the body's face, drawn sharp
    std::vector<engine::Ref<engine::GameObject>> SkinToneGlow;
    engine::Ref<engine::GameObject> Blush, EyeLensePaint, EyeLensePaint1, Lips, eyeShade;
    std::vector<engine::Sprite> eyelansImages;
    engine::Sprite LensDefultImage, DefaultLips, DefaultEye;
    std::vector<engine::Ref<engine::GameObject>> BlushGlow, EyeLansGlow, LipsGlow, EyeShadeGlow;
    // Painted make-up: the highlights its removes clear, beside those above.
    std::vector<engine::Ref<engine::GameObject>> EyeBrowGlow, EyeLashesGlow, eyeLinerGlow, EyeShadsGlow;
    engine::Ref<engine::GameObject> HairNew, HairBack; // each style's front, over the face, and back, behind the body
    engine::Sprite DefulatHair, DefulatHairBack;
    engine::Ref<engine::GameObject> mask; // sparkle burst near the face
    engine::Ref<engine::GameObject> Earings, Nacklace, Mask;
    std::vector<engine::Ref<engine::GameObject>> HairsGlow, EaringsGlow, NacklaceGlow, MaskGlows;
    engine::Ref<engine::GameObject> SideItemdef, SideItemdef2;
    std::vector<engine::Sprite> SideItems2Assign;
    // One highlight at a time in the side-item strip; side item 2 has its own, so its numbers do not
    // light up side item 1's buttons.
    std::vector<engine::Ref<engine::GameObject>> SideItemsGlows, SideItems2Glows;
    engine::Ref<engine::GameObject> dressUpParticle1, dressUpParticle2, DressParticle3;

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;
    void start() override;

    // Each slot's apply and remove are handlers made from its row of the slot table; these are
    // the steps the rows share.
    void DeleteSideItemsFoRCheck();
    void DeleteSideItems();
    // Puts back what the open category had before a locked item was previewed.
    void CloseGridBtn();
    // A highlight array holds one picture per item button; the button's first child is its plain look.
    void FalseOther(std::vector<engine::Ref<engine::GameObject>>& glows);
    void highlightItem(std::vector<engine::Ref<engine::GameObject>>& glows, int n);
    void VibrationFunctionality();
    void DressParticles();
    void playParticle();
    void showparticleOnClick(std::string object); // the object is not used
    void LongDressRayCasts();
    void ShortDressRayCasts();
    // Each item chosen from a strip feeds the studio's interstitial rhythm.
    void CallAdAfterThreeForSubGrids();

private:
    DressUpTovel& studio_;
};
