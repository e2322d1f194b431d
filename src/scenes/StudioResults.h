#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// The competition's results panel: the two portraits, the model's place beside the opponent and
// the star rows the reveal fills.
void buildStudioResults(engine::GameObject& canvas, DressUpTovel& studio);
