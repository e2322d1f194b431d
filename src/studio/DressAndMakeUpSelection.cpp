#include "studio/DressAndMakeUpSelection.h"

#include "core/ClickSound.h"
#include "core/GameManager.h"
#include "core/StoredNumbers.h"
#include "core/SceneNames.h"
#include "core/TwoDigits.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "services/AdFacade.h"

engine::HandlerTable DressAndMakeUpSelection::handlerTable() {
    using engine::handler;
    using D = DressAndMakeUpSelection;
    return {
        handler("FirstMakeUpSelection", &D::FirstMakeUpSelection), handler("FirstDressUpSelection", &D::FirstDressUpSelection),
        handler("Home", &D::Home),                                 handler("BackBtn", &D::BackBtn),
        handler("YesRateApp", &D::YesRateApp),                     handler("MoreGames", &D::MoreGames),
        handler("VisitSite", &D::VisitSite),                       handler("soundsclick", &D::soundsclick),
    };
}

void DressAndMakeUpSelection::start() {
    publish();
    showAvatar();
    if (MyPic) MyPic->gameObject().setActive(true);
    auto& prefs = engine().prefs();
    // A new player has no stored level, so 1 is saved before the level text reads it below.
    if (!prefs.hasKey("XplevelNo")) prefs.setInt("XplevelNo", 1);
    // The bar takes a fraction of one, so 45 experience points fill 0.45 of it.
    if (fillbar) fillbar->fillAmount = static_cast<float>(prefs.getInt("XpAmount")) / 100.f;
    if (LevelNoText) LevelNoText->text = std::to_string(prefs.getInt("XplevelNo"));
}

void DressAndMakeUpSelection::update() {
    if (CoinsAre) CoinsAre->text = twoDigits(engine().prefs().getInt("TotalCoins"));
}

// Only "PicTrue" 1 picks the chosen picture; a number outside the pictures falls back to the first.
void DressAndMakeUpSelection::showAvatar() {
    // With no pictures even the fallback index 0 would read past the end.
    if (Photos.empty()) return;
    std::size_t index = 0;
    if (engine().prefs().getInt("PicTrue") == 1) index = static_cast<std::size_t>(stored::indexOf(engine().prefs(), "PicNo", Photos.size()));
    for (auto& picture : {MyPic, ProfilePhotoOnBar})
        if (picture) picture->sprite = Photos[index];
}

void DressAndMakeUpSelection::FirstMakeUpSelection() { enterStudio(0); }
void DressAndMakeUpSelection::FirstDressUpSelection() { enterStudio(1); }

void DressAndMakeUpSelection::enterStudio(int whichGamePlay) {
    auto& record = GameManager::instance();
    record.WhichGamePlay = whichGamePlay;
    record.OrderChosen = true;
    // Both choices open a free studio. Only the hub sets the mode otherwise, and a finished
    // competition round comes back here without it: the studio would wait for a versus screen it
    // does not have.
    record.FreeMode = true;
    record.ScenetoLoad = engine().prefs().getInt("GameLaunch") != 0 ? scene_names::FreePaintStudio : scene_names::FreeStudio;
    engine().scenes().loadAsync(scene_names::Loading2);
}

// Both lead to the main menu, as the back key does: reloading this screen would look like nothing.
void DressAndMakeUpSelection::Home() {
    clickSound();
    engine().scenes().load(scene_names::MainMenu);
}

void DressAndMakeUpSelection::BackBtn() { engine().scenes().load(scene_names::MainMenu); }

void DressAndMakeUpSelection::YesRateApp() {
    clickSound();
    ad_facade::openStorePage(engine());
}

void DressAndMakeUpSelection::MoreGames() {
    clickSound();
    ad_facade::openMoreGames(engine());
}

void DressAndMakeUpSelection::VisitSite() { ad_facade::openPrivacyPolicy(engine()); }

void DressAndMakeUpSelection::soundsclick() {
    auto& record = GameManager::instance();
    // The flag flips first, so the volume and the icon below both follow the new state. Muting
    // sets the master volume to 0 and leaves playing sounds running.
    record.SoundOn = !record.SoundOn;
    engine().audio().setMasterVolume(record.SoundOn ? 1.f : 0.f);
    if (auto* icon = engine().find("sound"))
        if (auto* image = icon->getComponent<engine::Image>()) image->sprite = engine().resources().sprite(record.SoundOn ? "bag/On" : "bag/Off");
}

void DressAndMakeUpSelection::clickSound() { playClickSound(engine(), SoundsArray); }
