#pragma once

namespace engine {
class GameObject;
}

// Gives the built model her life on the stage (ModelLife): her parts move into one child `Sway`
// that sways about her feet, and her head gets the closed lids `Blink` for her blinks. Called
// once everything that hangs on the model has been added.
void addModelLife(engine::GameObject& model);
