#pragma once

namespace engine {
class GameObject;
}

namespace progression {

// A copy of a template object of the coin effects (a coin, a number pop-up), made under parent:
// its transform, activity, pictures, labels and coin behaviours (their settings, not their
// progress), and the same of its children. Other components stay with the template.
engine::GameObject& copyTemplate(const engine::GameObject& original, engine::GameObject& parent);

} // namespace progression
