/*
 * Runs each kind of ad through a cycle of loaded, shown and loading again, with its state in one
 * slot per kind. Showing a full-screen ad empties its slot and schedules the next load, while a
 * banner keeps its slot loaded. Events go to the listeners first and then to the callbacks of the
 * caller that showed the ad.
 */
#include "services/LocalAdNetwork.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace services {

namespace {

constexpr AdKind kKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen};

} // namespace

void LocalAdNetwork::initialize() {
    if (initialized_) return;
    // Set before the ads arrive, so an onLoaded handler that calls initialize again returns at
    // once.
    initialized_ = true;
    for (AdKind kind : kKinds)
        if (slot(kind).fill) arrived(kind);
}

void LocalAdNetwork::setFill(AdKind kind, bool fill) {
    Slot& s = slot(kind);
    s.fill = fill;
    // Voids a load under way, since no ticket is 0. Fill given before initialize only sets the
    // flag, and the ad arrives when the network starts.
    s.load = 0;
    if (fill && initialized_) {
        arrived(kind);
    } else {
        s.loaded = false;
        if (kind == AdKind::Banner) hideBanner();
    }
}

void LocalAdNetwork::showBanner() {
    if (!isLoaded(AdKind::Banner) || bannerShown()) return;
    card(AdKind::Banner).fill();
    views_.banner->setActive(true);
}

void LocalAdNetwork::hideBanner() { views_.banner->setActive(false); }

bool LocalAdNetwork::show(AdKind kind, std::function<void()> onReward, std::function<void()> onClosed) {
    Slot& s = slot(kind);
    if (!s.loaded) return false;
    // Looked up before the slot changes: a loaded banner passed here throws with its slot still
    // loaded and uncounted.
    FullScreenAd& ad = screen(kind);
    card(kind).fill();
    s.loaded = false;
    ++s.shown;
    // Holds a Ref rather than a bare pointer, so an event that comes after the network is gone
    // reaches no listener.
    auto tell = [self = engine::Ref<LocalAdNetwork>(this), kind](AdEvent event) {
        if (auto* network = self.get())
            for (auto& listener : network->adEventListeners_) listener(kind, event);
    };
    ad.present(
        [tell, onReward = std::move(onReward)] {
            tell(AdEvent::Rewarded);
            if (onReward) onReward();
        },
        [tell, onClosed = std::move(onClosed)] {
            tell(AdEvent::Closed);
            if (onClosed) onClosed();
        });
    tell(AdEvent::Opened);
    loadNext(kind);
    return true;
}

FullScreenAd& LocalAdNetwork::screen(AdKind kind) const {
    switch (kind) {
    case AdKind::Interstitial: return *views_.interstitial;
    case AdKind::Rewarded: return *views_.rewarded;
    case AdKind::AppOpen: return *views_.appOpen;
    case AdKind::Banner: break;
    }
    throw std::invalid_argument("a banner is not shown full screen");
}

HouseCard& LocalAdNetwork::card(AdKind kind) const {
    switch (kind) {
    case AdKind::Banner: return *views_.bannerCard;
    case AdKind::Interstitial: return *views_.interstitialCard;
    case AdKind::Rewarded: return *views_.rewardedCard;
    case AdKind::AppOpen: return *views_.appOpenCard;
    }
    throw std::invalid_argument("no such kind of ad");
}

void LocalAdNetwork::loadNext(AdKind kind) {
    Slot& s = slot(kind);
    if (!s.fill) return;
    // A ticket per load: switching the fill meanwhile makes this one void.
    int ticket = s.load = nextTicket_++;
    engine().scheduler().after(*this, kLoadSeconds, [this, kind, ticket] {
        if (slot(kind).load == ticket) arrived(kind);
    }, true);
}

void LocalAdNetwork::arrived(AdKind kind) {
    Slot& s = slot(kind);
    s.load = 0;
    s.loaded = true;
    // Told last, when the slot already reads as loaded, so the handler can show the ad straight
    // away.
    if (onLoaded) onLoaded(kind);
}

} // namespace services
