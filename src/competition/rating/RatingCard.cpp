/*
 * Turns a style score and a coin amount into the card's texts and lit stars, then reveals the
 * card. Each label and star is optional, and a missing one is skipped.
 */
#include "competition/rating/RatingCard.h"

#include <string>

namespace {

constexpr int kBestScore = 10;

// Highest first: a look that is only a dress is told what would make it shine.
struct Remark {
    int from;
    std::string_view comment;
};
constexpr Remark kRemarks[] = {
    {9, "Flawless! A true star look."},
    {8, "Stunning! Every detail works."},
    {0, "Lovely dress! Add make-up or hair to shine."},
};

} // namespace

// Integer division does the rounding: 9 gives 5 stars, 8 gives 4 and 5 gives 3.
int RatingCard::litStars(int styleScore) { return (styleScore + 1) / 2; }

std::string_view RatingCard::commentFor(int styleScore) {
    for (const Remark& remark : kRemarks)
        if (styleScore >= remark.from) return remark.comment;
    // Reached only by a score below 0, since the last row accepts everything from 0 up.
    return kRemarks[std::size(kRemarks) - 1].comment;
}

void RatingCard::show(int styleScore, int coins) {
    if (auto* text = ScoreText.get()) text->text = std::to_string(styleScore) + "/" + std::to_string(kBestScore);
    const int lit = litStars(styleScore);
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        if (auto* star = Stars[i].get()) star->setActive(i < lit);
    if (auto* text = CommentText.get()) text->text = std::string(commentFor(styleScore));
    if (auto* text = CoinsText.get()) text->text = std::to_string(coins);
    // Comes last, so the card is already filled in when it appears.
    gameObject().setActive(true);
}
