#pragma once

namespace engine {
class GameObject;
}

namespace progression {

// A copy of a template object of the coin effects (a coin, a number pop-up), made under parent,
// with its coin behaviours (their settings, not their progress).
engine::GameObject& copyTemplate(const engine::GameObject& original, engine::GameObject& parent);

} // namespace progression
