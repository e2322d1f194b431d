#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"

// The app-open ad when the player comes back to the game. It is allowed only a while after the
// last full-screen ad, so that returning from an ad's own page shows no second one: every
// mediated interstitial or video clears the permission, and it comes back 2 s (real time) after
// the mediated ad closes or pays, 0.5 s after a static one.
class ResumeAd final : public engine::Behaviour<ResumeAd> {
public:
    static constexpr std::string_view kTypeName = "ResumeAd";

    bool resumeAllowed = false; // cleared at launch

    void awake() override;
    // The app came back to the foreground.
    void OnApplicationForeground();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("OnApplicationForeground", &ResumeAd::OnApplicationForeground)};
    }
    static engine::FieldTable fieldTable() { return {engine::field("resumeAllowed", &ResumeAd::resumeAllowed)}; }

private:
    void allowAfter(float realSeconds);
};
