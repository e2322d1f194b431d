#pragma once

namespace engine {
class GameObject;
}

// Adds every garment, accessory and face layer the wardrobe shows to the model, hidden, in its
// place in the drawing order, with the short animations the wardrobe plays on them.
void dressFigure(engine::GameObject& model);
