/*
 * Unlocks events from stored integers, slides the list into place and pages it with two arrows.
 * start() sets the paging counters first, because showArrows() reads them at its end, then opens
 * the events and starts the slide that finally makes the list draggable. The counters live in
 * GameManager rather than here, and page() and showArrows() test them against the same limit, so a
 * hidden arrow and a refused click agree. Scene changes go through the engine's scene loader.
 */
#include "menus/SelectionSceneTovel.h"

#include <utility>

#include "core/ClickSound.h"
#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/TwoDigits.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "menus/PopupHandler_CB.h"
#include "menus/ScrollView.h"
#include "services/AdFacade.h"

namespace {
constexpr engine::Vec3 kContentRest{3.5022f, -1690.276f, 0};
// Three pages: the counters allow two steps either way from wherever the player stands.
constexpr int kLastStep = 2;
constexpr float kPageStep = 550.f;
constexpr float kPageSeconds = 0.1f;
} // namespace

// EventSelection takes a number and EventName a string; the other handlers take no argument. A
// method whose parameters change must still fit what its caller passes.
engine::HandlerTable SelectionSceneTovel::handlerTable() {
    using engine::handler;
    using S = SelectionSceneTovel;
    return {
        handler("EventSelection", &S::EventSelection), handler("EventName", &S::EventName),
        handler("LeftClick", &S::LeftClick),           handler("RightClick", &S::RightClick),
        handler("Home", &S::Home),                     handler("MultiSelection", &S::MultiSelection),
        handler("CrossFull", &S::CrossFull),           handler("Crosshalf", &S::Crosshalf),
        handler("CrossRate", &S::CrossRate),           handler("YesRateApp", &S::YesRateApp),
        handler("UnlockItemsPurchased", &S::UnlockItemsPurchased),
    };
}

void SelectionSceneTovel::start() {
    auto& record = GameManager::instance();
    // Places the player on the first page. The left counter at 3 is already past the limit of 2,
    // so going left is refused, while the right one at 1 leaves two steps: right/left run 1/3,
    // 2/2, 3/1.
    record.RightCounter = 1;
    record.LeftCounter = 3;
    if (freeModeList) {
        openEvents(FreeModeEvents_Array, FreeModeEvents_ButtonArray, FreeMode_LevelsName);
        slideIn();
        auto& prefs = engine().prefs();
        // A one-time request: the flag is cleared as soon as it is seen, even if no panel is set,
        // so the next visit does not show the panel again.
        if (prefs.getInt("PopUpTrue") == 1) {
            if (congoUnlockPanel) congoUnlockPanel->setActive(true);
            prefs.setInt("PopUpTrue", 0);
        }
    } else {
        slideIn();
        openEvents(ChallengeModeEvents_Array, ChallengeModeEvents_ButtonArray, Challenge_LevelsName);
    }
    // PopOnHandler is set by EventSelection(), so the prompt on this object is switched on or off
    // according to a choice made before this start.
    if (auto* prompt = gameObject().getComponent<PopupHandler_CB>()) prompt->setEnabled(record.PopOnHandler);
    showArrows();
}

// Read afresh each frame, so a change to the stored coins shows without anyone having to notify
// this component.
void SelectionSceneTovel::update() {
    if (CoinsAre) CoinsAre->text = twoDigits(engine().prefs().getInt("TotalCoins"));
}

// Only a key of exactly 1 opens an event; any other value leaves it as the scene set it.
void SelectionSceneTovel::openEvents(const std::vector<engine::Ref<engine::GameObject>>& overlays,
                                     const std::vector<engine::Ref<engine::Button>>& buttons,
                                     const std::vector<std::string>& keys) {
    // The shorter of overlays and keys sets the range: with five overlays and three keys, only the
    // first three events are looked at. Buttons may be fewer still, so they are checked
    // separately.
    for (std::size_t j = 0; j < overlays.size() && j < keys.size(); ++j) {
        if (engine().prefs().getInt(keys[j]) != 1) continue;
        if (j < buttons.size() && buttons[j]) buttons[j]->interactable = true;
        if (overlays[j]) overlays[j]->setActive(false);
    }
}

// The list cannot be dragged until it has arrived.
void SelectionSceneTovel::slideIn() {
    if (!Content) return;
    // The scroll view takes the content's height as its lower drag limit when it is enabled.
    // Enabling it only on arrival makes that limit the resting height and not some point along the
    // slide. Content is tested again because a second passes before the callback runs.
    engine().tweens().moveLocal(*Content, kContentRest, 1.f).ease(engine::Ease::Linear).owner(*this).onComplete([this] {
        if (auto* parent = Content ? Content->parent() : nullptr)
            if (auto* scroll = parent->getComponent<ScrollView>()) scroll->setEnabled(true);
    });
}

void SelectionSceneTovel::EventSelection(int) {
    clickSound();
    GameManager::instance().PopOnHandler = true;
}

void SelectionSceneTovel::EventName(std::string sceneName) {
    // Recorded before the load is requested, so the name is already in GameManager when the new
    // scene comes up.
    GameManager::instance().ScenetoLoad = sceneName;
    engine().scenes().load(sceneName);
}

void SelectionSceneTovel::RightClick() {
    auto& record = GameManager::instance();
    // The argument order carries the direction: the first counter is the one tested and raised,
    // the second is lowered. A negative step moves the strip left to bring in the page on the
    // right.
    page(record.RightCounter, record.LeftCounter, -kPageStep);
}

void SelectionSceneTovel::LeftClick() {
    auto& record = GameManager::instance();
    page(record.LeftCounter, record.RightCounter, kPageStep);
}

// The event strip "Content1" and the backdrop "Content2" slide opposite ways, from wherever they
// are at the moment of the click.
void SelectionSceneTovel::page(int& counter, int& otherCounter, float strip1Step) {
    clickSound();
    // Refused at the end of the range, after the click has sounded. From 2/2 a step right gives
    // 3/1, and a further one stops here because 3 exceeds 2; raising one counter while lowering
    // the other is what opens the way back.
    if (counter > kLastStep) return;
    ++counter;
    if (otherCounter > 0) --otherCounter;
    auto& tweens = engine().tweens();
    if (auto* strip = engine().find("Content1"))
        tweens.moveLocalX(*strip, strip->localPosition.x + strip1Step, kPageSeconds).owner(*this);
    if (auto* backdrop = engine().find("Content2"))
        tweens.moveLocalX(*backdrop, backdrop->localPosition.x - strip1Step, kPageSeconds).owner(*this);
    showArrows();
}

// An arrow shows only while there is a page its way.
void SelectionSceneTovel::showArrows() {
    const auto& record = GameManager::instance();
    // At 1/3 the left arrow is hidden and the right one shown; at 2/2 both show.
    for (auto [name, counter] : {std::pair{"LeftBtn", record.LeftCounter}, std::pair{"RightBtn", record.RightCounter}})
        if (auto* arrow = engine().find(name)) arrow->setActive(counter <= kLastStep);
}

void SelectionSceneTovel::Home() {
    clickSound();
    engine().scenes().load(scene_names::Hub);
}

void SelectionSceneTovel::MultiSelection() {
    clickSound();
    engine().scenes().load(scene_names::ChallengeList);
}

void SelectionSceneTovel::CrossFull() { closePopUp(0); }
void SelectionSceneTovel::Crosshalf() { closePopUp(1); }
void SelectionSceneTovel::CrossRate() { closePopUp(2); }

void SelectionSceneTovel::closePopUp(std::size_t index) {
    clickSound();
    // The index is the pop-up's position in PopUps, so reordering that list changes which button
    // closes what. A short list or an unset entry leaves only the click sound.
    if (index < PopUps.size() && PopUps[index]) PopUps[index]->setActive(false);
}

void SelectionSceneTovel::YesRateApp() {
    clickSound();
    ad_facade::openStorePage(engine());
}

void SelectionSceneTovel::UnlockItemsPurchased() {
    for (std::size_t j = 0; j < Lockimages.size(); ++j) {
        // The overlay's object name doubles as its stored key, so renaming the object in the scene
        // breaks its unlock. Entries with other values are skipped rather than locked again, which
        // makes repeated calls harmless.
        if (!Lockimages[j] || engine().prefs().getInt(Lockimages[j]->name()) != 1) continue;
        if (j < lockedbtn.size() && lockedbtn[j]) lockedbtn[j]->interactable = true;
        Lockimages[j]->setActive(false);
    }
}

void SelectionSceneTovel::clickSound() { playClickSound(engine(), SoundsArray); }
