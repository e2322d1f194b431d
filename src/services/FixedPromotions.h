#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace services {

// A fixed link to one store page, set in the scene.
class CrossPromotionObj final : public engine::Behaviour<CrossPromotionObj> {
public:
    static constexpr std::string_view kTypeName = "CrossPromotionObj";

    std::string url;

    void CrossPromtionInvoke();

    static engine::FieldTable fieldTable() { return {engine::field("url", &CrossPromotionObj::url)}; }
    static engine::HandlerTable handlerTable() {
        return {engine::handler("CrossPromtionInvoke", &CrossPromotionObj::CrossPromtionInvoke)};
    }
};

// Pops its object in a while after it appears.
class CrossApper final : public engine::Behaviour<CrossApper> {
public:
    static constexpr std::string_view kTypeName = "CrossApper";

    void onEnable() override;
};

// Opens the promotion panel from the ad test panel.
class ShowCrossPromotion_CB final : public engine::Behaviour<ShowCrossPromotion_CB> {
public:
    static constexpr std::string_view kTypeName = "ShowCrossPromotion_CB";

    engine::GameObject* promo = nullptr;

    void ShowCrossPromo();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("ShowCrossPromo", &ShowCrossPromotion_CB::ShowCrossPromo)};
    }
};

} // namespace services
