/*
 * Adds the coin-or-video offer to the competition list's locked events. One panel serves all of
 * them: a tap on an overlay stores that event's two lock components in a shared Offer, and the
 * panel's buttons act on whatever is stored there. The coin lock is handed to the LockStage
 * callbacks, which fill, show and close the panel. The list's cards must exist beforehand, because
 * their overlays receive new tap listeners here.
 */
#include "scenes/EventLocks.h"

#include <memory>
#include <string>

#include "core/EventLevels.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "menus/SelectionSceneTovel.h"
#include "progression/DestroyableRewardedAdCaller_CB.h"
#include "progression/LevelLockTovel.h"
#include "progression/LockStage.h"
#include "progression/UnlockPanelOpen.h"
#include "scenes/LockTable.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace {

using engine::Color;
using engine::GameObject;

// The event whose lock was tapped last.
struct Offer {
    // Both refs are empty until the first tap on a lock, so the panel's buttons test them before
    // use.
    engine::Ref<LevelLockTovel> coins;
    engine::Ref<DestroyableRewardedAdCaller_CB> video;
};

// The coin offer and the parts of it that follow the lock tapped.
struct OfferPanel {
    // References to objects the scene owns; the struct only carries them from offerPanel to
    // addEventLocks.
    GameObject& panel;
    GameObject& needMoreCoins;
    engine::Text& buyCaption;
};

// The buttons copy the shared pointer, so the Offer lives as long as their listeners, well after
// addEventLocks has returned.
OfferPanel offerPanel(GameObject& canvas, const std::shared_ptr<Offer>& offer) {
    auto& panel = ui::image(canvas, "EventUnlockPanel", {0, 0, 0}, {1080, 1920}, palette::withAlpha(palette::kPlum, 0.6f)).gameObject();
    auto& card = ui::card(panel, "Card", {0, 0, 0}, {860, 760}, Color::white(), 60).gameObject();
    ui::image(card, "LockIcon", {0, 250, 0}, {130, 130}, palette::kBerry, "ui/lock");
    ui::label(card, "Heading", {0, 120, 0}, "Open this event", 64, palette::kBerry, true);
    auto& purse = ui::label(card, "NeedMoreCoins", {0, 40, 0}, "Not enough coins yet: the video opens it too.", 44, palette::kRose, true);
    purse.gameObject().setActive(false);
    auto buy = ui::captionedButton(card, "BuyBtn", {0, -70, 0}, {520, 120}, palette::kRose, "Unlock");
    buy.button.addListener([offer] {
        if (auto* lock = offer->coins.get()) lock->OnClick_Lock1();
    });
    ui::button(card, "VideoBtn", {0, -210, 0}, {520, 120}, palette::kBerry, "Watch a video").addListener([offer] {
        if (auto* lock = offer->video.get()) lock->CallRewardedVideo();
    });
    ui::button(card, "CloseBtn", {0, -330, 0}, {300, 90}, palette::kPetal, "Not now", palette::kBerry)
        .addListener([&panel] { panel.setActive(false); });
    panel.setActive(false);
    return {panel, purse.gameObject(), buy.caption};
}

} // namespace

void addEventLocks(GameObject& canvas, SelectionSceneTovel& list) {
    auto offer = std::make_shared<Offer>();
    const auto parts = offerPanel(canvas, offer);
    auto& panel = parts.panel;
    auto& needMoreCoins = parts.needMoreCoins;
    auto& buyCaption = parts.buyCaption;
    // The list holds still while the offer is up.
    auto& pause = panel.addComponent<UnlockPanelOpen>();
    auto& stage = canvas.addComponent<LockStage>();
    // Capturing these references by reference binds to the scene's own objects, not to locals, so
    // the callbacks stay valid after this function ends.
    stage.showCoinOffer = [&panel, &needMoreCoins, &buyCaption, &pause](LevelLockTovel& lock) {
        buyCaption.text = "Unlock for " + std::to_string(lock.CoinToUnlock) + " coins";
        // The panel is reused, so a shortage message left by an earlier offer must be cleared
        // before it shows again.
        needMoreCoins.setActive(false);
        panel.setActive(true);
        pause.TimeStop();
    };
    stage.needMoreCoins = [&needMoreCoins] { needMoreCoins.setActive(true); };
    stage.offerClosed = [&panel, &list] {
        panel.setActive(false);
        // Makes the list read the stored keys again, so an event just opened can lose its overlay
        // without a new visit.
        list.UnlockItemsPurchased();
    };

    // The locks lie apart from the event buttons: an event is not previewed, only opened.
    auto& holder = canvas.addChild("EventLocks");
    for (int j = 0; j < event_levels::kEventsPerList; ++j) {
        const int price = lock_table::kEventPrices[j];
        // A price of 0 means no offer, and such an overlay keeps its first listeners. The size
        // test keeps the index within Lockimages when fewer cards were made.
        if (price == 0 || j >= static_cast<int>(list.Lockimages.size())) continue;
        const std::string key(event_levels::kChallenge[j].levelKey);
        // The coin lock and the video lock sit on separate objects of the same name, the level key
        // that the event's overlay also bears.
        auto& coins = holder.addChild(key).addComponent<LevelLockTovel>();
        coins.CoinToUnlock = price;
        auto& video = holder.addChild(key).addComponent<DestroyableRewardedAdCaller_CB>();
        video.rewardedVideoType = RewardedVideoType::PremanentUnlock;

        auto* tap = list.Lockimages[j]->getComponent<engine::Button>();
        // Drops the card's own listeners, among them the one that opens the locked hint; otherwise
        // one tap could bring up both the hint and the offer. The refresh is then added again.
        tap->clearListeners();
        tap->addListener(list, "UnlockItemsPurchased");
        tap->addListener([offer, c = engine::Ref<LevelLockTovel>(&coins), v = engine::Ref<DestroyableRewardedAdCaller_CB>(&video)] {
            // The Offer is filled before OnClick_Lock runs, so the panel's buttons already point
            // at this event if the panel opens.
            offer->coins = c;
            offer->video = v;
            if (auto* lock = c.get()) lock->OnClick_Lock();
        });
    }
}
