/*
 * Runs the selection hub: start resets the shared record, fills in avatar, level and stored
 * defaults, then plays an entrance in which the end of one step starts the next. That chain goes
 * from the top bar to the profile, the coin bar, the mode buttons and the small links. A mode
 * choice writes FreeMode and ScenetoLoad into GameManager and then opens the loader, which reads
 * the target from there, so the record has to be written before the load. launchVariant picks
 * between two layouts and must give the same answer in entrance, bringModeButtons and
 * chooseCompetition.
 */
#include "menus/MainSelectionTovel.h"

#include <array>

#include "core/AvatarChoice.h"
#include "core/ClickSound.h"
#include "core/GameManager.h"
#include "core/PermissionAnswer.h"
#include "core/SceneNames.h"
#include "core/Shown.h"
#include "core/SoundSwitch.h"
#include "core/TwoDigits.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "menus/PopupHandler_CB.h"
#include "progression/Experience.h"
#include "services/AdFacade.h"
#include "services/AnalyticsLog.h"
#include "services/AssignAdIds_CB.h"

using engine::Ease;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kBarSeconds = 0.2f;
constexpr float kModeSeconds = 0.5f;
constexpr float kLinkSeconds = 0.2f;
// Longer than kModeSeconds, so a button that starts moving on the tap has about a second at rest
// before the loader opens.
constexpr float kLoadAfter = 1.5f;
constexpr Vec3 kOffLeft{-1000, 92, 0};

// The three helpers below skip an empty reference, so a scene may leave parts out; this one also
// skips an object without a Button.
void setInteractable(const engine::Ref<GameObject>& object, bool interactable) {
    if (auto* o = object.get())
        if (auto* button = o->getComponent<engine::Button>()) button->interactable = interactable;
}

void place(const engine::Ref<GameObject>& object, Vec3 position) {
    if (auto* o = object.get()) o->localPosition = position;
}

void setScale(const engine::Ref<GameObject>& object, float scale) {
    if (auto* o = object.get()) o->localScale = {scale, scale, 1};
}

} // namespace

void MainSelectionTovel::awake() { publish(); }

void MainSelectionTovel::onEnable() { ad_facade::showBanner(); }

void MainSelectionTovel::start() {
    publish();
    GameManager::instance().isfirstTime = true;
    resetRecord();
    auto& prefs = engine().prefs();
    // Defaults go in where the key is missing, so a returning player's stored values stay.
    if (!prefs.hasKey("LevelPofilePlayerd")) prefs.setInt("LevelPofilePlayerd", 0);
    if (!prefs.hasKey("profileNo")) prefs.setInt("profileNo", 1);
    showAvatar();
    // chooseCompetition raises PopOnHandler, and the prompt component is switched on or off here
    // to match it.
    if (auto* prompt = gameObject().getComponent<PopupHandler_CB>()) prompt->setEnabled(GameManager::instance().PopOnHandler);
    if (prefs.getInt("PopUpTrue") == 1) prefs.setInt("PopUpTrue", 0);
    // The level gets its default of 1 before showLevel is handed the store.
    if (!prefs.hasKey(experience::kLevelKey)) prefs.setInt(experience::kLevelKey, 1);
    experience::showLevel(prefs, fillbar.get(), LevelNoText.get());
    EventNo() = 0;
    if (auto* swap = SwapeSound.get()) swap->play();
    entrance();
}

// Both labels are rewritten every frame, so a change to the stored coins shows without anyone
// telling the hub.
void MainSelectionTovel::update() {
    const auto coins = twoDigits(engine().prefs().getInt("TotalCoins"));
    for (auto& text : {CoinsAre, ChestBoxTotalCoins})
        if (auto* t = text.get()) t->text = coins;
}

// Every visit starts a new outfit; the earring, the side items and the mask are left alone.
void MainSelectionTovel::resetRecord() {
    auto& record = GameManager::instance();
    record.FreeMode = true;
    record.isLockedClicked = false;
    // Pointers to members let one loop write -1 to all the listed slots. A new slot in the record
    // keeps its old value between visits unless it is added to this list.
    for (int GameManager::*slot :
         {&GameManager::BagNo, &GameManager::lahngaNo, &GameManager::suitNo, &GameManager::shoesNo, &GameManager::BangelNo,
          &GameManager::BgNo, &GameManager::skinNo, &GameManager::blushNo, &GameManager::lanzNo, &GameManager::lipsNo,
          &GameManager::hairNo, &GameManager::EyeShadeNo, &GameManager::nacklaceNo, &GameManager::eyeBrowNo,
          &GameManager::eyelashesNo, &GameManager::eyeLinerNo})
        record.*slot = -1;
}

// Avatar numbers start at 1 and Photos at 0, so number 3 shows Photos[2]. A number outside the
// list returns early and leaves the pictures as they were.
void MainSelectionTovel::showAvatar() {
    const int number = shownAvatarNumber(engine().prefs());
    if (number < 1 || number > static_cast<int>(Photos.size())) return;
    for (auto& picture : {MyPic, ProfilePhotoOnBar})
        if (auto* p = picture.get()) p->sprite = Photos[number - 1];
    scene_objects::setShown(MyPic, true);
}

bool MainSelectionTovel::launchVariant() const { return engine().prefs().getInt("GameLaunch") == 1; }

// Sets the starting places for the moves that follow, so it must finish before the first tween:
// the profile starts at x -376 and the coin bar at 376, and slideBars swaps them. The links shrink
// to 0 here because popLinks grows them back to 1.
void MainSelectionTovel::entrance() {
    place(UpBar, {0, 1000, 0});
    place(profileObj, {-376, 0, 0});
    place(CoinsBar, {376, 20, 0});
    for (auto& link : {SoundBtn, RateUs, MoreGame, PrivacyPolicyBtn}) setScale(link, 0);
    // Launch variant 1 opens the competition here, without waiting for the stored unlock that
    // openModes checks.
    if (launchVariant()) {
        scene_objects::setShown(MultiLockbtn, false);
        setInteractable(MultiBtn, true);
        place(MultiBtn, {855, 34, 0});
        setScale(MultiBtn, 1.069391f);
    } else {
        place(SimpleModeBtn, {-1064, 92, 0});
        place(MultiBtn, {1044, -264, 0});
    }
    auto* bar = UpBar.get();
    // Without a bar there is no tween to finish, so the next step is called directly; otherwise
    // the mode buttons and links would stay where they were put.
    if (!bar) {
        slideBars();
        return;
    }
    engine().tweens().moveLocal(*bar, {0, 450, 0}, kBarSeconds).ease(Ease::OutBack).snapping().owner(*this).onComplete([this] {
        slideBars();
    });
}

// The profile and the coin bar change sides, one after the other, each with the swish.
void MainSelectionTovel::slideBars() {
    auto& tweens = engine().tweens();
    auto swish = [this] {
        if (auto* swap = SwapeSound.get()) swap->play();
    };
    // This runs after slideBars has returned. It copies swish, and tweens refers to the engine's
    // own object, so neither depends on a local that is gone.
    auto coins = [this, swish, &tweens] {
        swish();
        if (auto* bar = CoinsBar.get())
            tweens.moveLocalX(*bar, -376, kBarSeconds).ease(Ease::Linear).snapping().owner(*this).onComplete([this] {
                bringModeButtons();
            });
        else
            bringModeButtons();
    };
    swish();
    if (auto* profile = profileObj.get())
        tweens.moveLocalX(*profile, 376, kBarSeconds).ease(Ease::Linear).snapping().owner(*this).onComplete(coins);
    else
        coins();
}

void MainSelectionTovel::bringModeButtons() {
    auto& tweens = engine().tweens();
    // The button marked last carries the chain on to openModes when it lands, or at once if it is
    // missing. Just one call per layout may pass true, or the links would be popped twice.
    auto arrive = [this, &tweens](const engine::Ref<GameObject>& button, Vec3 to, bool last) {
        if (auto* b = button.get()) {
            auto move = tweens.moveLocal(*b, to, kModeSeconds).ease(Ease::OutBack).snapping().owner(*this);
            if (last) move.onComplete([this] { openModes(); });
        } else if (last) {
            openModes();
        }
    };
    if (launchVariant()) {
        if (auto* start = StartBtn.get())
            tweens.moveLocal(*start, {0, -388, 0}, kModeSeconds).ease(Ease::OutBack).snapping().owner(*this).onComplete([this] {
                if (auto* s = StartBtn.get())
                    if (auto* animator = s->getComponent<engine::Animator>()) animator->restart();
            });
        if (auto* multi = MultiBtn.get()) tweens.scale(*multi, 0.95f, kBarSeconds).owner(*this);
        arrive(MultiBtn, {0, 34, 0}, true);
    } else {
        arrive(SimpleModeBtn, {2, 148.6f, 0}, false);
        arrive(MultiBtn, {2, -290.8f, 0}, true);
    }
}

// A stored 1 unlocks the competition button. With another value the button and its lock stay as
// they are, which in launch variant 1 is already open.
void MainSelectionTovel::openModes() {
    if (engine().prefs().getInt("Multi-Zevevurirorar Erodidoza") == 1) {
        setInteractable(MultiBtn, true);
        scene_objects::setShown(MultiLockbtn, false);
    }
    setInteractable(SimpleModeBtn, true);
    popLinks(0);
}

// The four small links grow in one after the other.
void MainSelectionTovel::popLinks(int index) {
    const std::array<engine::Ref<GameObject>, 4> links{SoundBtn, RateUs, MoreGame, PrivacyPolicyBtn};
    if (index >= static_cast<int>(links.size())) return;
    auto* link = links[index].get();
    if (!link) {
        popLinks(index + 1);
        return;
    }
    auto grow = engine().tweens().scale(*link, 1, kLinkSeconds).owner(*this);
    // SoundBtn and RateUs overshoot slightly as they grow; the other two keep the tween's default
    // ease.
    if (index < 2) grow.ease(Ease::OutBack);
    grow.onComplete([this, index] { popLinks(index + 1); });
}

// Mode 2 is the competition and 1 the free mode; another number just clicks and clears the event
// number.
void MainSelectionTovel::SceneSelection(int mode) {
    clickSound();
    EventNo() = 0;
    if (mode == 2) chooseCompetition();
    else if (mode == 1) chooseFreeMode();
}

void MainSelectionTovel::chooseCompetition() {
    auto& record = GameManager::instance();
    record.FreeMode = false;
    // Off at once, so the same button can't be tapped again during the 1.5 s before the load.
    setInteractable(MultiBtn, false);
    float targetY = -78, targetScale = 0.9f;
    if (launchVariant()) {
        setInteractable(StartBtn, false);
        if (auto* start = StartBtn.get()) {
            if (auto* animator = start->getComponent<engine::Animator>()) animator->setEnabled(false);
            // A stopped animator leaves the button at whatever angle it had reached, so it is set
            // straight.
            start->localRotation = 0;
        }
        targetY = -13;
        targetScale = 0.97f;
    } else {
        setInteractable(SimpleModeBtn, false);
        if (auto* simple = SimpleModeBtn.get()) engine().tweens().moveLocal(*simple, kOffLeft, kModeSeconds).snapping().owner(*this);
    }
    if (auto* multi = MultiBtn.get()) {
        engine().tweens().moveLocal(*multi, {0, targetY, 0}, kModeSeconds).ease(Ease::OutBack).snapping().owner(*this);
        engine().tweens().scale(*multi, targetScale, kModeSeconds).ease(Ease::OutBack).owner(*this);
    }
    if (auto* sparkle = LevelSelectionParitcle.get())
        if (auto* effect = sparkle->getComponent<engine::ParticleSystem>()) effect->play();
    record.ScenetoLoad = scene_names::ChallengeStudio;
    record.PopOnHandler = true;
    // With no ads object or no log the events are skipped and the choice still goes through.
    if (auto* ads = AssignAdIds_CB::instance)
        if (auto* log = ads->analytics.get()) {
            log->progression("Start", "MultiPlayer_Mode");
            log->design("Main_Selection:MultiPlayer_Mode:Level_Start");
        }
    loadAfterPause();
}

// Mirrors chooseCompetition: the competition button leaves to the left while the free one settles
// in the middle. PopOnHandler is not touched here.
void MainSelectionTovel::chooseFreeMode() {
    GameManager::instance().FreeMode = true;
    setInteractable(SimpleModeBtn, false);
    setInteractable(MultiBtn, false);
    if (auto* multi = MultiBtn.get()) engine().tweens().moveLocal(*multi, kOffLeft, kModeSeconds).snapping().owner(*this);
    if (auto* simple = SimpleModeBtn.get()) {
        engine().tweens().moveLocal(*simple, {0, -78, 0}, kModeSeconds).ease(Ease::OutBack).snapping().owner(*this);
        engine().tweens().scale(*simple, 0.9f, kModeSeconds).owner(*this);
    }
    GameManager::instance().ScenetoLoad = scene_names::FreePaintStudio;
    loadAfterPause();
}

// The chosen button settles before the loader opens.
void MainSelectionTovel::loadAfterPause() {
    engine().scheduler().after(*this, kLoadAfter, [this] {
        clickSound();
        engine().scenes().loadAsync(scene_names::Loading2);
    });
}

// Opens the loader without the pause or the click of a mode choice. FreeMode is not written, so it
// stays as resetRecord or the last mode choice left it.
void MainSelectionTovel::SetEventNo(int n) {
    auto& record = GameManager::instance();
    record.WhichGamePlay = 1;
    EventNo() = n;
    record.ScenetoLoad = scene_names::FreePaintStudio;
    engine().scenes().loadAsync(scene_names::Loading2);
}

// Goes straight to the studio, past the loader, and leaves ScenetoLoad unchanged.
void MainSelectionTovel::TestScene() { engine().scenes().load(scene_names::FreePaintStudio); }

void MainSelectionTovel::soundsclick() {
    const bool on = sound_switch::toggle(engine());
    // The icons are used just when there are exactly two, which keeps the index of 0 for off or 1
    // for on in range.
    if (soundIcons.size() == 2) sound_switch::showIcon(engine(), soundIcons[on ? 1 : 0]);
    clickSound();
}

void MainSelectionTovel::YesRateApp() {
    clickSound();
    ad_facade::openStorePage(engine());
}

void MainSelectionTovel::MoreGames() {
    clickSound();
    ad_facade::openMoreGames(engine());
}

void MainSelectionTovel::PrivacyPolicy() {
    clickSound();
    ad_facade::openPrivacyPolicy(engine());
}

void MainSelectionTovel::VisitSite() { PrivacyPolicy(); }

void MainSelectionTovel::Home() {
    clickSound();
    engine().scenes().load(scene_names::MainMenu);
}

void MainSelectionTovel::GetPermission() {
    // The player's yes is passed on before the device is asked; the device's own answer goes to
    // the log and changes nothing else here.
    permission_answer::accept(engine().prefs());
    const bool granted = engine().device().requestStoragePermission();
    engine::log().write(granted ? "Permission: storage granted" : "Permission: storage denied");
}

void MainSelectionTovel::CancelPermission() { permission_answer::decline(engine().prefs()); }

void MainSelectionTovel::clickSound() { playClickSound(engine(), SoundsArray); }

// The strings are separate from the method names, so renaming a method does not rename its
// handler. SceneSelection, SetEventNo take a number from their caller.
engine::HandlerTable MainSelectionTovel::handlerTable() {
    using engine::handler;
    using M = MainSelectionTovel;
    return {
        handler("SceneSelection", &M::SceneSelection), handler("SetEventNo", &M::SetEventNo),
        handler("TestScene", &M::TestScene),           handler("soundsclick", &M::soundsclick),
        handler("YesRateApp", &M::YesRateApp),         handler("MoreGames", &M::MoreGames),
        handler("PrivacyPolicy", &M::PrivacyPolicy),   handler("VisitSite", &M::VisitSite),
        handler("Home", &M::Home),                     handler("GetPermission", &M::GetPermission),
        handler("CancelPermission", &M::CancelPermission),
    };
}

engine::FieldTable MainSelectionTovel::fieldTable() {
    using M = MainSelectionTovel;
    return {engine::field("EventNo", &M::EventNo)};
}
