#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

namespace engine {
class Engine;
}

// What both gift boxes do alike.
namespace gift_box {

// The coin bar shows the stored balance.
void showBalance(engine::Engine& engine, const engine::Ref<engine::Text>& coinBarText);
// A paid-out reward button: no second tap, its label greyed to half-white.
void spendRewardButton(const engine::Ref<engine::GameObject>& button);
// Holds the pose of an object's own animation where it is.
void pauseAnimation(const engine::Ref<engine::GameObject>& object);
// Every box ends in the dress-or-make-up choice, through the loader.
void leaveToEventSelection(engine::Engine& engine);

void write(const engine::Ref<engine::Text>& text, std::string value);
// The particle effect an object carries.
void play(const engine::Ref<engine::GameObject>& effect);

} // namespace gift_box
