/*
 * Keeps one permission flag up to date from the events of two ad networks and reads it when the
 * app returns to the foreground. The listeners are attached once, in awake, so the facade and its
 * networks must exist by then; without a facade nothing is listened to.
 */
#include "services/ResumeAd.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/AssignAdIds_CB.h"
#include "services/RemoteSwitches.h"

using services::AdEvent;
using services::AdKind;

namespace {

constexpr float kAfterMediatedSeconds = 2;
constexpr float kAfterStaticSeconds = 0.5f;

// Leaves app-open ads out, so a mediated one neither clears nor renews the permission.
bool fullScreen(AdKind kind) { return kind == AdKind::Interstitial || kind == AdKind::Rewarded; }

} // namespace

void ResumeAd::awake() {
    resumeAllowed = false;
    auto* facade = AssignAdIds_CB::instance;
    if (!facade) return;
    auto self = engine::Ref<ResumeAd>(this);
    if (auto* mediated = facade->mediatedNetwork.get())
        mediated->listen([self](AdKind kind, AdEvent event) {
            auto* resume = self.get();
            if (!resume || !fullScreen(kind)) return;
            // For a mediated video the wait counts from its payout, and its closing starts no
            // other; for an interstitial it counts from the closing.
            if (event == AdEvent::Opened) resume->resumeAllowed = false;
            else if (event == AdEvent::Rewarded || kind == AdKind::Interstitial) resume->allowAfter(kAfterMediatedSeconds);
        });
    if (auto* statics = facade->staticNetwork.get())
        statics->listen([self](AdKind kind, AdEvent event) {
            auto* resume = self.get();
            if (!resume) return;
            if (kind == AdKind::Rewarded) resume->allowAfter(kAfterStaticSeconds);
            if (kind != AdKind::Interstitial || event != AdEvent::Closed) return;
            resume->allowAfter(kAfterStaticSeconds);
            if (auto* remote = services::RemoteSwitches::instance; remote && remote->flag("OpenAppads")) resume->resumeAllowed = true;
        });
}

void ResumeAd::OnApplicationForeground() {
    services::guarded([this] {
        auto* facade = AssignAdIds_CB::instance;
        auto* statics = facade ? facade->staticNetwork.get() : nullptr;
        // Showing the ad empties its slot, so a second return before the next one has loaded shows
        // nothing.
        if (resumeAllowed && statics && statics->isLoaded(AdKind::AppOpen)) statics->show(AdKind::AppOpen);
    });
}

// The final true makes the delay run in real time.
void ResumeAd::allowAfter(float realSeconds) {
    engine().scheduler().after(*this, realSeconds, [this] { resumeAllowed = true; }, true);
}
