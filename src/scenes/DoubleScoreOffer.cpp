#include "scenes/DoubleScoreOffer.h"

#include <string>

#include "core/GameManager.h"

void DoubleScoreOffer::onEnable() {
    if (paid_) return;
    // The one number on the card is what the video pays: twice the look's value.
    const int pays = 2 * GameManager::instance().Scoring;
    if (auto* offer = Offer.get()) offer->text = "Watch a video to win " + std::to_string(pays) + " coins!";
    if (auto* amount = Amount.get()) amount->text = std::to_string(pays);
}

void DoubleScoreOffer::Paid() {
    paid_ = true;
    if (auto* button = VideoButton.get()) button->setActive(false);
    if (auto* offer = Offer.get()) offer->text = "Added to your coins!";
}
