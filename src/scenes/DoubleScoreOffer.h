#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

// The congratulations panel's offer of twice the look's score in coins for a video: each showing
// reads the score just rated; once a video has paid, the offer is spent.
class DoubleScoreOffer final : public engine::Behaviour<DoubleScoreOffer> {
public:
    static constexpr std::string_view kTypeName = "DoubleScoreOffer";

    engine::Ref<engine::Text> Offer;
    engine::Ref<engine::Text> Amount;
    engine::Ref<engine::GameObject> VideoButton;

    void onEnable() override;
    void Paid();

    static engine::HandlerTable handlerTable() { return {engine::handler("Paid", &DoubleScoreOffer::Paid)}; }

private:
    bool paid_ = false;
};
