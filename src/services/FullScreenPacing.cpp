#include "services/FullScreenPacing.h"

#include "engine/Engine.h"

namespace services {

void FullScreenPacing::watch(LocalAdNetwork& network) {
    network.listen([self = engine::Ref<FullScreenPacing>(this)](AdKind, AdEvent event) {
        auto* pacing = self.get();
        if (!pacing) return;
        if (event == AdEvent::Opened) pacing->opened();
        else if (event == AdEvent::Closed) pacing->closed();
    });
}

bool FullScreenPacing::interstitialAllowed() const {
    if (showing_ > 0) return false;
    return !closedOnce_ || engine().time().unscaledTime - lastClosedAt_ >= kQuietSeconds;
}

// Music is whatever loops: it stops under the ad and starts its loop again after, while the
// short effects of a tap simply end.
void FullScreenPacing::opened() {
    if (showing_++ > 0) return;
    engine().visitObjects([this](engine::GameObject& object) {
        if (auto* source = object.getComponent<engine::AudioSource>(); source && source->loop && source->isPlaying()) {
            source->stop();
            pausedMusic_.emplace_back(source);
        }
    });
}

void FullScreenPacing::closed() {
    if (showing_ == 0 || --showing_ > 0) return;
    closedOnce_ = true;
    lastClosedAt_ = engine().time().unscaledTime;
    for (auto& music : pausedMusic_)
        if (auto* source = music.get(); source && source->gameObject().activeInHierarchy()) source->play();
    pausedMusic_.clear();
}

} // namespace services
