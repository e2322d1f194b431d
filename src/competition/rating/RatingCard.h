#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

// The rated look's card: her style score out of ten, the same score in stars, a comment that
// says what would lift it, and what the look is worth in coins. Hidden until a look is rated.
class RatingCard final : public engine::Behaviour<RatingCard> {
public:
    static constexpr std::string_view kTypeName = "RatingCard";

    engine::Ref<engine::Text> ScoreText;
    std::vector<engine::Ref<engine::GameObject>> Stars; // the lit stars, left to right, over their dim places
    engine::Ref<engine::Text> CommentText;
    engine::Ref<engine::Text> CoinsText;

    void show(int styleScore, int coins);

    // One star for every two points, a half rounded up.
    static int litStars(int styleScore);
    static std::string_view commentFor(int styleScore);
};
