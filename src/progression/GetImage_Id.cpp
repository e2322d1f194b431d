/*
 * Turns the zone a moving pointer touches into the gift box's current multiplier and claim label.
 */
#include "progression/GetImage_Id.h"

#include <string>

#include "engine/GameObject.h"
#include "progression/GiftBoxScriptTovel.h"
#include "progression/GiftBoxSteps.h"
#include "progression/Picter_Id.h"

void GetImage_Id::onTriggerEnter(engine::BoxCollider2D& other) {
    auto& zone = other.gameObject();
    if (zone.tag != kZoneTag) return;
    auto* multiplier = zone.getComponent<Picter_Id>();
    if (!multiplier) return;
    CurrentId() = multiplier->Update_Id;
    auto* box = GiftBoxScriptTovel::instance;
    // Once paid, the claim keeps the amount it paid.
    if (!box || box->isDoubleReward) return;
    box->MultipleReward = CurrentId();
    // A reward of 320 on a zone worth 3 reads "Claim +960"; nothing is paid here.
    gift_box::write(box->RewardedValue, "Claim +" + std::to_string(box->AddCoinsAsReward * CurrentId()));
}
