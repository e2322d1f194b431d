#pragma once

namespace engine {
class GameObject;
}

// Dresses the studio model for the wardrobe: the skin becomes the skin-tone slot's pictures (the
// body `Char`, `RightArm`, `RighArmHalf`, `LeftArm`, `RightHand`, `Chest`, in tone 1) in place of
// the first-cut plain shapes, the hair and lips take their default pictures, and every garment,
// accessory and face layer the wardrobe shows is added hidden in its place in the drawing order.
void dressFigure(engine::GameObject& model);
