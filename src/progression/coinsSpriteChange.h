#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Texture.h"

// A sparkle or a spinning coin: its image steps through the pictures, one every 0.1 s, round and
// round for as long as the object lives (hidden or not, like a repeating call).
class coinsSpriteChange final : public engine::Behaviour<coinsSpriteChange> {
public:
    static constexpr std::string_view kTypeName = "coinsSpriteChange";
    static constexpr float kFrameSeconds = 0.1f;

    std::vector<engine::Sprite> DiamondImages;
    int imagesCount = 0; // the picture shown next

    void start() override;

    static engine::FieldTable fieldTable() { return {engine::field("imagesCount", &coinsSpriteChange::imagesCount)}; }

private:
    void showNext();
};
