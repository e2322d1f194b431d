#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"

// Decides the launch variant "GameLaunch" at start-up: 1 opens the painting studio first, 0 the
// dress-up studio. Once the remote configuration has been read with a connection ("MedelFashion"
// 1), the decision stands for good.
class AbTestingSet final : public engine::Behaviour<AbTestingSet> {
public:
    static constexpr std::string_view kTypeName = "AbTestingSet";

    // Writes variant 1 while nothing is decided and, the configuration being ready at start-up
    // here, decides at once.
    void start() override;
    void OnCheckLoadGameLaunchDivider();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("OnCheckLoadGameLaunchDivider", &AbTestingSet::OnCheckLoadGameLaunchDivider)};
    }
};

// Starts the analytics service when its scene starts (once per run).
class StartAnalytics final : public engine::Behaviour<StartAnalytics> {
public:
    static constexpr std::string_view kTypeName = "StartAnalytics";

    void start() override;
};
