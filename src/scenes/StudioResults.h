#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// The competition's results panel: the two portraits and star rows, the model's place beside the
// opponent, the category tags and the flipping board, the score badges and bars, the winner
// banners and the closing controls.
void buildStudioResults(engine::GameObject& canvas, DressUpTovel& studio);
