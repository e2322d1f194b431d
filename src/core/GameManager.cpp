/*
 * Gives access to the cross-scene record and lists its fields by name. The record lives inside the
 * current GameSession, so nothing is stored here: instance looks it up at each call, and
 * fieldTable pairs each data member with a text name.
 */
#include "core/GameManager.h"

#include "core/GameSession.h"

// With no session published this throws std::logic_error. The reference points into the session,
// so it must not be kept beyond that session's life.
GameManager& GameManager::instance() { return GameSession::current().record; }

engine::FieldTable GameManager::fieldTable() {
    using engine::field;
    using G = GameManager;
    // The table is written by hand: a member added to the class stays out of it until it gets a
    // line here.
    return {
        field("ScenetoLoad", &G::ScenetoLoad), field("FreeMode", &G::FreeMode),
        field("WhichGamePlay", &G::WhichGamePlay), field("SoundOn", &G::SoundOn),
        field("PopOnHandler", &G::PopOnHandler), field("RightCounter", &G::RightCounter),
        field("LeftCounter", &G::LeftCounter), field("SelectedState", &G::SelectedState),
        field("isLockedClicked", &G::isLockedClicked), field("isfirstTime", &G::isfirstTime),
        field("Scoring", &G::Scoring),
        field("SubmitIsTrue", &G::SubmitIsTrue), field("DescriptionBool", &G::DescriptionBool),
        field("PhotoNo", &G::PhotoNo), field("isAfterHairs", &G::isAfterHairs),
        field("OrderChosen", &G::OrderChosen),
        field("is_old_position", &G::is_old_position),
        field("BagNo", &G::BagNo), field("lahngaNo", &G::lahngaNo), field("suitNo", &G::suitNo),
        field("shoesNo", &G::shoesNo), field("BangelNo", &G::BangelNo), field("BgNo", &G::BgNo),
        field("skinNo", &G::skinNo), field("blushNo", &G::blushNo), field("lanzNo", &G::lanzNo),
        field("lipsNo", &G::lipsNo), field("hairNo", &G::hairNo), field("EaringNo", &G::EaringNo),
        field("EyeShadeNo", &G::EyeShadeNo), field("nacklaceNo", &G::nacklaceNo),
        field("eyeBrowNo", &G::eyeBrowNo), field("eyelashesNo", &G::eyelashesNo),
        field("eyeLinerNo", &G::eyeLinerNo), field("sideitemNo", &G::sideitemNo),
        field("maskno", &G::maskno), field("sideitem2No", &G::sideitem2No),
    };
}
