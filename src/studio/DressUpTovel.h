#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSession.h"
#include "core/StudioAdPacing.h"
#include "core/StudioMode.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "services/StudioAdRhythm.h"
#include "studio/Framing.h"
#include "studio/StudioPart.h"

namespace engine {
class Sequence;
class Tween;
class BoxCollider2D;
}
class Painting;
class Wardrobe;
namespace studio {
struct HalfStep;
}

// The studio scene's controller: resets the round when the studio opens, moves the player between
// the dress and make-up halves of the category bar, frames the model for each category and shows
// the item strip of the selected one. One lives in each studio scene; other components reach it
// through `instance`.
class DressUpTovel final : public engine::Behaviour<DressUpTovel>,
                           public engine::Published<DressUpTovel>,
                           public StudioAdPacing {
public:
    static constexpr std::string_view kTypeName = "DressUpTovel";

    DressUpTovel();
    ~DressUpTovel() override;
    Wardrobe& wardrobe() const { return *wardrobe_; }
    Painting& painting() const { return *painting_; }
    // The studio this controller drives, as its scene's builder stated it.
    StudioMode mode() const { return gameObject().getComponent<StudioModeTag>()->mode; }

    // Scene start.
    using engine::Published<DressUpTovel>::instance;
    // Sparkle around the model: 0 no dress yet, 1 dressed and sparkling, 2 sparkling in the full
    // figure, 3 stopped while the make-up half is shown.
    static int& ForLoop() { return GameSession::current().studio.ForLoop; }
    bool DressGridCheck = true;

    engine::Ref<engine::Text> loadingAdText;
    engine::Ref<engine::GameObject> loadIngTextBg;
    // The interstitial rhythm. The controller's fields `StaticAdCounter`, `StaticAdConterSubGrids`
    // and `FortySecondBool` are its counters and quiet flag, read and set there.
    engine::Ref<StudioAdRhythm> adRhythm;
    bool TimeStart = false; // the round clocks start when the controls first show

    // Category selection.
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray; // click sounds
    std::vector<engine::Ref<engine::GameObject>> AllSubScrollers; // item strip per category
    std::vector<engine::Ref<engine::GameObject>> MainGridGlows;   // bar button per category
    engine::Sprite SelectedMainGridBtns;
    engine::Sprite UnSelectedMainGridBtns;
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

    engine::Ref<engine::GameObject> ChestPanle; // the reward chest, in every studio
    std::string Tag;                            // the rank after the last advance, in either mode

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

    // Presses of the category bar and item choices feed the interstitial rhythm.
    void CallAdAfterFive();
    void CallAdAfterThreeForSubGrids();

    // A random one of the first five task sounds, for every part's good moments.
    void TaskPlay();
    std::vector<engine::Ref<engine::AudioSource>> TaskArray;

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
    // The backdrop's framing, then the model's, starting in the frame the backdrop lands; `between`
    // runs as it lands. The returned sequence ends as the model lands.
    engine::Sequence zoomInTurn(studio::Shot backdrop, float backdropSeconds, studio::Shot model, float modelSeconds,
                                std::function<void()> between = {});
    void hideFillBar();

private:
    static engine::HandlerTable ownHandlers();
    static engine::FieldTable ownFields();
    void resetRound();
    void endLockedPreview();
    void markSelected(int num);
    engine::Tween frameBackdrop(studio::Shot shot);
    void frameModel(studio::Shot shot);
    void goToHalf(const studio::HalfStep& step);
    void stopLoop();
    void showSwitchPicture(int index);

    std::vector<std::unique_ptr<StudioPart>> parts_;
    engine::HandlerTable handlers_ = ownHandlers();
    engine::FieldTable fields_ = ownFields();
    Wardrobe* wardrobe_; // the first of the parts
    Painting* painting_;
    bool makeUpFirst_ = false; // the player chose make-up first; the controls open on that half
};

// Part P of the studio that is open, or null.
template <class P>
P* studioPart() {
    return DressUpTovel::instance ? DressUpTovel::instance->part<P>() : nullptr;
}
