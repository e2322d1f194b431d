#pragma once
#include <functional>

namespace engine {

class Component;
class GameObject;

// Adds to `copy` the copy of one component of the original the engine does not know; game code
// passes one for its own behaviours (their settings, not their progress).
using ComponentCopier = std::function<void(const Component& original, GameObject& copy)>;

// A copy of a template object made under `parent`: its name, tag, transform, size and activity,
// its pictures, labels and 2D boxes, and the same of its children. Other components stay with the
// template unless `copyOther` copies them.
GameObject& instantiate(const GameObject& original, GameObject& parent, const ComponentCopier& copyOther = {});

} // namespace engine
