#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The competition's versus screen: the player's and the opponent's cards slide in, the studio
// searches an opponent, then both progress bars fill from the rounds the player has played.
class MultiDescriptionPanel final : public engine::Behaviour<MultiDescriptionPanel>, public engine::Published<MultiDescriptionPanel> {
public:
    static constexpr std::string_view kTypeName = "MultiDescriptionPanel";

    // The live versus screen, for the studio's search to report to.

    // Entrance.
    engine::Ref<engine::GameObject> connectingImage;
    engine::Ref<engine::Image> MyBar;
    engine::Ref<engine::GameObject> BgCard;
    engine::Ref<engine::GameObject> Vrs;
    engine::Ref<engine::GameObject> MyPanel;
    engine::Ref<engine::GameObject> OtherPanel;

    // Bars.
    float barvalur = 0.05f;
    float OtherVlue = 0;
    engine::Ref<engine::Image> OtherBar;
    engine::Ref<engine::GameObject> startBtn;

    void onEnable() override;
    void start() override;

    void BarFillingToshow();
    void ShowStartBtn();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    engine::Routine ShowPanel();
    void slideCardsIn();
    void showPlayerPortrait();
};
