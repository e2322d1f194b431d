#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/PingLink.h"

// The probe that ad requests wait on: it pings a fixed public address and answers whether the
// connection is good enough for the mediated network.
class CheckInternetConnectivity_CB final : public engine::Behaviour<CheckInternetConnectivity_CB> {
public:
    static constexpr std::string_view kTypeName = "CheckInternetConnectivity_CB";
    using Answer = std::function<void(bool ok, int ping)>;

    CheckInternetConnectivity_CB(std::string pingAddress, engine::Ref<services::PingLink> link)
        : pingAddress(std::move(pingAddress)), link(link) {}

    float timeOut = 1.0f;
    std::string pingAddress;
    engine::Ref<services::PingLink> link;

    // Answers with ok when the reply came in time and took at most 119 ms; ping is the round trip
    // in ms, -1 without a reply. A request made while a check runs is dropped unanswered.
    void CheckInternetConnection(Answer action);

    void onDisable() override { checking_ = false; } // deactivation ends the check's routine

    static engine::FieldTable fieldTable();

private:
    engine::Routine Check(Answer action);

    bool checking_ = false;
};
