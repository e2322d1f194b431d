#pragma once
#include <string>

#include "engine/Component.h"

// The app-wide capture-and-share service. So far only its error reporter, to which the ad
// package hands every failure it catches.
class GeneralScript final : public engine::Behaviour<GeneralScript> {
public:
    static constexpr std::string_view kTypeName = "GeneralScript";
    // The first instance created holds the place until it is destroyed.
    static inline GeneralScript* _instance = nullptr;

    void awake() override;
    void onDestroy() override;

    // There is no crash-report service: the failure is noted in the log and goes no further.
    void SendExceptionEmail(const std::string& exception, const std::string& function);
};
