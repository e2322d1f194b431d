#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// The reward chest every studio opens after a finished round: coins, experience, the multiplier
// bar and the avatar offer. Hidden until the round shows it.
void buildStudioChest(engine::GameObject& canvas, DressUpTovel& studio);
