/*
 * Lays a lock over each item button the lock table names, and builds the panels and notices that
 * go with unlocking. `addStudioLocks` prepares the shared panels first, then walks the table and
 * gives each item a coin, video or timed lock. The callbacks that `setStage` puts on `LockStage`
 * fill, show and close the panels. One coin panel and one video panel serve all the locks, so
 * `showOffer` rewrites picture, words and layout each time. Both offer panels must already exist
 * on the studio, since they are dereferenced without a check.
 */
#include "scenes/StudioLocks.h"

#include <algorithm>
#include <string>

#include "competition/RoundClock.h"
#include "competition/TimerControl1.h"
#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "progression/DestroyableRewardedAdCaller_CB.h"
#include "progression/LevelLockTovel.h"
#include "progression/LockStage.h"
#include "progression/LockedItem.h"
#include "progression/PanelReward.h"
#include "scenes/LockTable.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "services/HideAndShowBanner.h"
#include "services/WatchRewardedVideoAd_CB.h"
#include "studio/Checker.h"
#include "studio/DressUpTovel.h"

namespace {

using engine::Color;
using engine::GameObject;



// Everything is measured from the item, so its size must be set before the lock goes on. A 200 by
// 200 item gets a 60 unit icon raised by 36, and `caption` puts words 40 high at 54 below the
// middle. The icon takes no taps, which leaves them to the button on the overlay.
GameObject& overlay(GameObject& item, std::string name) {
    auto& lock = ui::card(item, std::move(name), {0, 0, 0}, item.size, Color{0.25f, 0.1f, 0.2f, 0.55f}, 24).gameObject();
    const float icon = item.size.x * 0.3f;
    ui::image(lock, "LockIcon", {0, item.size.y * 0.18f, 0}, {icon, icon}, Color::white(), "ui/lock").raycastTarget = false;
    return lock;
}

engine::Text& caption(GameObject& lock, std::string words) {
    return ui::label(lock, "Label", {0, -lock.size.y * 0.27f, 0}, std::move(words), lock.size.y * 0.2f, Color::white(), true,
                          lock.size.x);
}

void coinLock(GameObject& item, std::string name, int price) {
    auto& lock = overlay(item, std::move(name));
    auto& component = lock.addComponent<LevelLockTovel>();
    component.CoinToUnlock = price;
    component.CoinsText = &caption(lock, std::to_string(price));
    // The handler is given by name, so this string has to change together with the method.
    lock.addComponent<engine::Button>().addListener(component, "OnClick_Lock");
}

void videoLock(GameObject& item, std::string name, int videos, GameObject& offer) {
    auto& lock = overlay(item, std::move(name));
    auto& component = lock.addComponent<DestroyableRewardedAdCaller_CB>();
    // With `videos` at 3 the lock counts and its caption starts as "0/3"; with 1 it is a permanent
    // unlock, the caption says "Video" and `textToShowCount` is not set.
    component.rewardedVideoType = videos > 1 ? RewardedVideoType::VideoCountUnlock : RewardedVideoType::PremanentUnlock;
    component.unLockOnVideoCount = videos;
    component.showPopup = true;
    // All video locks point at the same offer panel.
    component.confirmationPopup = &offer;
    if (videos > 1) component.textToShowCount = &caption(lock, "0/" + std::to_string(videos));
    else caption(lock, "Video");
    lock.addComponent<engine::Button>().addListener(component, "CallRewardedVideo");
}

// Counts down the time left on the item and opens it, for good, once the time is up.
void timedLock(GameObject& item, std::string name, float hours) {
    // The name is copied rather than moved, because both preference names below are still made
    // from it.
    auto& lock = overlay(item, name);
    auto& timer = lock.addComponent<TimerControl1>();
    // Two separate keys for each lock: the name with "Since" added for the timer, and the bare
    // name for the lock itself.
    timer.PrefsName = name + "Since";
    timer.LockPref = name;
    timer.TotalTimeInHours = hours;
    timer.TimeText = &caption(lock, "");
    locked_item::setOpen(lock, false);
    // A tap says when it opens, so the lock does not seem broken.
    lock.addComponent<engine::Button>().addListener([counting = engine::Ref<TimerControl1>(&timer)] {
        // `temp` is read at the moment of the tap, so the toast gives the timer's current value
        // and not the one from when the lock was built.
        if (auto* t = counting.get()) t->engine().device().showToast("Opens by itself in " + round_clock::TimeFormat(t->temp));
    });
    // The item is opened first, while the lock object handed to `setOpen` is still whole; hiding
    // and destroying it come after.
    timer.OnTimerFinish.addListener([&lock] {
        locked_item::setOpen(lock, true);
        lock.setActive(false); // gone from this frame on, not only from the next
        lock.destroy();
    });
}

engine::Button& panelButton(GameObject& panel, std::string name, engine::Vec3 at, std::string words) {
    return ui::button(panel, std::move(name), at, {300, 100}, palette::kRose, std::move(words));
}

// The video offer asks for the video and can be closed like the coin offer.
void videoOfferControls(GameObject& offer) {
    // Both buttons look up their singleton when tapped, so it may be created after this panel;
    // while there is none, the tap does nothing.
    panelButton(offer, "WatchBtn", {0, -150, 0}, "Watch").addListener([] {
        if (auto* service = WatchRewardedVideoAd_CB::instance) service->CallRewardedAd();
    });
    ui::button(offer, "crossbtn", {360, 210, 0}, {90, 90}, palette::kBerry, "X").addListener([] {
        if (auto* panel = Checker::instance) panel->crossbtn();
    });
}

// Short of coins, the notice offers the studio's coin video at once (a coin lock has no video of
// its own); its coins land in the balance and the offer behind stays open.
GameObject& needMoreCoins(GameObject& canvas, DressUpTovel& studio) {
    auto& panel = ui::card(canvas, "NeedMoreCoinsPanel", {0, 120, 0}, {760, 420}, palette::kCream, 48).gameObject();
    ui::label(panel, "Label", {0, 60, 0}, "Not enough coins yet.\nA video adds 100 coins!", 48, palette::kPlum, true, 680);
    // The panel or its button may be absent. The reference is then empty, and "Watch" merely
    // closes the notice.
    auto* coinVideo = studio.CoinsPanel ? studio.CoinsPanel->find("CoinsVideoBtn") : nullptr;
    panelButton(panel, "CoinVideoBtn", {-170, -120, 0}, "Watch").addListener(
        [&panel, video = engine::Ref<engine::Button>(coinVideo ? coinVideo->getComponent<engine::Button>() : nullptr)] {
            panel.setActive(false);
            // Clicking the studio's own button from code runs the listeners it already has, so the
            // coin video is not set up a second time here.
            if (auto* button = video.get()) button->click();
        });
    panelButton(panel, "CloseNoticeBtn", {170, -120, 0}, "OK").addListener([&panel] { panel.setActive(false); });
    panel.setActive(false);
    return panel;
}

// Each offer shows the item it opens beside its words; an item without a picture of its own (a
// make-up shade) leaves the words the whole card.
constexpr float kOfferWordsBeside = 110;
// Words centred on x = 110 and 520 wide reach from -150 to 370, while the picture frame at -250
// and 200 wide ends at -150, so the two meet without overlapping.
constexpr float kOfferWordsWidth = 520;

// `showOffer` finds these two objects by name and dereferences them unchecked, so every offer
// panel needs this call before its first offer.
void addItemPicture(GameObject& offer) {
    auto& frame = ui::card(offer, "ItemFrame", {-250, 40, 0}, {200, 200}, Color::white(), 40).gameObject();
    ui::image(frame, "ItemPicture", {0, 0, 0}, {170, 170}, Color::white()).raycastTarget = false;
    frame.setActive(false);
}

// Works back from the lock to the item: the overlay is a child of the item button, and the item's
// picture is the `Icon` found under that same button.
void showOffer(GameObject& offer, const GameObject& lock, std::string words) {
    const GameObject* item = lock.parent();
    const GameObject* icon = item ? item->find("Icon") : nullptr;
    const auto* art = icon ? icon->getComponent<engine::Image>() : nullptr;
    auto& frame = *offer.find("ItemFrame");
    frame.setActive(art && art->sprite);
    if (frame.activeSelf()) {
        auto& picture = *frame.find("ItemPicture")->getComponent<engine::Image>();
        picture.sprite = art->sprite;
        picture.color = art->color;
    }
    auto& label = *offer.find("Label");
    // Position and width are set in both cases, because the panel still has the layout of the last
    // offer. Without a picture, a card 760 wide gives the words 660.
    label.localPosition = frame.activeSelf() ? engine::Vec3{kOfferWordsBeside, 40, 0} : engine::Vec3{0, 40, 0};
    label.size.x = frame.activeSelf() ? kOfferWordsWidth : offer.size.x - 100;
    label.getComponent<engine::Text>()->text = std::move(words);
}

// A lock of several videos says how far the player is: "1 of 3".
std::string videoOfferWords(const DestroyableRewardedAdCaller_CB& lock) {
    // For 3 videos with 1 watched this gives "Watch 3 videos to unlock: 1 of 3 watched". The
    // smaller of the two numbers is shown, so a count of 4 would still read "3 of 3".
    const int needed = lock.unLockOnVideoCount;
    if (lock.rewardedVideoType != RewardedVideoType::VideoCountUnlock || needed <= 1) return "Watch a video to unlock";
    const std::string of = std::to_string(needed);
    return "Watch " + of + " videos to unlock: " + std::to_string(std::min(lock.watched(), needed)) + " of " + of + " watched";
}

// A short "unlocked" notice after a purchase or a watched video.
GameObject& unlockedNotice(GameObject& canvas) {
    auto& notice = ui::card(canvas, "PanelReward", {0, 600, 0}, {520, 130}, palette::kRose, 65).gameObject();
    ui::label(notice, "Label", {0, 4, 0}, "Unlocked!", 60, Color::white(), true, 480);
    notice.addComponent<PanelReward>();
    // Stays hidden until the `offerClosed` callback switches it on.
    notice.setActive(false);
    return notice;
}

// The callbacks outlive this call, so they hold `Ref`s and test each one before use instead of
// capturing the parameters by reference.
void setStage(DressUpTovel& studio, GameObject& shortPurse, GameObject& notice) {
    auto& stage = studio.gameObject().addComponent<LockStage>();
    engine::Ref<DressUpTovel> self(&studio);
    // Scales the submit button over half a second: to 0 when an offer opens, back to 1 when it
    // closes.
    auto submitTo = [self](float scale) {
        if (auto* s = self.get())
            if (auto* submit = s->submitBtn.get()) s->engine().tweens().scale(*submit, scale, 0.5f).owner(*s);
    };
    stage.offerOpened = [self, submitTo] {
        submitTo(0);
        if (auto* s = self.get(); s && isFree(s->mode())) s->HideTools();
    };
    stage.showCoinOffer = [self](LevelLockTovel& lock) {
        auto* s = self.get();
        auto* panel = s ? s->ItemsUnlockPanleOnCoins.get() : nullptr;
        if (!panel) return;
        // The panel is filled before it is shown, so the previous lock's item does not appear in
        // it.
        showOffer(*panel, lock.gameObject(), "Unlock for " + std::to_string(lock.CoinToUnlock) + " coins");
        panel->setActive(true);
        // One panel stands for many coin locks, so the checker is told which of them this offer is
        // about.
        if (auto* checker = Checker::instance) checker->lock_script = checker->templock = &lock;
    };
    stage.showVideoOffer = [self](DestroyableRewardedAdCaller_CB& lock) {
        auto* s = self.get();
        // Only fills the panel. Showing it is not done here, unlike the coin offer: each video
        // lock holds this same panel as its `confirmationPopup`.
        if (auto* panel = s ? s->ItemsUnlockPanleOnVedioBtn.get() : nullptr) showOffer(*panel, lock.gameObject(), videoOfferWords(lock));
    };
    stage.needMoreCoins = [purse = engine::Ref<GameObject>(&shortPurse)] {
        if (auto* p = purse.get()) p->setActive(true);
    };
    stage.offerClosed = [self, submitTo, shown = engine::Ref<GameObject>(&notice)] {
        submitTo(1);
        if (auto* n = shown.get()) n->setActive(true);
        if (auto* s = self.get())
            for (auto* panel : {s->ItemsUnlockPanleOnCoins.get(), s->ItemsUnlockPanleOnVedioBtn.get()})
                if (panel) panel->setActive(false);
    };
}

// The offers and the coin notice sit low, over the strips and the bar, above the banner: every
// framing shows her face and the previewed item above the strips.
void lowerPanel(GameObject& panel) {
    // Replaces the place the panel was built at: the coin notice moves from y = 120 to -530, and
    // its 760 by 420 card covers 570 by 315.
    panel.localPosition = {0, -530, 0};
    panel.localScale = {0.75f, 0.75f, 1};
}

} // namespace

void addStudioLocks(engine::Scene& scene, DressUpTovel& studio) {
    auto& videoOffer = *studio.ItemsUnlockPanleOnVedioBtn;
    videoOfferControls(videoOffer);
    // The coin notice and the unlocked notice become siblings of the video offer, added after it
    // and so drawn over it.
    auto& canvas = *videoOffer.parent();
    auto& shortPurse = needMoreCoins(canvas, studio);
    // Only the two offers get a picture frame; the coin notice is about no particular item, but it
    // is lowered with them.
    for (auto* panel : {studio.ItemsUnlockPanleOnCoins.get(), &videoOffer}) addItemPicture(*panel);
    for (auto* panel : {studio.ItemsUnlockPanleOnCoins.get(), &videoOffer, &shortPurse}) lowerPanel(*panel);
    // The offers sit just above the banner: it stays away while one is open, whatever asks for it.
    for (auto* offer : {studio.ItemsUnlockPanleOnCoins.get(), &videoOffer}) offer->addComponent<HideAndShowBannerUnlock>();
    setStage(studio, shortPurse, unlockedNotice(canvas));
    for (const auto& run : lock_table::kItemLocks)
        for (int n = run.first; n < run.first + run.count; ++n) {
            // The table counts items from 1 and the button names from 0: item 5 is looked up with
            // index 4, while its lock name ends in 5.
            auto* item = scene.find(ui::indexed(run.button, n - 1));
            // A button this scene does not have is passed over, so the one table can serve studios
            // with different strips.
            if (!item) continue;
            const std::string name = std::string(run.key) + std::to_string(n);
            // The price climbs by `step` from the first item of the run: with `first` 4, `price`
            // 200 and `step` 50, item 6 costs 200 + 50 * 2 = 300. A price of 0 marks a video run.
            if (run.price > 0) coinLock(*item, name, run.price + run.step * (n - run.first));
            else videoLock(*item, name, run.videos, videoOffer);
        }
    for (const auto& timed : lock_table::kTimedLocks) {
        const std::string item = std::to_string(timed.item);
        // An item already bought gets no timed lock at all. The purchase is kept under its own
        // key, `boughtAs` plus the number, apart from the timer's key.
        if (studio.engine().prefs().getInt(std::string(timed.boughtAs) + item) == 1) continue;
        if (auto* button = scene.find(ui::indexed(timed.button, timed.item - 1)))
            timedLock(*button, std::string(timed.key) + item, timed.hours);
    }
}
