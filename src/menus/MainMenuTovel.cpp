/*
 * Runs the title screen: start publishes the menu and asks for the banner, update turns a back
 * press into the exit dialog, and the scene's buttons reach the remaining public methods through
 * handlerTable. Panels open and close through showPopUp by their place in PopUps, so that list's
 * order must match the two index constants. The link buttons share openLink, which clicks before
 * it hands the address to the device.
 */
#include "menus/MainMenuTovel.h"

#include "core/ClickSound.h"
#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "core/SoundSwitch.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "menus/BackKey.h"
#include "services/AdFacade.h"

namespace {
constexpr float kPlayFillSeconds = 2.5f;
constexpr std::size_t kPrivacyPanel = 0;
constexpr std::size_t kExitDialog = 1;
} // namespace

void MainMenuTovel::start() {
    publish();
    ad_facade::showBanner();
}

// Showing an open dialog again changes nothing, so a second back keeps one dialog.
void MainMenuTovel::update() {
    if (BackKey::takeForGame(engine())) showPopUp(kExitDialog, true);
}

// The button goes dead first, so a second tap can't start another fill and load. The hub opens
// when the bar is full after 2.5 s, or at once if the scene has no bar to wait for.
void MainMenuTovel::Play() {
    clickSound();
    if (auto* play = Playbtn.get())
        if (auto* button = play->getComponent<engine::Button>()) button->interactable = false;
    auto* bar = Bar.get();
    if (!bar) {
        engine().scenes().load(scene_names::Hub);
        return;
    }
    engine().tweens().fill(*bar, 1, kPlayFillSeconds).ease(engine::Ease::Linear).owner(*this).onComplete([this] {
        engine().scenes().load(scene_names::Hub);
    });
}

void MainMenuTovel::SoundOnOff() {
    const bool on = sound_switch::toggle(engine());
    sound_switch::showIcon(engine(), engine().resources().sprite(on ? "bag/On" : "bag/Off"));
}

void MainMenuTovel::PrivacyClick() {
    clickSound();
    showPopUp(kPrivacyPanel, true);
}

void MainMenuTovel::VisitSite() { openLink(privacyPolicy); }

void MainMenuTovel::AcceptPrivacy() {
    clickSound();
    showPopUp(kPrivacyPanel, false);
}

void MainMenuTovel::YesRateApp() { openLink(storePage); }

void MainMenuTovel::MoreGm() { openLink(moreGames); }

// Every write to the store is durable when it returns, so quitting loses nothing.
void MainMenuTovel::YesExit() {
    clickSound();
    scene_objects::setShown(sad, false);
    engine().device().quit();
}

void MainMenuTovel::NoExit() {
    clickSound();
    showPopUp(kExitDialog, false);
    scene_objects::setShown(happy, false);
}

void MainMenuTovel::openLink(const std::string& url) {
    clickSound();
    engine().device().openUrl(url);
}

void MainMenuTovel::clickSound() { playClickSound(engine(), SoundsArray); }

// An index past the end does nothing: with one panel in PopUps, index 1 fails the test and a back
// press opens no dialog.
void MainMenuTovel::showPopUp(std::size_t index, bool shown) {
    if (index < PopUps.size()) scene_objects::setShown(PopUps[index], shown);
}

engine::HandlerTable MainMenuTovel::handlerTable() {
    using engine::handler;
    using M = MainMenuTovel;
    return {
        handler("Play", &M::Play),       handler("SoundOnOff", &M::SoundOnOff),       handler("PrivacyClick", &M::PrivacyClick),
        handler("VisitSite", &M::VisitSite), handler("AcceptPrivacy", &M::AcceptPrivacy), handler("YesRateApp", &M::YesRateApp),
        handler("MoreGm", &M::MoreGm),   handler("YesExit", &M::YesExit),             handler("NoExit", &M::NoExit),
    };
}
