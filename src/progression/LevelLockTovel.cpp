/*
 * Works a coin lock from its first showing to its purchase, with the integer stored under the
 * object's name deciding the state: 1 is open, any other value is shut. SetLock turns that integer
 * into the item button's tappability and removes an open lock; it runs at start and again shortly
 * after a purchase. OnClick_Lock remembers the tapped lock and hands it to the stage, and
 * OnClick_Lock1 then spends the coins, presses the remembered lock's item button and schedules the
 * refresh.
 */
#include "progression/LevelLockTovel.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "progression/LockStage.h"
#include "progression/LockedItem.h"

namespace {
constexpr float kSetLockAfter = 0.1f;
constexpr float kPriceY = -2.8f;
} // namespace

void LevelLockTovel::start() {
    if (auto* price = CoinsText.get()) price->gameObject().localPosition = {gameObject().localPosition.x, kPriceY, 0};
    SetLock();
}

void LevelLockTovel::SetLock() {
    if (auto* price = CoinsText.get()) {
        price->text = std::to_string(CoinToUnlock);
        price->color = engine::Color::white();
    }
    auto& prefs = engine().prefs();
    const auto& key = gameObject().name();
    // A lock seen for the first time stores 0, so its key exists from then on.
    if (!prefs.hasKey(key)) prefs.setInt(key, 0);
    const bool open = prefs.getInt(key) == 1;
    // The button is reached through the lock's parent, so it is set before the lock is destroyed.
    locked_item::setOpen(gameObject(), open);
    if (open) gameObject().destroy();
}

void LevelLockTovel::OnClick_Lock() {
    ClickedObject = &gameObject();
    // Set before the preview, so the item's own handlers run with the flag already up.
    GameManager::instance().isLockedClicked = true;
    onStage(engine(), &LockStage::offerOpened);
    locked_item::preview(gameObject());
    onStage(engine(), &LockStage::showCoinOffer, *this);
}

void LevelLockTovel::OnClick_Lock1() {
    auto& prefs = engine().prefs();
    // The coins and the open lock are one save: a kill between them would take the coins and
    // leave the item shut.
    bool bought = false;
    prefs.batch([&] {
        bought = economy::buyItem(prefs, CoinToUnlock);
        if (bought) prefs.setInt(gameObject().name(), 1);
    });
    // A refusal returns with isLockedClicked and ClickedObject as they were, so the same offer can
    // be tried again.
    if (!bought) {
        onStage(engine(), &LockStage::needMoreCoins);
        engine().device().vibrate();
        return;
    }
    if (auto* clicked = ClickedObject.get()) {
        // Lowered before the press, so this time the item's handlers run as for an ordinary tap.
        GameManager::instance().isLockedClicked = false;
        locked_item::press(*clicked);
    }
    onStage(engine(), &LockStage::offerClosed);
    engine().scheduler().after(*this, kSetLockAfter, [this] { openAllOfName(); });
    chackUpdate = true;
}

// Locks of one name share one key, so they open together.
void LevelLockTovel::openAllOfName() {
    const std::string key = gameObject().name();
    std::vector<LevelLockTovel*> sameName;
    engine().visitObjects([&](engine::GameObject& object) {
        if (object.name() == key)
            if (auto* lock = object.getComponent<LevelLockTovel>()) sameName.push_back(lock);
    });
    // The locks are gathered first because SetLock destroys open ones, which must not happen
    // during the walk over the objects.
    for (auto* lock : sameName) lock->SetLock();
}

engine::HandlerTable LevelLockTovel::handlerTable() {
    using L = LevelLockTovel;
    return {engine::handler("OnClick_Lock", &L::OnClick_Lock), engine::handler("OnClick_Lock1", &L::OnClick_Lock1),
            engine::handler("SetLock", &L::SetLock)};
}

engine::FieldTable LevelLockTovel::fieldTable() {
    using L = LevelLockTovel;
    return {engine::field("CoinToUnlock", &L::CoinToUnlock), engine::field("chackUpdate", &L::chackUpdate)};
}
