/*
 * Turns enum values into nested maps of one entry each, with the scene's name outside and a single
 * key and value inside.
 */
#include "services/GameAppmatricadataTovel.h"

using analytics_words::name;

GameAppmatricadataTovel::Payload GameAppmatricadataTovel::ReportPrivacyEvent(Scenes scene, privacystate state) const {
    return {{std::string(name(scene)), {{"PrivacyPolicyPanle", std::string(name(state))}}}};
}

GameAppmatricadataTovel::Payload GameAppmatricadataTovel::ReportGameEvent(Scenes scene, selection mode, levelState state) const {
    return {{std::string(name(scene)), {{std::string(name(mode)), std::string(name(state))}}}};
}
