#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/Framing.h"

namespace engine {
class Tween;
}

// The studio scene's controller: resets the round when the studio opens, moves the player between
// the dress and make-up halves of the category bar, frames the model for each category and shows
// the item strip of the selected one. One lives in each studio scene; other components reach it
// through `instance`.
class DressUpTovel final : public engine::Behaviour<DressUpTovel> {
public:
    static constexpr std::string_view kTypeName = "DressUpTovel";

    // Scene start.
    static inline DressUpTovel* instance = nullptr;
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

    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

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

    // Owned by the pieces that come later; each does the least the studio needs meanwhile.
    void CloseGridBtn();
    void DescriptionOpen();
    void CallAdAfterFive();
    void TimeMechanismOfOpponent();
    void TimerStart();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void resetRound();
    void assignPlayerId();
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
