// The studio's event description: the player's id, opening and closing the description panel,
// the simple description popup and leaving the round.
#include "studio/DressUpTovel.h"

#include <string>

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "services/AssignAdIds_CB.h"

using scene_objects::setShown;

namespace {
constexpr float kFreeCardSeconds = 3.f;
constexpr float kSimpleCardScale = 0.8353255f;
constexpr float kSimpleCardSeconds = 0.6f;
} // namespace

void DressUpTovel::assignPlayerId() {
    DesrcriptionTrue = true;
    auto& prefs = engine().prefs();
    if (!prefs.hasKey("MyId")) prefs.setString("MyId", MyId_Array[engine().random().range(0, 8)]);
    if (MyId) MyId->text = prefs.getString("MyId");
}

void DressUpTovel::DescriptionOpen() {
    setShown(DescriptionPanel, true);
    auto& record = GameManager::instance();
    if (record.FreeMode) {
        // Only the card that greets the round closes by itself; a reopened one waits for the player.
        if (gameplaycount == 0) {
            engine().scheduler().invoke(*this, "DescriptionCross", kFreeCardSeconds);
            gameplaycount = 1;
        }
        return;
    }
    // One search and one start of the clocks per round, however often the panel opens.
    if (!DesrcriptionTrue) return;
    iconchangcounter = 0;
    record.DescriptionBool = true;
    TimeStart = true;
    DesrcriptionTrue = false;
}

void DressUpTovel::DescriptionCross() {
    if (auto* submit = submitBtn.get()) engine().tweens().scale(*submit, 1, 0.5f).owner(*this);
    setShown(DescriptionPanel, false);
    if (CloseSound) CloseSound->play();
    engine().scheduler().invoke(*this, "ShowSceneTransitions", 0.05f);
}

void DressUpTovel::SimpleDescriptionOpen() {
    auto* popup = SimpleDescription.get();
    if (!popup) return;
    popup->setActive(true);
    if (popup->childCount() > 0)
        engine().tweens().scale(*popup->child(0), kSimpleCardScale, kSimpleCardSeconds).ease(engine::Ease::OutBack).owner(*this);
}

void DressUpTovel::SimpleDescriptionCross() {
    auto* popup = SimpleDescription.get();
    if (!popup || popup->childCount() == 0) return;
    engine().tweens().scale(*popup->child(0), 0, kSimpleCardSeconds).ease(engine::Ease::OutBack).owner(*this).onComplete([this] {
        setShown(SimpleDescription, false);
        if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
    });
}

void DressUpTovel::ActivateNewCompititionPanle() {
    setShown(NewCompititionPanle, true);
    setShown(DescriptionPanel, false);
}

void DressUpTovel::LeaveItFunctionality() {
    SoundsPlay();
    engine().scheduler().invoke(*this, "loadEventselection", 0.2f);
}

void DressUpTovel::loadEventselection() { engine().scenes().load(scene_names::EventSelection); }
