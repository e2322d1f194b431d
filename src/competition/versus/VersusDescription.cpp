// The studio's event description: the player's id, opening and closing the description panel,
// the simple description popup and leaving the round.
#include "competition/versus/VersusScreen.h"

#include <string>

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "services/AssignAdIds_CB.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;

namespace {
constexpr float kFreeCardSeconds = 3.f;
constexpr float kSimpleCardScale = 0.8353255f;
constexpr float kSimpleCardSeconds = 0.6f;
} // namespace

// In the competition the id comes first, because assignPlayerId also sets DesrcriptionTrue, which
// DescriptionOpen tests before it starts the clocks. Clearing gameplaycount lets the first
// free-mode card close by itself.
void VersusScreen::start() {
    gameplaycount = 0;
    if (studio_.mode() == StudioMode::Competition) assignPlayerId();
    DescriptionOpen();
}

void VersusScreen::assignPlayerId() {
    DesrcriptionTrue = true;
    auto& prefs = studio_.engine().prefs();
    // The id is drawn once, kept in the prefs and shown again in later rounds. The draw includes
    // both ends, 0 and 8, so MyId_Array needs at least nine entries.
    if (!prefs.hasKey("MyId")) prefs.setString("MyId", MyId_Array[studio_.engine().random().range(0, 8)]);
    if (MyId) MyId->text = prefs.getString("MyId");
}

void VersusScreen::DescriptionOpen() {
    setShown(DescriptionPanel, true);
    auto& record = GameManager::instance();
    if (isFree(studio_.mode())) {
        // Only the card that greets the round closes by itself; a reopened one waits for the player.
        if (gameplaycount == 0) {
            // Invoked by name, so the string has to match the one publish gives this handler; the
            // card closes 3 seconds after it opens.
            studio_.engine().scheduler().invoke(studio_, "DescriptionCross", kFreeCardSeconds);
            gameplaycount = 1;
        }
        // Free mode leaves here, so opening its card sets neither DescriptionBool nor TimeStart.
        return;
    }
    // One search and one start of the clocks per round, however often the panel opens.
    if (!DesrcriptionTrue) return;
    // IconChanging stops flipping once the counter reaches 8; left at that value, the next search
    // would skip the flips and go straight to its draw.
    iconchangcounter = 0;
    record.DescriptionBool = true;
    studio_.TimeStart = true;
    DesrcriptionTrue = false;
}

void VersusScreen::DescriptionCross() {
    if (auto* submit = studio_.submitBtn.get()) studio_.engine().tweens().scale(*submit, 1, 0.5f).owner(studio_);
    setShown(DescriptionPanel, false);
    if (CloseSound) CloseSound->play();
    // The transitions are due after 0.05 s, while the 0.5 s scaling of the submit button is still
    // running.
    studio_.engine().scheduler().invoke(studio_, "ShowSceneTransitions", 0.05f);
}

void VersusScreen::SimpleDescriptionOpen() {
    auto* popup = SimpleDescription.get();
    if (!popup) return;
    popup->setActive(true);
    // Only the target scale is given, so the card starts from the scale it has, which is 0 once
    // SimpleDescriptionCross has finished. OutBack carries it a little past 0.835 before it
    // settles there.
    if (auto* card = SimpleCard.get())
        studio_.engine().tweens().scale(*card, kSimpleCardScale, kSimpleCardSeconds)
            .ease(engine::Ease::OutBack)
            .owner(studio_);
}

void VersusScreen::SimpleDescriptionCross() {
    auto* card = SimpleCard.get();
    if (!SimpleDescription || !card) return;
    auto& tweens = studio_.engine().tweens();
    // The popup is hidden in onComplete, 0.6 s later, so that the card can be seen shrinking;
    // hiding it at once would take the card off the screen with it. The banner is asked for after
    // that, and only if the ads object exists.
    tweens.scale(*card, 0, kSimpleCardSeconds).ease(engine::Ease::OutBack).owner(studio_).onComplete([this] {
        setShown(SimpleDescription, false);
        if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
    });
}

void VersusScreen::ActivateNewCompititionPanle() {
    setShown(NewCompititionPanle, true);
    setShown(DescriptionPanel, false);
}

void VersusScreen::LeaveItFunctionality() {
    studio_.SoundsPlay();
    // The load waits 0.2 s after the sound call and is reached through its name, so a renamed
    // loadEventselection needs the same change here and in publish.
    studio_.engine().scheduler().invoke(studio_, "loadEventselection", 0.2f);
}

void VersusScreen::loadEventselection() { studio_.engine().scenes().load(scene_names::EventSelection); }

void VersusScreen::publish(engine::HandlerTable& handlers, engine::FieldTable& fields) {
    using studio_part::handler;
    using studio_part::field;
    using V = VersusScreen;
    V& v = *this;
    // Both tables are extended at their end, so entries put there before this call stay in place.
    handlers.insert(handlers.end(), {
        handler(v, "DescriptionOpen", &V::DescriptionOpen), handler(v, "DescriptionCross", &V::DescriptionCross),
        handler(v, "CallIconCouroutin", &V::CallIconCouroutin),
        handler(v, "SetIconImageForScene", &V::SetIconImageForScene),
        handler(v, "TimeMechanismOfOpponent", &V::TimeMechanismOfOpponent),
        handler(v, "OtherCharacterGettingReady", &V::OtherCharacterGettingReady),
        handler(v, "SimpleDescriptionOpen", &V::SimpleDescriptionOpen),
        handler(v, "SimpleDescriptionCross", &V::SimpleDescriptionCross),
        handler(v, "ActivateNewCompititionPanle", &V::ActivateNewCompititionPanle),
        handler(v, "LeaveItFunctionality", &V::LeaveItFunctionality),
        handler(v, "loadEventselection", &V::loadEventselection),
    });
    fields.insert(fields.end(), {
        field(v, "gameplaycount", &V::gameplaycount), field(v, "DesrcriptionTrue", &V::DesrcriptionTrue),
        field(v, "iconchangcounter", &V::iconchangcounter), field(v, "FlagNo", &V::FlagNo),
        field(v, "isCharDiff", &V::isCharDiff), field(v, "rr", &V::rr), field(v, "valurofrr", &V::valurofrr),
        field(v, "oppotime", &V::oppotime), field(v, "Othercheck", &V::Othercheck),
    });
}
