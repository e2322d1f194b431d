#pragma once
#include <array>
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

    // Competition round, as every round starts.
    bool AlreadyGetTime = false;
    bool SubmitTrue = false;
    bool winingtrue = false;
    bool Winner = false;
    bool TimesUpPanelShow = false;
    bool GamePlay = true;
    bool Undressed = true;
    bool GamePlayed = true;
    int gameplaycount = 0;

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

    // Event description (src/competition/EventDescription.cpp): the versus screen in the
    // competition, an information card in free mode.
    engine::Ref<engine::GameObject> DescriptionPanel;
    engine::Ref<engine::GameObject> SimpleDescription; // its first child is the card that scales
    engine::Ref<engine::GameObject> NewCompititionPanle;
    engine::Ref<engine::AudioSource> CloseSound;
    bool DesrcriptionTrue = true; // the versus screen has still to search in this scene
    engine::Ref<engine::Text> MyId;
    std::vector<std::string> MyId_Array;
    engine::Ref<engine::Image> MyPhoto;
    engine::Ref<engine::GameObject> MyDefaultPhoto;
    std::vector<engine::Sprite> MyProfilePhotos;   // picture n at n - 1
    std::vector<engine::Sprite> MyIcon_ArrayRound; // picture n at n - 1

    // Opponent search (OpponentSearch.cpp): index 0 to 7 into each opponent table.
    int iconchangcounter = 0;
    int FlagNo = 0;
    bool isCharDiff = false;
    int rr = 0;
    int valurofrr = 0;
    engine::Ref<engine::Text> Id;
    std::vector<std::string> Id_Array;
    engine::Ref<engine::Image> Icon;
    std::vector<engine::Sprite> Icons_Array;
    engine::Ref<engine::Image> countryIcon;
    std::vector<engine::Sprite> CountryIcon_Array;
    std::vector<engine::Sprite> Icon_ArrayRound;
    engine::Ref<engine::Image> OtherBackbgImage;
    std::vector<engine::Sprite> OtherBackbg;    // entry 0 is never drawn
    engine::Ref<engine::GameObject> Connecting; // children: flipping, connecting, found
    engine::Ref<engine::GameObject> Startbtn;

    // Opponent's styling time and her badge in the studio (OpponentClock.cpp).
    engine::Ref<engine::Image> SceneOtherIcon; // child 2 is the done tick
    engine::Ref<engine::Image> SceneFlagIcon;
    engine::Ref<engine::GameObject> LoadingAnim;
    int oppotime = 0;
    bool Othercheck = false;
    engine::Ref<engine::GameObject> WaitLoading; // on the waiting-for-opponent panel
    engine::Ref<engine::GameObject> WaitTick;
    engine::Ref<engine::Text> WaitSec;

    // Opponent figure of the results (OpponentOutfit.cpp).
    engine::Ref<engine::GameObject> OtherCharacter;
    engine::Ref<engine::Image> otherlongDress, otherLongDressBack, OtherlogDresArm, OtherLongDressDupata, OtherShort;
    engine::Ref<engine::Image> OtherShoes, OtherEaring, OtherBangles, OtherBag, OtherSideItem, OtherNacklace, OtherMask;
    engine::Ref<engine::Image> OtherSkinTone, OtherRightArm, OtherLeftArm, OtherRighArmtHalf, OtherRightHand,
        OtherSKinToneChest;
    engine::Ref<engine::Image> OtherBlushOn, OtherEyeShade, OtherLips, Otherhairs;
    // The wardrobe's picture tables, one entry per item button; the opponent dresses from them too.
    std::vector<engine::Sprite> longDressBackAssing, LongDresArmPart, ShoesAssign, EaringAssign, BangelsAssign,
        BagsAssign, SideItemsAssign, NacklaceAssing, MaskAssign, ChestAssing, BlushAssign, EyeshadeAssign, LipsAssign;

    // Competition round: its clock, the submission and the time-up (src/competition/RoundFlow.cpp).
    int minute = 1;  // -1: the round's time is over
    int second = 60; // each minute counts down from 60 to 0
    bool mb = true;  // the per-frame check may still fire the time-up or the comparison
    engine::Ref<engine::Text> Min, sec;
    engine::Ref<engine::Text> WaitMin; // on the waiting panel, beside WaitSec
    engine::Ref<engine::GameObject> TimesUpPanel;
    engine::Ref<engine::GameObject> UndressedPanel;
    engine::Ref<engine::GameObject> WantToSubmitPanelBeforeTime;
    engine::Ref<engine::GameObject> SubmittingPanel; // the results panel; child 2 holds the model
    engine::Ref<engine::GameObject> MainGridCanvce, SubGridCanvce;
    engine::Ref<engine::GameObject> FailedPopUpAfterTime;
    engine::Ref<engine::GameObject> PanelForWait;
    engine::Ref<engine::Image> WaitOtherIcon, WaitOtherFlag;
    engine::Ref<engine::GameObject> TimerObj; // the clock, hidden once the look is in
    engine::Ref<engine::GameObject> FailedPanelOfMulti;
    engine::Ref<engine::AudioSource> CompletionSound;
    engine::Ref<engine::GameObject> YourStars, OtherStars;
    engine::Ref<engine::Image> OtherIcon, MyIcon;
    // Finishing the look.
    engine::Ref<engine::GameObject> confettiParticle; // its ParticleSystem, as with `loop`
    engine::Ref<engine::AudioSource> ConfettiSound, CelebrationSound;
    std::string NextLevel; // free mode: the key a finished look sets to 1

    // Results board of the competition (src/competition/ResultsBoard.cpp).
    int moveno = 0; // category tags started, 4 once the reveal is over
    std::array<engine::Ref<engine::GameObject>, 3> ResultsTag; // dress, make-up, jewellery; each animated
    engine::Ref<engine::GameObject> Board;      // its flip ends by calling BoardScore.AfterFlip
    engine::Ref<engine::GameObject> ScoreTypes; // holder of the category captions on the board
    engine::Ref<engine::GameObject> Vrs;        // versus emblem, plays "VrsBack" when the reveal ends
    engine::Ref<engine::Text> MyScore, OtherScore;
    engine::Ref<engine::Text> DressScoreYou, MakeUpScoreYou, JewllaryScoreYou;
    engine::Ref<engine::Text> DressScoreOther, MakeUpScoreOther, JewllaryScoreOther;
    int MyDressScore = 0, MyMakeUpScore = 0, MyJewlryScore = 0;
    int OtherDressScore = 0, OtherMakeUpScore = 0, OtherJewlryScore = 0;
    float MyResults = 0, OtherResult = 0; // the bars: sum of category scores / 30
    int MyStyleScoreValue = 0, OtherStyleScoreValue = 0;
    engine::Ref<engine::Image> MyBar, OtherBar;
    engine::Ref<engine::GameObject> StarEffect; // flies along StarPath each time it shows
    std::string StarPath;
    engine::Ref<engine::GameObject> PathPlayr, PathOponent;
    engine::Ref<engine::GameObject> YouWinningImg, OtherWinnerImg, WinerTextMy, WinerTextOther;
    engine::Ref<engine::GameObject> NextbtnMultiEvent;
    engine::Ref<engine::GameObject> ChestPanle; // the reward chest, in every studio
    std::string Tag;                            // the rank after the last advance

    // Free-mode rating (src/competition/FreeModeRating.cpp).
    int countscoring = 0; // coin-amount draws; none after 20 in one scene
    int Score1 = 0;       // coins earned by this look
    int StyleScore = 0;
    engine::Ref<engine::GameObject> MainCharacter; // its animator presents the look
    engine::Ref<engine::GameObject> FailedPanel;
    std::vector<engine::Ref<engine::GameObject>> TaskParticles; // each holds a ParticleSystem
    std::vector<engine::Ref<engine::AudioSource>> Appreciation;
    std::vector<engine::Ref<engine::AudioSource>> Comment; // only the first plays

    // Wardrobe (DressUpTovelWardrobe.cpp): per slot the model parts, the pictures beside the tables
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

    // Wardrobe: each slot's apply takes the tapped item's 1-based number; removes take nothing.
    void LahngaChange(int n);
    void DeleteLahnga();
    void SuitChange1(int n);
    void DeleteSuit();
    void ShoesChange(int n);
    void DeleteShoes();
    void ChangeBangels(int n);
    void DeleteBangels();
    void BagsChange(int n);
    void DeleteBags();
    void BgChange(int n);
    void DeleteBg();
    void SkinToneChange(int n);
    void DeleteSkin();
    void BlushChange(int n);
    void DeleteBlush();
    void EyeLansFun(int n);
    void SetDefualtLensFun();
    void LipsStickChange(int n);
    void DeleteLips();
    void HairChange(int n);
    void Deletewig();
    void EaringChange(int n);
    void DeleteEaring();
    void ChangeNacklace(int n);
    void DeleteNacklace();
    void SideItemsChange(int n);
    void SideItems2Change(int n);
    void DeleteSideItemsFoRCheck();
    void DeleteSideItems();
    void EyeChange(int n);
    void DeleteEyeShade();
    void MaskChang(int n);
    void DeleteMask();
    void DeleteBlushPaint();
    void DeleteLipsPaint();
    void DeleteEyeBrow();
    void DeleteEyelashes();
    void DeleteEyeShad();
    void DeleteEyeLiner();
    // Puts back what the open category had before a locked item was previewed (DressUpTovelRestore.cpp).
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

    // Event description and the opponent (src/competition/).
    void DescriptionOpen();
    void DescriptionCross();
    void CallIconCouroutin();
    void SetIconImageForScene();
    void TimeMechanismOfOpponent();
    void OtherCharacterGettingReady();
    void SimpleDescriptionOpen();
    void SimpleDescriptionCross();
    void ActivateNewCompititionPanle();
    void LeaveItFunctionality();
    void loadEventselection();

    // The competition round and the finishing preview (src/competition/RoundFlow.cpp).
    void TimerStart();
    void Submitbtnclick();
    void SubmitPanelActive();
    void SubmittedPanelFunction();
    void RestyleClicked();
    void OkaybtnOfFailed();
    void GetMoreTimes();
    void GetTimeByVideo();
    void MoreTimerStart();
    void GoToMultiEventsSelection();
    void OkBtnClickCameraOn();
    void CameraZoomingOfchar();
    void ShowSamiGrid();
    void SoundParticlePlayAfterEffect();
    void DoneMyChar();
    void ShowCharForMultiEvents();

    // The results board (src/competition/ResultsBoard.cpp).
    void ScoringChecking();
    void MovingTags();
    void BoardMoves();
    void ScoringTypesCall();
    void DressScore();
    void MakeUpScore();
    void JewllaryScore();
    void BoardReturn();
    void ScoringAddingAfterSubmission();
    void StyleScoreAddSaveOfMultiPlayer();
    void WinnnigImageTrue();
    void AfterWinning();
    void NextbtnClicked();
    void WinningCheck();
    void Next();
    void NextForAds();
    void NextSelection();
    void GoMultiAds();
    void NextSelectionForAds();
    void MainSelectionGo();
    void MainSelectionGoForAds();

    // Free-mode rating (src/competition/FreeModeRating.cpp).
    void DoneBtn();
    void ScoringBoardOn();
    void Scoring();
    void CongratesPanelOn();
    void FailedPanelOn();
    void StyleScoreAddSave();
    void ParticlesPlay();
    void AppreciationPlay();
    void CommentPlay();

    // Owned by the pieces that come later; each does the least the studio needs meanwhile.
    void CallAdAfterFive();
    void CallAdAfterThreeForSubGrids();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void resetRound();
    void assignPlayerId();
    engine::Routine IconChanging();
    engine::Routine TimeOfOpponent();
    engine::Routine roundClock();
    void checkRound();
    bool routeSubmission(); // false when the look went back for a dress or the round is lost
    void waitForOpponent();
    engine::Routine extraTime();
    engine::Routine rating();
    void showResultsPortraits();
    bool dressedToSubmit() const;
    void hideStylingControls();
    void endLockedPreview();
    void markSelected(int num);
    void showHalf(bool makeUp);
    void playModelState(std::string_view state);
    void switchOffModelAnimation();
    void setBackdropPicture(bool on);
    void showLoop();
    void hideLoop();
    void stopLoop();
    void showSwitchPicture(int index);
    engine::Tween zoom(engine::GameObject& object, studio::Shot shot, float seconds);
    void hideFillBar();
};
