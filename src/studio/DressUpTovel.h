#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/StudioAdPacing.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "studio/Framing.h"
#include "studio/StudioPart.h"

namespace engine {
class Tween;
class BoxCollider2D;
}
class DrawingSettings;

// The studio scene's controller: resets the round when the studio opens, moves the player between
// the dress and make-up halves of the category bar, frames the model for each category and shows
// the item strip of the selected one. One lives in each studio scene; other components reach it
// through `instance`.
class DressUpTovel final : public engine::Behaviour<DressUpTovel>,
                           public engine::Published<DressUpTovel>,
                           public StudioAdPacing {
public:
    static constexpr std::string_view kTypeName = "DressUpTovel";

    // Scene start.
    using engine::Published<DressUpTovel>::instance;
    int StaticAdCounter = 0;
    int StaticAdConterSubGrids = 0;
    // Sparkle around the model: 0 no dress yet, 1 dressed and sparkling, 2 sparkling in the full
    // figure, 3 stopped while the make-up half is shown.
    static inline int ForLoop = 0;
    // Which side item went on last: 0 none, 1 side item 1, 2 side item 2.
    static inline int side2 = 0;
    bool DressGridCheck = true;
    bool pointer = false; // some drag tool has painted; held tools tilt from then on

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

    engine::Ref<engine::Text> loadingAdText;
    engine::Ref<engine::GameObject> loadIngTextBg;
    bool TimeStart = false; // the round clocks start when the controls first show
    bool FortySecondBool = false; // the quiet period after which an interstitial may come

    // Category selection.
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray; // click sounds
    std::vector<engine::Ref<engine::GameObject>> AllSubScrollers; // item strip per category
    std::vector<engine::Ref<engine::GameObject>> MainGridGlows;   // bar button per category
    engine::Sprite SelectedMainGridBtns;
    engine::Sprite UnSelectedMainGridBtns;
    // Colour buttons of the painted make-up; a chosen colour is untappable until another is.
    std::vector<engine::Ref<engine::GameObject>> eyeLinersBtn;
    std::vector<engine::Ref<engine::GameObject>> eyeShadsBtn;
    std::vector<engine::Ref<engine::GameObject>> eyelayshesBtn;
    std::vector<engine::Ref<engine::GameObject>> eyeBrowBtn;
    std::vector<engine::Ref<engine::GameObject>> blushBtn;
    engine::Ref<engine::GameObject> Scroller;
    engine::Ref<engine::GameObject> submitBtn;
    engine::Ref<engine::GameObject> ItemsUnlockPanleOnCoins;
    engine::Ref<engine::GameObject> ItemsUnlockPanleOnVedioBtn;
    engine::Ref<engine::GameObject> FillBar; // optional

    // Framing.
    engine::Ref<engine::GameObject> Bg3;       // close-up backdrop, parent of the model
    engine::Ref<engine::GameObject> character; // the model, with the zoom states
    // The sparkle's object (a Ref to its ParticleSystem would not compile: that class's
    // `lifetime` setting hides Tracked::lifetime()).
    engine::Ref<engine::GameObject> loop;

    // Halves of the category bar.
    int SwitchCount = 0;
    bool Makeupcheck = false;
    engine::Ref<engine::GameObject> MakeUpItems;
    engine::Ref<engine::GameObject> DressItem;
    engine::Ref<engine::GameObject> switchObj;
    std::array<engine::Sprite, 2> switching; // shown while the make-up / the dress half is up
    engine::Ref<engine::GameObject> MainGrid;

    // Final-look view and the controls around the bar.
    engine::Ref<engine::GameObject> SemiFinalGrid;
    engine::Ref<engine::GameObject> CoinsPanel;
    engine::Ref<engine::GameObject> Homebtn;
    engine::Ref<engine::AudioSource> SelectionMusic;
    engine::Ref<engine::AudioSource> GameMusic;
    engine::Ref<engine::Text> CoinsAre;

    // Make-up drag tools and the layer they wait on.
    engine::Ref<engine::GameObject> LipstickTool;
    engine::Ref<engine::GameObject> BlushTool;
    engine::Ref<engine::GameObject> EyelashesTool;
    engine::Ref<engine::GameObject> EyeBrowTool;
    engine::Ref<engine::GameObject> EyeShadTool;
    engine::Ref<engine::GameObject> eyeLinerTool;
    engine::Ref<engine::GameObject> DrwingObj;

    // Painting (DressUpTovelPaint.cpp; the six tools' table is studio/PaintTools.h).
    engine::Ref<engine::GameObject> DressUpObj; // holds the tool while the finger is down
    engine::Ref<DrawingSettings> drawingSetting;
    static inline bool isLips = false; // the lips layer is the one being painted: paint only on the lips
    engine::Ref<engine::GameObject> BlushPaint, Lipspainted, EyeBrowPaint, EyeLashesPaint, EyeShadePaint,
        EyeLinerpanit; // face layers
    // Tool picture per colour button; the eyelashes' tool keeps its own.
    std::vector<engine::Sprite> BlushToolImages, LipstickToolImages, eyebrowToolImages, eyeShadToolImages,
        EyeLinerToolImages;
    engine::Ref<engine::GameObject> BlushsHint, lipsDotedHint, eyeBrowHint, eyeLashsHint; // shown while held
    engine::Ref<engine::GameObject> BlushToolTeturial, LipstickTeturial, EyeBrowTeturial, eyelashesTeturial,
        eyeShadeTeturial, eyeLinerTeturial; // tutorial hands
    // Shown while a tool is on the face, each playing its sound or effect.
    engine::Ref<engine::GameObject> lipsPaintSound, EyeBrowCuttingSound, EyeBrowPaintParticle, EyeShadParticles,
        BlushPaintParticles;

    // The wardrobe's picture tables, one entry per item button; the opponent dresses from them too.
    std::vector<engine::Sprite> longDressBackAssing, LongDresArmPart, ShoesAssign, EaringAssign, BangelsAssign,
        BagsAssign, SideItemsAssign, NacklaceAssing, MaskAssign, ChestAssing, BlushAssign, EyeshadeAssign, LipsAssign;

    engine::Ref<engine::GameObject> ChestPanle; // the reward chest, in every studio
    std::string Tag;                            // the rank after the last advance, in either mode

    // Wardrobe: per slot the model parts, the pictures beside the tables
    // above, the highlights (one per item button, see FalseOther) and the buttons a dress tap locks.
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
    engine::Ref<engine::GameObject> Char, RightArm, RighArmHalf, LeftArm, Chest;
    std::vector<engine::Ref<engine::GameObject>> SkinToneGlow;
    engine::Ref<engine::GameObject> Blush, EyeLensePaint, EyeLensePaint1, Lips, eyeShade;
    std::vector<engine::Sprite> eyelansImages;
    engine::Sprite LensDefultImage, DefaultLips, DefaultEye;
    std::vector<engine::Ref<engine::GameObject>> BlushGlow, EyeLansGlow, LipsGlow, EyeShadeGlow;
    // Painted make-up: the highlights and colour buttons its removes reset, beside those above.
    std::vector<engine::Ref<engine::GameObject>> EyeBrowGlow, EyeLashesGlow, eyeLinerGlow, EyeShadsGlow, lipsticBtn;
    engine::Ref<engine::GameObject> HairNew;
    engine::Sprite DefulatHair;
    engine::Ref<engine::GameObject> mask; // sparkle burst near the face
    engine::Ref<engine::GameObject> Earings, Nacklace, Mask;
    std::vector<engine::Ref<engine::GameObject>> HairsGlow, EaringsGlow, NacklaceGlow, MaskGlows;
    engine::Ref<engine::GameObject> SideItemdef, SideItemdef2;
    std::vector<engine::Sprite> SideItems2Assign;
    // One highlight at a time in the side-item strip; side item 2 has its own, so its numbers do not
    // light up side item 1's buttons.
    std::vector<engine::Ref<engine::GameObject>> SideItemsGlows, SideItems2Glows;
    engine::Ref<engine::GameObject> dressUpParticle1, dressUpParticle2, DressParticle3;
    std::vector<engine::Ref<engine::AudioSource>> TaskArray;

    void onEnable() override;
    void start() override;
    void update() override;
    void holdOffAds() override;

    void MainSelectionButton(int num);
    void SetCharcterPostion(int num);
    void SwitchMaingrid();
    void SwitchMaingridPainting();
    void NextBtnInPaintingFunc();
    void DressItemBtnClicked();
    void MakeUpItemBtnClicked();
    void AccessoriesBtnClicked();
    void BackBtnClicked();
    void ShowSceneTransitions();
    void ShowUI();
    void AnimateScreen();
    void AnimateBackScreen();
    void HideTools();
    void FalseOtherMainScroller();
    void SoundsPlay();
    void ActivateAllRaycast();

    // Wardrobe (studio/wardrobe/): each slot's apply and remove are handlers made from its row of
    // the slot table; these are the steps the rows share.
    void DeleteSideItemsFoRCheck();
    void DeleteSideItems();
    // Puts back what the open category had before a locked item was previewed.
    void CloseGridBtn();
    // A highlight array holds one picture per item button; the button's first child is its plain look.
    void FalseOther(std::vector<engine::Ref<engine::GameObject>>& glows);
    void highlightItem(std::vector<engine::Ref<engine::GameObject>>& glows, int n);
    void VibrationFunctionality();
    void TaskPlay();
    void DressParticles();
    void playParticle();
    void showparticleOnClick(std::string object); // the object is not used
    void LongDressRayCasts();
    void ShortDressRayCasts();

    // Painting: a colour button of a make-up kind brings up its tool (DressUpTovelPaint.cpp).
    void BlushOnPaint(int n);
    void LipsPaintFunt(int n);
    void EyebowFun(int n);
    void Eyelashesfun(int n);
    void EyeShadWithPaintfun(int n);
    void Eyelinersfun(int n);
    void HandTools();
    void PlayParticles(engine::BoxCollider2D& collider);
    void StopParticles();

    // Owned by the pieces that come later; each does the least the studio needs meanwhile.
    void CallAdAfterFive();
    void CallAdAfterThreeForSubGrids();

    // The studio's parts: each adds its handlers and fields to the tables the scene wiring and
    // the script driver use.
    void attach(std::unique_ptr<StudioPart> part);
    template <class P>
    P* part() const {
        for (auto& each : parts_)
            if (auto* found = dynamic_cast<P*>(each.get())) return found;
        return nullptr;
    }
    const engine::HandlerTable* handlers() const override { return &handlers_; }
    const engine::FieldTable* fields() const override { return &fields_; }

    // Steps the parts share.
    bool dressedToSubmit() const;
    void hideStylingControls();
    void showHalf(bool makeUp);
    void playModelState(std::string_view state);
    void switchOffModelAnimation();
    void setBackdropPicture(bool on);
    void showLoop();
    void hideLoop();
    engine::Tween zoom(engine::GameObject& object, studio::Shot shot, float seconds);
    void hideFillBar();

private:
    static engine::HandlerTable ownHandlers();
    static engine::FieldTable ownFields();
    void resetRound();
    void endLockedPreview();
    void markSelected(int num);
    void stopLoop();
    void showSwitchPicture(int index);

    std::vector<std::unique_ptr<StudioPart>> parts_;
    engine::HandlerTable handlers_ = ownHandlers();
    engine::FieldTable fields_ = ownFields();
};

// Part P of the studio that is open, or null.
template <class P>
P* studioPart() {
    return DressUpTovel::instance ? DressUpTovel::instance->part<P>() : nullptr;
}
