/*
 * Fills the banner on enable, the player's half from stored preferences and the opponent's from
 * the VersusScreen part, which may be absent.
 */
#include "competition/effects/TowSidedBg.h"

#include "competition/versus/VersusScreen.h"
#include "engine/Engine.h"
#include "studio/DressUpTovel.h"

void TowSidedBg::onEnable() {
    auto& prefs = engine().prefs();
    if (PlayerID) PlayerID->text = prefs.getString("MyId");
    // PicNo counts from 1, so 3 picks MyIamge[2]. Unless PicTrue is 1 the first entry is used.
    const int avatar = prefs.getInt("PicTrue") == 1 ? prefs.getInt("PicNo") - 1 : 0;
    if (PlayerFace && avatar >= 0 && avatar < static_cast<int>(MyIamge.size())) PlayerFace->sprite = MyIamge[avatar];

    auto* versus = studioPart<VersusScreen>();
    if (!versus) return;
    if (OpenentID && versus->Id) OpenentID->text = versus->Id->text;
    if (OponentFace && versus->FlagNo >= 0 && versus->FlagNo < static_cast<int>(versus->Icons_Array.size()))
        OponentFace->sprite = versus->Icons_Array[versus->FlagNo];
}

void TowSidedBg::ShowParticle() {
    for (auto* effect : {VsParticle1, VsParticle2})
        if (effect) effect->play();
}
