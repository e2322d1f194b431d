/*
 * Fills in the offer on each enabling until Paid, which credits no coins itself, marks it spent.
 */
#include "scenes/DoubleScoreOffer.h"

#include <string>

#include "core/GameManager.h"

void DoubleScoreOffer::onEnable() {
    // Keeps the thank-you text when the panel is shown again.
    if (paid_) return;
    const int score = GameManager::instance().Scoring;
    if (auto* offer = Offer.get())
        offer->text = "Your look scored " + std::to_string(score) + ". Watch a video for twice that in coins!";
    if (auto* amount = Amount.get()) amount->text = std::to_string(2 * score);
}

void DoubleScoreOffer::Paid() {
    paid_ = true;
    if (auto* button = VideoButton.get()) button->setActive(false);
    if (auto* offer = Offer.get()) offer->text = "Added to your coins!";
}
