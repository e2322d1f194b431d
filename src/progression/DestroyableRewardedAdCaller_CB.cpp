/*
 * Keeps an item locked until rewarded videos have paid for it, with progress stored in the
 * preferences under the game object's own name. Enabling reads that number and either opens the
 * item or closes it again. A press makes this object the video service's callback and asks for the
 * ad, directly or through a popup; the service's answer then records progress and unlocks. Both
 * ways of opening end by destroying this object, so nothing may rely on it afterwards.
 */
#include "progression/DestroyableRewardedAdCaller_CB.h"

#include <string>

#include "core/GameManager.h"
#include "core/StoredNumbers.h"
#include "core/StudioAdPacing.h"
#include "engine/Engine.h"
#include "progression/LockStage.h"
#include "progression/LockedItem.h"
#include "services/WatchRewardedVideoAd_CB.h"

using Type = RewardedVideoType;

void DestroyableRewardedAdCaller_CB::onEnable() {
    const int watched = engine().prefs().getInt(gameObject().name());
    if (watched == 0) {
        locked_item::setOpen(gameObject(), false);
        showCount(0);
    } else if (rewardedVideoType != Type::VideoCountUnlock) {
        // For the other two types a stored non-zero number means paid. VideoWatches() writes
        // nothing for TempUnlock, so that lock starts closed again on the next visit.
        open();
    } else {
        showCount(watched);
        if (watched >= unLockOnVideoCount) open();
        else locked_item::setOpen(gameObject(), false);
    }
}

void DestroyableRewardedAdCaller_CB::CallRewardedVideo() {
    auto* service = WatchRewardedVideoAd_CB::instance;
    // Set before the popup shows, because its confirm button asks for the video later and the
    // result must still come back to this lock.
    if (service) service->callBackObject = &gameObject();
    GameManager::instance().isLockedClicked = true;
    locked_item::preview(gameObject());
    onStage(engine(), &LockStage::offerOpened);
    if (showPopup) {
        if (auto* popup = confirmationPopup.get()) popup->setActive(true);
        onStage(engine(), &LockStage::showVideoOffer, *this);
    } else if (service && engine().device().internetReachable()) {
        service->CallRewardedAd();
    }
}

void DestroyableRewardedAdCaller_CB::VideoWatches() {
    if (auto* pacing = StudioAdPacing::instance) pacing->holdOffAds();
    auto& prefs = engine().prefs();
    const auto& key = gameObject().name();
    switch (rewardedVideoType) {
    case Type::PremanentUnlock:
        // Recorded first, as unlock() runs the item's handlers and then destroys this object.
        prefs.setInt(key, 1);
        unlock();
        break;
    case Type::VideoCountUnlock: {
        // With 3 videos needed, a new total of 2 shows "2/3" and offers the next video, while 3
        // unlocks.
        const int watched = stored::add(prefs, key);
        if (watched >= unLockOnVideoCount) {
            unlock();
        } else {
            showCount(watched);
            onStage(engine(), &LockStage::showVideoOffer, *this);
        }
        break;
    }
    case Type::TempUnlock:
        unlock();
        break;
    }
}

int DestroyableRewardedAdCaller_CB::watched() const { return engine().prefs().getInt(gameObject().name()); }

void DestroyableRewardedAdCaller_CB::RewardedVideoFailed() { engine().device().showToast("Rewarded Video Ad Failed"); }

void DestroyableRewardedAdCaller_CB::showCount(int watched) {
    if (auto* count = textToShowCount.get()) count->text = std::to_string(watched) + "/" + std::to_string(unLockOnVideoCount);
}

// Already paid for on an earlier visit: the item is simply open, and nothing is put on the model.
void DestroyableRewardedAdCaller_CB::open() {
    locked_item::setOpen(gameObject(), true);
    gameObject().destroy();
}

// The offer is cleared before the item's handlers run, so the studio records the item.
void DestroyableRewardedAdCaller_CB::unlock() {
    GameManager::instance().isLockedClicked = false;
    locked_item::setOpen(gameObject(), true);
    locked_item::press(gameObject());
    if (auto* popup = confirmationPopup.get()) popup->setActive(false);
    onStage(engine(), &LockStage::offerClosed);
    gameObject().destroy();
}

engine::HandlerTable DestroyableRewardedAdCaller_CB::handlerTable() {
    using D = DestroyableRewardedAdCaller_CB;
    return {engine::handler("CallRewardedVideo", &D::CallRewardedVideo), engine::handler("VideoWatches", &D::VideoWatches),
            engine::handler("RewardedVideoFailed", &D::RewardedVideoFailed)};
}
