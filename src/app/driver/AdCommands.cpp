/*
 * Script commands that set up the ad services and check what came of them. Handlers look up the
 * live components through the engine and then change a setting or compare a result. A wrong word
 * or a missing service throws Malformed, while an expectation that does not hold throws Failure.
 * The table at the end ties each command word to its handler.
 */
#include <optional>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "services/AdsInitilizer.h"
#include "services/AssignAdIds_CB.h"

namespace driver {

namespace {

using services::AdKind;

// An unknown word gives nullopt rather than an error, because the callers accept different kinds
// and word their own messages: ads takes all four, expectAds refuses banner.
std::optional<AdKind> kindNamed(std::string_view word) {
    if (word == "banner") return AdKind::Banner;
    if (word == "interstitial") return AdKind::Interstitial;
    if (word == "rewarded") return AdKind::Rewarded;
    if (word == "appopen") return AdKind::AppOpen;
    return std::nullopt;
}

AssignAdIds_CB& facade(Context& ctx) {
    if (auto* facade = ctx.game.engine().findComponent<AssignAdIds_CB>()) return *facade;
    throw Malformed("the ad services are not installed");
}

// The fill changes only after all three words have been checked, so a malformed line leaves the
// network as it was.
void ads(Context& ctx, const Args& a) {
    services::LocalAdNetwork* network = nullptr;
    if (a[0] == "mediated") network = facade(ctx).mediatedNetwork.get();
    else if (a[0] == "static") network = facade(ctx).staticNetwork.get();
    else throw Malformed("expected NETWORK static or mediated, got " + inQuotes(a[0]));
    auto kind = kindNamed(a[1]);
    if (!kind) throw Malformed("expected KIND banner, interstitial, rewarded or appopen, got " + inQuotes(a[1]));
    if (a[2] != "on" && a[2] != "off") throw Malformed("expected on or off, got " + inQuotes(a[2]));
    network->setFill(*kind, a[2] == "on");
}

void ping(Context& ctx, const Args& a) {
    int ms = parseInt(a[0]);
    // Zero is accepted and stands for an immediate answer.
    if (ms < 0) throw Malformed("a ping cannot take a negative time");
    auto* link = ctx.game.engine().findComponent<services::PingLink>();
    if (!link) throw Malformed("the ad services are not installed");
    link->roundTripMs = ms;
}

void expectBanner(Context& ctx, const Args& a) {
    if (a[0] != "visible" && a[0] != "hidden") throw Malformed("expected visible or hidden, got " + inQuotes(a[0]));
    std::string actual = facade(ctx).IsBannerShown() ? "visible" : "hidden";
    if (actual != a[0]) throw Failure("banner: expected " + a[0] + ", actual " + actual);
}

// Adds up the ads of this kind shown by both networks and wants the exact sum: 2 mediated and 1
// static satisfy 3, not 2. A network that does not exist adds nothing.
void expectAds(Context& ctx, const Args& a) {
    auto kind = kindNamed(a[0]);
    // Banners are not counted here; expectBanner checks whether one is visible.
    if (!kind || *kind == AdKind::Banner)
        throw Malformed("expected KIND interstitial, rewarded or appopen, got " + inQuotes(a[0]));
    int expected = parseInt(a[1]);
    int actual = 0;
    for (auto& network : {facade(ctx).mediatedNetwork, facade(ctx).staticNetwork})
        if (network) actual += network->shownCount(*kind);
    if (actual != expected)
        throw Failure(a[0] + " ads shown: expected " + std::to_string(expected) + ", actual " + std::to_string(actual));
}

void expectEvent(Context& ctx, const Args& a) {
    auto* analytics = facade(ctx).analytics.get();
    // With no analytics object nothing can have been logged, so that fails just as a missing text
    // does.
    if (!analytics || !analytics->contains(a[0])) throw Failure("no analytics event contains " + inQuotes(a[0]));
}

// The player accepted the privacy policy on an earlier launch: the answer is stored and the
// networks are up, as the start-up leaves them, for a script that opens its scene directly.
void consented(Context& ctx, const Args&) {
    ctx.game.engine().prefs().setInt("PrivacyPolicy", 1);
    // Without a live AdsInitilizer only the answer is stored, and the command still succeeds.
    if (auto* ads = ctx.game.engine().findComponent<AdsInitilizer>()) ads->startNetworks();
}

void expectEventOn(Context& ctx, const Args& a) {
    auto* analytics = facade(ctx).analytics.get();
    // Takes the event's kind along with the text, so the same text logged under another kind is
    // not meant to satisfy it.
    if (!analytics || !analytics->contains(a[0], a[1]))
        throw Failure("no " + a[0] + " analytics event contains " + inQuotes(a[1]));
}

} // namespace

// The two numbers are the fewest and the most arguments. Handlers index their arguments without
// checking the count, so a handler that reads one more needs its minimum raised here.
std::vector<Command> adCommands() {
    return {
        {"consented", 0, 0, "consented", consented},
        {"ads", 3, 3, "ads static|mediated banner|interstitial|rewarded|appopen on|off", ads},
        {"ping", 1, 1, "ping MS", ping},
        {"expect-banner", 1, 1, "expect-banner visible|hidden", expectBanner},
        {"expect-ads", 2, 2, "expect-ads interstitial|rewarded|appopen N", expectAds},
        {"expect-event", 1, 1, "expect-event TEXT", expectEvent},
        {"expect-event-on", 2, 2, "expect-event-on progression|design|ad|custom TEXT", expectEventOn},
    };
}

} // namespace driver
