#pragma once
#include "engine/ActionList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// The privacy consent: asked once, remembered in "PrivacyPolicy"; consent runs OnAcceptPolicy
// (the scene binds the ad networks' start to it).
class PrivacyPanel_CB final : public engine::Behaviour<PrivacyPanel_CB> {
public:
    static constexpr std::string_view kTypeName = "PrivacyPanel_CB";

    engine::Ref<engine::GameObject> PPPanel;
    engine::ActionList OnAcceptPolicy;

    // Consent given before goes straight on; otherwise the panel asks.
    void ShowPolicy();
    void AcceptOurPrivacyPolicy();
    void VisitWebsite();

    static engine::HandlerTable handlerTable();
};
