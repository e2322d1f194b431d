/*
 * Reads a score and a round counter from the preferences at start, then picks the number for the
 * label. The higher score is remembered in the component's own field and not written back to the
 * preferences.
 */
#include "competition/ScoringScene.h"

#include "engine/Engine.h"

void ScoringScene::start() {
    publish();
    auto& prefs = engine().prefs();
    ScoreValue = prefs.getInt(SceneName);
    Levelcount = prefs.getInt(LevelPlayed);
    ScoreAdding();
}

void ScoringScene::ScoreAdding() {
    int shown = ScoreValue;
    // With 80 remembered and 50 stored, round 2 shows 80, while round 1 shows 50 and remembers it.
    if (Levelcount >= 2 && ScoreValue < oldscore) {
        shown = oldscore;
    } else {
        oldscore = ScoreValue;
    }
    if (auto* label = Score.get()) label->text = std::to_string(shown);
}

engine::HandlerTable ScoringScene::handlerTable() {
    return {engine::handler("ScoreAdding", &ScoringScene::ScoreAdding)};
}

engine::FieldTable ScoringScene::fieldTable() {
    using engine::field;
    using S = ScoringScene;
    return {field("ScoreValue", &S::ScoreValue), field("oldscore", &S::oldscore),
            field("Levelcount", &S::Levelcount), field("SceneName", &S::SceneName),
            field("LevelPlayed", &S::LevelPlayed)};
}
