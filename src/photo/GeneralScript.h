#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Published.h"
#include "services/ErrorReporter.h"

namespace engine {
class Engine;
}

// The app-wide capture-and-share service. So far only its error reporter, to which the ad
// package hands every failure it catches.
class GeneralScript final : public engine::Behaviour<GeneralScript>,
                            public engine::Published<GeneralScript>,
                            public services::ErrorReporter {
public:
    static constexpr std::string_view kTypeName = "GeneralScript";
    static inline GeneralScript*& _instance = engine::Published<GeneralScript>::instance;

    // Creates the one kept across scenes, as the app does at launch.
    static void install(engine::Engine& engine);

    // The first instance created holds both places until it is destroyed.
    void awake() override;

    // There is no crash-report service: the failure is noted in the log and goes no further.
    void SendExceptionEmail(const std::string& exception, const std::string& function) override;
};
