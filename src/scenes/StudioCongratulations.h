#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// The free studios greet a rated look with the congratulations panel `Congo` before the chest:
// the rating opens the panel in the chest's place, and its Continue button opens the chest. On it
// a video pays twice the look's score in coins.
void buildStudioCongratulations(DressUpTovel& studio);
