/*
 * Builds the greeting that stands between a rated look and the chest, with a video offer on its
 * card. buildStudioCongratulations takes the chest the studio already holds, adds the panel as its
 * sibling, then stores the panel in ChestPanle, so that opening ChestPanle brings up the greeting
 * and Continue passes on to the chest. The chest and the rating's ScoreCard must therefore be in
 * place before it runs. addDoubleScoreVideo only wires parts together: a finished video notifies
 * both the component that pays and the one that holds the offer.
 */
#include "scenes/StudioCongratulations.h"

#include "competition/Congo.h"
#include "competition/rating/FreeRating.h"
#include "competition/rating/RatingCard.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "progression/AddCoinsAsReward.h"
#include "scenes/DoubleScoreOffer.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "studio/DressUpTovel.h"

namespace {
using engine::Color;
using engine::GameObject;

// Twice the look's score in coins for a finished video, paid once, with a shower of coins.
void addDoubleScoreVideo(GameObject& card) {
    auto& offer = ui::label(card, "DoubleOffer", {0, -10, 0}, "", 38, palette::kPlum, false, 740);
    auto& row = card.addChild("DoubleReward");
    row.localPosition = {0, -130, 0};
    ui::picture(row, "Coin", {-270, 0, 0}, {80, 80}, Color::white(), "ui/coin");
    // Two components share this label: AddCoinsAsReward holds it as txt and DoubleScoreOffer as
    // Amount.
    auto& amount = ui::label(row, "DoubleAmount", {-160, 0, 0}, "", 56, palette::kPlum, true);
    auto& button = ui::button(row, "DoubleVideoBtn", {130, 0, 0}, {360, 110}, palette::kRose, "Watch a video");
    auto& shower = studio_widgets::burst(row, "CoinsParticle", {-220, 0, 0}, {160, 0.9f, 420, 22, palette::kGold, {0, -600}}, 0.4f);

    auto& video = button.gameObject().addComponent<RewardVideoAdCaller_CB>();
    button.addListener(video, "CallRewardedVideo");
    auto& reward = button.gameObject().addComponent<AddCoinsAsReward>();
    reward.txt = &amount;
    reward.CoinsParticle = shower.getComponent<engine::ParticleSystem>();
    auto& sound = row.addChild("CoinSound").addComponent<engine::AudioSource>();
    sound.clip = "sounds/coins";
    sound.playOnAwake = false;
    reward.CoinSound = &sound;

    auto& shown = card.addComponent<DoubleScoreOffer>();
    shown.Offer = &offer;
    shown.Amount = &amount;
    shown.VideoButton = &button.gameObject();
    // Both handlers are found by name, so the compiler can't catch a misspelling; keep the
    // capitals of DoubleREward as they are.
    video.OnWatchVideoSuccess.addListener(reward, "DoubleREward");
    video.OnWatchVideoSuccess.addListener(shown, "Paid");
}

} // namespace

void buildStudioCongratulations(DressUpTovel& studio) {
    GameObject& chest = *studio.ChestPanle;
    // Beside the chest on its own layer, so the panel too covers every studio control.
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.55f};
    auto& panel = ui::image(*chest.parent(), "CongoPanel", {0, 0, 0}, {1080, 1920}, dim).gameObject();
    auto& card = ui::card(panel, "Card", {0, 120, 0}, {820, 820}, palette::kCream, 48).gameObject();
    ui::label(card, "Title", {0, 330, 0}, "Congratulations!", 64, palette::kBerry, true, 740);
    ui::label(card, "Text", {0, 230, 0}, "Your look has been rated.", 40, palette::kPlum, false, 700);
    auto& emoji = ui::image(card, "Emoji", {0, 110, 0}, {130, 130}, palette::kGold, "ui/star").gameObject();
    addDoubleScoreVideo(card);

    auto& next = ui::button(card, "Continue", {0, -300, 0}, {380, 110}, palette::kBerry, "Continue");
    next.gameObject().localScale = {0, 0, 1}; // grows in once the player has had a moment with the look
    // The chest pays coins of its own, so the rating's card goes as the chest opens.
    next.addListener([panel = engine::Ref<GameObject>(&panel), chest = engine::Ref<GameObject>(&chest),
                      card = studio.part<FreeRating>()->ScoreCard] {
        // The targets were captured while building, and each is tested because it may be gone or
        // unset by the time of the tap. A ScoreCard given to the rating later would not be hidden
        // here.
        if (panel) panel->setActive(false);
        if (card) card->gameObject().setActive(false);
        if (chest) chest->setActive(true);
    });

    auto& congo = panel.addComponent<Congo>();
    congo.Continue = &next.gameObject();
    congo.Emoji = &emoji;
    panel.setActive(false);
    // The old chest is now reached through Continue's listener. A second run would take this panel
    // for the chest and put another greeting before it.
    studio.ChestPanle = &panel;
}
