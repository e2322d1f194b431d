#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// The model alive on the stage: she blinks every few seconds and, standing idle and seen whole,
// sways a little about her feet. The sway turns `Sway`, the one child of the model that holds all her parts, so
// the model itself stays where the framings put her; it rests upright while a framing moves her
// or a finger is down (painting, dragging).
class ModelLife final : public engine::Behaviour<ModelLife> {
public:
    static constexpr std::string_view kTypeName = "ModelLife";

    engine::Ref<engine::GameObject> Sway;
    engine::Vec2 feet;                          // the sway's pivot, in the model's units
    engine::Ref<engine::GameObject> Blink;      // the closed lids, shown for a blink
    std::vector<engine::Ref<engine::Image>> Lids;
    engine::Ref<engine::Image> Skin;            // her body picture "ch/N": the lids take tone N

    static constexpr float kBlinkSeconds = 0.13f;
    static constexpr float kSwayDegrees = 0.6f;
    static constexpr float kSwayPeriod = 5;

    void update() override;
    void onDisable() override;

    static engine::FieldTable fieldTable();

private:
    void blink(float dt);
    void sway(float dt);
    bool framingMoves();
    void turn(float degrees);

    float nextBlink_ = 2;
    float blinkLeft_ = 0;
    int blinks_ = 0;
    float swayClock_ = 0;
    float swayAngle_ = 0;
    engine::Affine lastFraming_{};
};
