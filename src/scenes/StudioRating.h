#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// What the free studios add for rating a finished look: the Done button and the best score on the
// final-look card, the presentation of the model, the comments strip, the failure panel and the
// feedback sounds and sparkles.
void buildStudioRating(engine::GameObject& canvas, DressUpTovel& studio);
