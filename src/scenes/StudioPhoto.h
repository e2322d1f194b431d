#pragma once

namespace engine {
class GameObject;
}
class DressUpTovel;

// The studio's camera buttons and the preview panel where the photo waits to be saved or shared.
void buildStudioPhoto(engine::GameObject& canvas, DressUpTovel& studio);
