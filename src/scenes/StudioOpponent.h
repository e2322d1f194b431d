#pragma once

namespace engine {
class GameObject;
}
class VersusScreen;

// The opponent in the studio: her round badge beside the coins and her figure for the results.
void buildOpponent(engine::GameObject& canvas, VersusScreen& versus);
