#pragma once

namespace engine {
class GameObject;
}
class SelectionSceneTovel;

// The competition list's locked events open with coins or one video: a tap on a lock offers both.
void addEventLocks(engine::GameObject& canvas, SelectionSceneTovel& list);
