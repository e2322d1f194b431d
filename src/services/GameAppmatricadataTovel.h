#pragma once
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Published.h"
#include "services/AnalyticsVocabulary.h"

// The game's own event builder: forms the privacy and game event payloads. They have no service
// to go to yet, so the builder only hands them back.
class GameAppmatricadataTovel final : public engine::Behaviour<GameAppmatricadataTovel>,
                                      public engine::Published<GameAppmatricadataTovel> {
public:
    static constexpr std::string_view kTypeName = "GameAppmatricadataTovel";
    // The instance created last.
    static inline GameAppmatricadataTovel*& instace = engine::Published<GameAppmatricadataTovel>::instance;

    // { scene: { inner key: inner value } }
    using Payload = std::map<std::string, std::map<std::string, std::string>>;

    void awake() override { publish(); }

    // { scene: { "PrivacyPolicyPanle": state } }
    Payload ReportPrivacyEvent(Scenes scene, privacystate state) const;
    // { scene: { selection: level state } }
    Payload ReportGameEvent(Scenes scene, selection mode, levelState state) const;
};
