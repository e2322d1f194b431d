// The versus screen's opponent search: eight quick flips through the ids and flags, then one
// opponent other than the player's own portrait, with her card, bars and studio badge.
#include "competition/versus/VersusScreen.h"

#include "competition/MultiDescriptionPanel.h"
#include "core/Shown.h"
#include "engine/Engine.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;

namespace {
constexpr int kFlips = 8;
constexpr int kOpponents = 8;
constexpr float kFlipSeconds = 0.1f;
// Card backgrounds 1 to 7 are drawn; entry 0 never is.
constexpr int kFirstCardBackground = 1;
constexpr int kLastCardBackground = 7;

void showChild(const engine::Ref<engine::GameObject>& parent, int index, bool shown) {
    if (auto* p = parent.get(); p && index < p->childCount()) p->child(index)->setActive(shown);
}
} // namespace

void VersusScreen::CallIconCouroutin() { studio_.engine().routines().start(studio_, IconChanging()); }

engine::Routine VersusScreen::IconChanging() {
    for (;;) {
        isCharDiff = false;
        co_await engine::Wait(kFlipSeconds);
        if (iconchangcounter >= kFlips) break;
        if (Id) Id->text = Id_Array[static_cast<std::size_t>(iconchangcounter)];
        if (countryIcon) countryIcon->sprite = CountryIcon_Array[static_cast<std::size_t>(iconchangcounter)];
        FlagNo = ++iconchangcounter;
        showChild(Connecting, 0, true);
    }

    // Compared with the stored number as it is, so the opponent may still wear the player's own
    // portrait (stored numbers count from 1, the tables from 0).
    auto& random = studio_.engine().random();
    const int playerPicture = studio_.engine().prefs().getInt("PicNo");
    do rr = random.range(0, kOpponents - 1);
    while (rr == playerPicture);
    isCharDiff = true;
    const auto r = static_cast<std::size_t>(rr);
    if (Id) Id->text = Id_Array[r];
    if (Icon) {
        Icon->sprite = Icons_Array[r];
        Icon->setEnabled(true);
    }
    if (countryIcon) countryIcon->sprite = CountryIcon_Array[r];
    valurofrr = rr;
    showChild(Connecting, 0, false);
    showChild(Connecting, 1, false);
    showChild(Connecting, 2, true);
    const auto card = static_cast<std::size_t>(random.range(kFirstCardBackground, kLastCardBackground));
    if (auto* background = OtherBackbgImage.get()) {
        background->sprite = OtherBackbg[card];
        background->setEnabled(true);
    }
    setShown(Startbtn, true);
    setShown(VersusHomeBtn, true);
    SetIconImageForScene();
    FlagNo = rr;
    if (auto* versus = MultiDescriptionPanel::instance) {
        setShown(versus->connectingImage, false); // she is found: the search is over
        versus->BarFillingToshow();
    }
    studio_.TaskPlay();
}

void VersusScreen::SetIconImageForScene() {
    if (auto* badge = SceneOtherIcon.get()) {
        badge->sprite = Icon_ArrayRound[static_cast<std::size_t>(valurofrr)];
        badge->gameObject().setActive(true);
    }
    if (SceneFlagIcon) SceneFlagIcon->sprite = CountryIcon_Array[static_cast<std::size_t>(valurofrr)];
    if (auto* loading = LoadingAnim ? LoadingAnim->getComponent<engine::Animator>() : nullptr) loading->setEnabled(true);
}
