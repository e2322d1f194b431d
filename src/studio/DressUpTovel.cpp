/*
 * Runs the styling screen: a category button opens its strip of items and frames the model for it,
 * and the half buttons move between the dress half and the make-up half. Items, painting and
 * photos are left to parts that the constructor attaches and that get their start, update and
 * round start from here. Nearly all navigation ends in MainSelectionButton, which hands the
 * category to SetCharcterPostion for the zoom. Makeupcheck and DressGridCheck hold the current
 * half, SwitchCount the next step of the toggle and ForLoop whether the sparkle may show. A model
 * close-up reads Makeupcheck when it starts, so the order of setting the half and selecting a
 * category matters.
 */
#include "studio/DressUpTovel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/Shown.h"
#include "core/TwoDigits.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "services/AssignAdIds_CB.h"
#include "studio/Checker.h"
#include "studio/HalfSteps.h"
#include "studio/StudioPhotos.h"
#include "studio/painting/Painting.h"
#include "studio/wardrobe/Slots.h"
#include "studio/wardrobe/Wardrobe.h"

using engine::Ref;
using engine::GameObject;
using studio::Framing;

using scene_objects::setShown;

namespace {

// A framing move takes half a second; the switch to a half pulls the backdrop in faster, so the
// model's own zoom can follow it.
constexpr float kFramingSeconds = 0.5f;
constexpr float kSwitchBackdropSeconds = 0.2f;

// A null button, or a tab without an Image or a child Graphic, is passed over, so one incomplete
// tab does not stop the others from being repainted.
void paintTab(const Ref<GameObject>& button, const engine::Sprite& picture, engine::Color mark) {
    auto* tab = button.get();
    if (!tab) return;
    if (auto* image = tab->getComponent<engine::Image>()) image->sprite = picture;
    if (tab->childCount() > 0)
        if (auto* first = tab->child(0)->getComponent<engine::Graphic>()) first->color = mark;
}

// One of the interstitial rhythm's counters under the controller's name: it reads and sets the
// rhythm's own; a studio without a rhythm counts nothing.
template <class M>
engine::Field rhythmField(std::string name, M StudioAdRhythm::*member) {
    // The rhythm is looked up from the controller on each access, so the field keeps no pointer
    // that could outlive it.
    auto rhythmOf = [](const void* self) { return static_cast<const DressUpTovel*>(self)->adRhythm.get(); };
    return {std::move(name),
            [rhythmOf, member](const void* self) {
                auto* rhythm = rhythmOf(self);
                // Without a rhythm the counter reads as its type's zero value; a write in the same
                // case returns false and leaves the text unparsed.
                return engine::FieldCodec<M>::write(rhythm ? rhythm->*member : M{});
            },
            [rhythmOf, member](void* self, std::string_view text) {
                auto* rhythm = rhythmOf(self);
                return rhythm && engine::FieldCodec<M>::read(text, rhythm->*member);
            }};
}

} // namespace

// The plain pointers are taken before the moves, which leave the local owners empty; parts_ owns
// the objects from then on. The order of the attach calls is also the order in which the parts
// start, update and begin a round: wardrobe, painting, photos.
DressUpTovel::DressUpTovel() {
    auto wardrobe = std::make_unique<Wardrobe>(*this);
    auto painting = std::make_unique<Painting>(*this);
    wardrobe_ = wardrobe.get();
    painting_ = painting.get();
    attach(std::move(wardrobe));
    attach(std::move(painting));
    attach(std::make_unique<StudioPhotos>(*this));
}

// Defaulted here, where the parts' headers are included, because deleting an object through a
// unique_ptr needs its complete type.
DressUpTovel::~DressUpTovel() = default;

void DressUpTovel::onEnable() {
    // At 0 a wide framing leaves the sparkle alone; at 1 or 2 it shows it and settles on 2.
    // SwitchMaingrid sets 3 on the way into make-up, which blocks the sparkle again, and turns 3
    // into 1 once the zoom back to the dress half has run.
    ForLoop() = 0;
    auto& record = GameManager::instance();
    record.isLockedClicked = false;
    wardrobe::forgetNumbers(record);
}

void DressUpTovel::start() {
    ForLoop() = 0;
    engine::Published<DressUpTovel>::publish();
    StudioAdPacing::publish();
    if (auto* coins = ItemsUnlockPanleOnCoins.get())
        if (auto* checker = coins->getComponent<Checker>()) checker->publishForStudio();

    resetRound();
    if (loadingAdText) loadingAdText->gameObject().setActive(false);
    setShown(loadIngTextBg, false);

    auto& record = GameManager::instance();
    record.SubmitIsTrue = false;
    record.PopOnHandler = true;
    record.Scoring = 0;
    // True when the hub's make-up button, which stores WhichGamePlay 0, led into a free studio. It
    // must be read before the next line clears OrderChosen; that clearing keeps an old choice from
    // steering a later studio that was not opened by the hub.
    makeUpFirst_ = record.OrderChosen && isFree(mode()) && record.WhichGamePlay == 0;
    record.OrderChosen = false;

    TimeStart = false;
    // The ad counters start over, with no interstitial in the first 30 s of styling.
    if (auto* rhythm = adRhythm.get()) {
        rhythm->loadingAdText = loadingAdText;
        rhythm->loadIngTextBg = loadIngTextBg;
        rhythm->Begin();
    }

    // The parts start after the flags and the cross-scene record are reset, so what they read
    // there belongs to the new round.
    for (auto& part : parts_) part->start();
    if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
}

void DressUpTovel::update() {
    for (auto& part : parts_) part->update();
    // Read from the preferences each frame, so a change in the coins shows without anyone having
    // to notify this class.
    if (CoinsAre) CoinsAre->text = twoDigits(engine().prefs().getInt("TotalCoins"));
}

void DressUpTovel::holdOffAds() {
    if (auto* rhythm = adRhythm.get()) rhythm->RewardGranted();
}

void DressUpTovel::MainSelectionButton(int num) {
    // The scene offers no button or strip for this number, so there is nothing to select.
    if (num < 0 || num >= static_cast<int>(MainGridGlows.size()) || num >= static_cast<int>(AllSubScrollers.size()))
        return;
    // Ends the preview while SelectedState still names the old category; the new number is stored
    // further down.
    endLockedPreview();
    SoundsPlay();
    FalseOtherMainScroller();
    GameManager::instance().SelectedState = num;
    HideTools();
    markSelected(num);
    ActivateAllRaycast();

    if (auto* strips = Scroller.get()) {
        if (auto* entrance = strips->getComponent<engine::Animator>()) entrance->restart();
        strips->setActive(true);
    }
    // FalseOtherMainScroller has hidden all the strips by now, so this leaves just the selected
    // one open. Shown earlier, it would be hidden again.
    setShown(AllSubScrollers[num], true);
    if (auto* submit = submitBtn.get()) engine().tweens().scale(*submit, 1, 0.5f).owner(*this);
    setShown(ItemsUnlockPanleOnCoins, false);
    setShown(ItemsUnlockPanleOnVedioBtn, false);

    SetCharcterPostion(num);
    CallAdAfterFive();
    // HideTools returns early in the competition without reaching the fill bar, so it is hidden
    // here for both modes.
    hideFillBar();
}

// The wide, feet, hands and bag framings move the backdrop and bring the model back to its full
// figure; face, hair and upper body move the model inside the current half's backdrop. Unchanged
// starts no zoom, but the model's animator is switched off even then.
void DressUpTovel::SetCharcterPostion(int num) {
    switchOffModelAnimation();
    switch (studio::framingFor(num)) {
    case Framing::Wide:
        if (ForLoop() == 1 || ForLoop() == 2) {
            ForLoop() = 2;
            showLoop();
        }
        // The picture goes off only when the zoom has finished, so it does not vanish halfway
        // through; the feet framing needs it and turns it on before its own zoom.
        frameBackdrop(studio::kWideBackdrop).onComplete([this] { setBackdropPicture(false); });
        break;
    case Framing::Feet:
        hideLoop();
        setBackdropPicture(true);
        frameBackdrop(studio::kFeetBackdrop);
        break;
    case Framing::Hands:
        hideLoop();
        frameBackdrop(studio::kHandsBackdrop);
        break;
    case Framing::Bag:
        hideLoop();
        frameBackdrop(studio::kBagBackdrop);
        break;
    case Framing::Face:
        frameModel(studio::kFaceCloseUp);
        break;
    case Framing::HairOnce:
        // Hair zooms in once from the whole figure; a face close-up already shows it.
        if (auto& record = GameManager::instance(); !record.isAfterHairs) {
            frameModel(studio::kUpperBody);
            // Until frameBackdrop or SwitchMaingrid clears this, choosing hair again moves
            // nothing: after hair, face, hair the view stays on the face.
            record.isAfterHairs = true;
        }
        break;
    case Framing::UpperBody:
        frameModel(studio::kUpperBody);
        break;
    case Framing::Unchanged:
        break;
    }
}

// Close-ups of the backdrop look at the whole figure, so a zoomed model comes back to it first;
// the hair may then zoom in again.
engine::Tween DressUpTovel::frameBackdrop(studio::Shot shot) {
    GameManager::instance().isAfterHairs = false;
    zoom(*character, studio::kFullFigure, kFramingSeconds);
    // What comes back is the backdrop's scale tween, so a completion step added by the caller
    // waits for the backdrop and not for the model.
    return zoom(*Bg3, shot, kFramingSeconds);
}

// The model's close-ups are taken inside the current half's backdrop, wherever a close-up of an
// accessory left it.
void DressUpTovel::frameModel(studio::Shot shot) {
    zoom(*Bg3, Makeupcheck ? studio::kMakeUpBackdrop : studio::kWideBackdrop, kFramingSeconds);
    zoom(*character, shot, kFramingSeconds);
}

// A two-step toggle. From 0 the first press makes SwitchCount 1 and opens make-up at category 9;
// the next makes it 2, opens the dress half at category 0 and sets the count back to 0. The other
// ways into a half go through goToHalf, which can set the count so that the next press still leads
// to the opposite half.
void DressUpTovel::SwitchMaingrid() {
    ++SwitchCount;
    switchOffModelAnimation();
    if (SwitchCount == 1) {
        ForLoop() = 3;
        hideLoop();
        stopLoop();
        SoundsPlay();
        showHalf(true);
        showSwitchPicture(0);
        setBackdropPicture(false);
        GameManager::instance().isAfterHairs = false;
        zoomInTurn(studio::kMakeUpBackdrop, kSwitchBackdropSeconds, studio::kFaceCloseUp, kFramingSeconds);
        // The half is set first: the face framing takes its backdrop from it.
        Makeupcheck = true;
        DressGridCheck = false;
        MainSelectionButton(9);
    } else if (SwitchCount == 2) {
        SoundsPlay();
        showHalf(false);
        showSwitchPicture(1);
        // This step is added after the model's scale, so it runs about 0.7 s in: 0.2 s for the
        // backdrop and 0.5 s for the model. The selection of category 0 below happens at once,
        // while ForLoop is still 3, so it cannot bring the sparkle out early. If ForLoop has
        // changed in the meantime, nothing is shown.
        zoomInTurn(studio::kMakeUpBackdrop, kSwitchBackdropSeconds, studio::kFullFigure, kFramingSeconds).call([this] {
            if (ForLoop() == 3) {
                ForLoop() = 1;
                showLoop();
            }
        });
        MainSelectionButton(0);
        Makeupcheck = false;
        DressGridCheck = true;
        SwitchCount = 0;
    }
    ActivateAllRaycast();
    setShown(MainGrid, true);
}

void DressUpTovel::SwitchMaingridPainting() {
    hideFillBar();
    const int order = GameManager::instance().WhichGamePlay;
    // The hub stores 0 for make-up first and 1 for dress first, and the number indexes the step
    // table directly; any other value changes no half.
    if (order == 0 || order == 1) goToHalf(studio::kFirstHalf[order]);
}

void DressUpTovel::NextBtnInPaintingFunc() {
    const int order = GameManager::instance().WhichGamePlay;
    if (order == 0 || order == 1) goToHalf(studio::kSecondHalf[order]);
    // Called outside the check because a step without a category never reaches
    // MainSelectionButton, which would otherwise clear the tools.
    HideTools();
}

void DressUpTovel::DressItemBtnClicked() { goToHalf(studio::kDressItemStep); }

void DressUpTovel::MakeUpItemBtnClicked() { goToHalf(studio::kMakeUpItemStep); }

void DressUpTovel::AccessoriesBtnClicked() { goToHalf(studio::kAccessoriesStep); }

// Carries out one step from the table. MakeUpOver only adds the make-up items on top: the dress
// items are not hidden and the flags for the current half stay as they were.
void DressUpTovel::goToHalf(const studio::HalfStep& step) {
    SoundsPlay();
    if (step.half == studio::Half::MakeUpOver) setShown(MakeUpItems, true);
    else showHalf(step.half == studio::Half::MakeUp);
    // Selecting a category switches the model's animator off. A step that selects first can
    // therefore play its model state afterwards and keep it running, while a step that selects
    // last has its state switched off again by the framing.
    if (step.categoryFirst) MainSelectionButton(step.category);
    if (!step.modelState.empty()) playModelState(step.modelState);
    if (step.half != studio::Half::MakeUpOver) {
        Makeupcheck = step.half == studio::Half::MakeUp;
        DressGridCheck = !Makeupcheck;
    }
    // Selecting a category hides the fill bar too.
    if (!step.categoryFirst) {
        if (step.category >= 0) MainSelectionButton(step.category);
        else hideFillBar();
    }
    // A negative count leaves the toggle alone. Otherwise 1 makes the next SwitchMaingrid press go
    // to the dress half and 0 makes it go to make-up.
    if (step.switchCount >= 0) SwitchCount = step.switchCount;
}

void DressUpTovel::BackBtnClicked() {
    SoundsPlay();
    // A quick Back must not let the preview's pending steps bring the final look back over styling.
    for (auto* pending : {"CameraZoomingOfchar", "ShowSamiGrid"}) engine().scheduler().cancel(*this, pending);
    setShown(SemiFinalGrid, false);
    for (auto* control : {&MainGrid, &Scroller, &CoinsPanel, &Homebtn}) setShown(*control, true);
    setBackdropPicture(true);
    if (DressGridCheck) {
        MainSelectionButton(0);
        // The function passed in runs when the backdrop's half second is over, just before the
        // model starts to scale, so the animator is off by the time the tween needs the model.
        zoomInTurn(studio::kWideBackdrop, kFramingSeconds, studio::kFinalLookFigure, kFramingSeconds,
                   [this] { switchOffModelAnimation(); });
    } else {
        switchOffModelAnimation();
        zoomInTurn(studio::kMakeUpBackdrop, kFramingSeconds, studio::kFinalLookFace, kFramingSeconds);
        MainSelectionButton(9);
    }
    setShown(SemiFinalGrid, false);
    if (SelectionMusic) SelectionMusic->stop();
    if (GameMusic) GameMusic->play();
}

void DressUpTovel::ShowSceneTransitions() {
    hideLoop();
    setShown(character, true);
    // Scheduled by name, so the text has to stay the same as the entry in ownHandlers.
    engine().scheduler().invoke(*this, "ShowUI", 0.05f);
}

void DressUpTovel::ShowUI() {
    for (auto* control : {&CoinsPanel, &Homebtn, &MainGrid}) setShown(*control, true);
    // The exchange uses the make-up-first choice up: the first call opens the make-up half, and
    // later calls select the opening category of whichever half is current.
    if (std::exchange(makeUpFirst_, false)) goToHalf(studio::kFirstHalf[0]);
    else MainSelectionButton(Makeupcheck ? 9 : 0);
    if (mode() == StudioMode::Competition && TimeStart) {
        // Both clocks start in the same frame, so neither side gets a head start.
        for (auto& part : parts_) part->roundBegins();
        // Cleared once the parts have begun, so showing the controls again does not restart the
        // round.
        TimeStart = false;
    }
}

void DressUpTovel::AnimateScreen() {
    for (auto* control : {&Homebtn, &CoinsPanel, &MainGrid, &Scroller}) {
        auto* object = control->get();
        if (!object) continue;
        object->setActive(true);
        if (auto* entrance = object->getComponent<engine::Animator>()) entrance->restart();
    }
}

void DressUpTovel::AnimateBackScreen() { hideStylingControls(); }

void DressUpTovel::HideTools() {
    // The competition keeps its tools; only free mode clears them away.
    if (mode() == StudioMode::Competition) return;
    auto& p = painting();
    for (auto* tool : {&p.LipstickTool, &p.BlushTool, &p.EyelashesTool, &p.EyeBrowTool, &p.EyeShadTool, &p.eyeLinerTool})
        setShown(*tool, false);
    hideFillBar();
    setShown(p.DrwingObj, false);
}

void DressUpTovel::FalseOtherMainScroller() {
    for (auto& strip : AllSubScrollers) setShown(strip, false);
}

void DressUpTovel::SoundsPlay() {
    // Only the first four sounds take part. With an empty list the next line returns before the
    // upper bound could become -1.
    int count = std::min(static_cast<int>(SoundsArray.size()), 4);
    if (count == 0) return;
    if (auto* click = SoundsArray[engine().random().range(0, count - 1)].get()) click->play();
}

// Makes the pictures of the make-up item buttons accept touches again. It runs with each category
// selection, so a button that was blocked earlier does not stay dead.
void DressUpTovel::ActivateAllRaycast() {
    auto& p = painting();
    for (auto* buttons : {&p.eyeLinersBtn, &p.eyeShadsBtn, &p.eyelayshesBtn, &p.eyeBrowBtn, &p.blushBtn})
        for (auto& button : *buttons)
            if (auto* object = button.get())
                if (auto* image = object->getComponent<engine::Image>()) image->raycastTarget = true;
}

void DressUpTovel::TaskPlay() {
    int count = std::min(static_cast<int>(TaskArray.size()), 5);
    if (count == 0) return;
    if (auto* task = TaskArray[engine().random().range(0, count - 1)].get()) task->play();
}

void DressUpTovel::CallAdAfterFive() {
    if (auto* rhythm = adRhythm.get()) rhythm->CallAdAfterFive();
}

void DressUpTovel::CallAdAfterThreeForSubGrids() {
    if (auto* rhythm = adRhythm.get()) rhythm->CallAdAfterThreeForSubGrids();
}

void DressUpTovel::resetRound() {
    DressGridCheck = true;
    GameManager::instance().isLockedClicked = false;
}

// A locked item left on preview with its unlock offer open is put back by the next selection.
// The first selection after the hub is exempt: the hub's flag lives in the cross-scene record,
// since the hub itself is gone by the time the studio reads it.
void DressUpTovel::endLockedPreview() {
    auto& record = GameManager::instance();
    if (!record.isfirstTime && record.isLockedClicked) {
        record.isLockedClicked = false;
        wardrobe().CloseGridBtn();
    }
    // Cleared whether or not a preview was closed, so the exemption covers a single selection.
    // With both flags set, the first selection leaves the locked item alone and the second one
    // closes it.
    record.isfirstTime = false;
}

// Repaints all the tabs before marking one, so the previous selection need not be remembered. The
// number must already be in range, which MainSelectionButton checks.
void DressUpTovel::markSelected(int num) {
    for (auto& button : MainGridGlows) paintTab(button, UnSelectedMainGridBtns, engine::Color::black());
    paintTab(MainGridGlows[num], SelectedMainGridBtns, engine::Color::white());
}

void DressUpTovel::showHalf(bool makeUp) {
    setShown(MakeUpItems, makeUp);
    setShown(DressItem, !makeUp);
}

void DressUpTovel::playModelState(std::string_view state) {
    if (auto* animator = character->getComponent<engine::Animator>()) {
        // The framings leave the animator switched off, so it has to be enabled before a state can
        // play; it then holds the model until switchOffModelAnimation is called.
        animator->setEnabled(true);
        animator->play(state);
    }
}

// Tweens move the model only while its zoom states are not holding their pose.
void DressUpTovel::switchOffModelAnimation() {
    if (auto* animator = character->getComponent<engine::Animator>()) animator->setEnabled(false);
}

void DressUpTovel::setBackdropPicture(bool on) {
    if (auto* picture = Bg3->getComponent<engine::Image>()) picture->setEnabled(on);
}

void DressUpTovel::showLoop() {
    setShown(loop, true);
    if (auto* sparkle = loop ? loop->getComponent<engine::ParticleSystem>() : nullptr) sparkle->play();
}

void DressUpTovel::hideLoop() { setShown(loop, false); }

void DressUpTovel::stopLoop() {
    if (auto* sparkle = loop ? loop->getComponent<engine::ParticleSystem>() : nullptr) sparkle->stop();
}

void DressUpTovel::showSwitchPicture(int index) {
    auto* button = switchObj.get();
    const auto& picture = switching[index];
    if (!button || !picture) return;
    if (auto* image = button->getComponent<engine::Image>()) image->sprite = picture;
    // The button takes the picture's own size, so two switch pictures of different proportions are
    // not stretched into the same box.
    button->size = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

engine::Tween DressUpTovel::zoom(GameObject& object, studio::Shot shot, float seconds) {
    auto& tweens = engine().tweens();
    tweens.moveLocal(object, shot.position, seconds).owner(*this);
    // Move and scale last equally long, so the scale tween alone is enough to tell the caller when
    // the zoom ends.
    return tweens.scale(object, shot.scale, seconds).owner(*this);
}

engine::Sequence DressUpTovel::zoomInTurn(studio::Shot backdrop, float backdropSeconds, studio::Shot model,
                                          float modelSeconds, std::function<void()> between) {
    // The backdrop starts at once, so a framing chosen in the same frame still takes it over;
    // position and scale are separate tweens, so the model's each wait out the backdrop's time.
    zoom(*Bg3, backdrop, backdropSeconds);
    auto& tweens = engine().tweens();
    tweens.sequence()
        .interval(backdropSeconds)
        .then(tweens.moveLocal(*character, model.position, modelSeconds))
        .owner(*this);
    // The function passed in sits between the wait and the model's scale, while steps the caller
    // adds to the returned sequence come after the scale. With 0.5 s for each zoom, the first runs
    // at 0.5 s and the others at 1 s.
    auto scales = tweens.sequence().interval(backdropSeconds).owner(*this);
    if (between) scales.call(std::move(between));
    return scales.then(tweens.scale(*character, model.scale, modelSeconds));
}

void DressUpTovel::hideFillBar() { setShown(FillBar, false); }

bool DressUpTovel::dressedToSubmit() const { return wardrobe::wears(*this, wardrobe::Judged::Dress); }

void DressUpTovel::hideStylingControls() {
    for (auto* control : {&MainGrid, &Scroller, &CoinsPanel, &Homebtn}) setShown(*control, false);
}

void DressUpTovel::attach(std::unique_ptr<StudioPart> part) {
    // The part adds its handlers and fields to the controller's tables first, because the pointer
    // is empty once it has been moved into parts_.
    part->publish(handlers_, fields_);
    parts_.push_back(std::move(part));
}

engine::HandlerTable DressUpTovel::ownHandlers() {
    using engine::handler;
    using D = DressUpTovel;
    // Only the controller's own entries; those of the parts come in through attach. Renaming a
    // method is harmless, but changing a text breaks whatever calls it by that name.
    return {
        handler("MainSelectionButton", &D::MainSelectionButton),
        handler("SetCharcterPostion", &D::SetCharcterPostion),
        handler("SwitchMaingrid", &D::SwitchMaingrid),
        handler("SwitchMaingridPainting", &D::SwitchMaingridPainting),
        handler("NextBtnInPaintingFunc", &D::NextBtnInPaintingFunc),
        handler("DressItemBtnClicked", &D::DressItemBtnClicked),
        handler("MakeUpItemBtnClicked", &D::MakeUpItemBtnClicked),
        handler("AccessoriesBtnClicked", &D::AccessoriesBtnClicked),
        handler("BackBtnClicked", &D::BackBtnClicked),
        handler("ShowSceneTransitions", &D::ShowSceneTransitions),
        handler("ShowUI", &D::ShowUI),
        handler("AnimateScreen", &D::AnimateScreen),
        handler("AnimateBackScreen", &D::AnimateBackScreen),
        handler("HideTools", &D::HideTools),
        handler("FalseOtherMainScroller", &D::FalseOtherMainScroller),
        handler("SoundsPlay", &D::SoundsPlay),
        handler("ActivateAllRaycast", &D::ActivateAllRaycast),
        handler("CallAdAfterFive", &D::CallAdAfterFive),
        handler("TaskPlay", &D::TaskPlay),
    };
}

engine::FieldTable DressUpTovel::ownFields() {
    using engine::field;
    using D = DressUpTovel;
    return {
        rhythmField("StaticAdCounter", &StudioAdRhythm::StaticAdCounter),
        rhythmField("StaticAdConterSubGrids", &StudioAdRhythm::StaticAdConterSubGrids),
        rhythmField("FortySecondBool", &StudioAdRhythm::FortySecondBool),
        field("ForLoop", &D::ForLoop), field("DressGridCheck", &D::DressGridCheck), field("TimeStart", &D::TimeStart),
        field("SwitchCount", &D::SwitchCount), field("Makeupcheck", &D::Makeupcheck),
        field("Tag", &D::Tag),
    };
}
