#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Reflection.h"

// A card's label of a stored best score. Which score and which round counter it reads are set
// on the card (`SceneName`, `LevelPlayed`).
class ScoringScene final : public engine::Behaviour<ScoringScene>, public engine::Published<ScoringScene> {
public:
    static constexpr std::string_view kTypeName = "ScoringScene";

    engine::Ref<engine::Text> Score;
    int ScoreValue = 0;
    int oldscore = 0;
    int Levelcount = 0;
    std::string SceneName;   // key of the stored score
    std::string LevelPlayed; // key of its round counter

    void start() override;

    // From the second round on a lower stored score does not replace the one already shown.
    void ScoreAdding();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();
};
