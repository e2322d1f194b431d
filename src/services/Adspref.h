#pragma once
#include <string>

#include "engine/Reflection.h"

// Where in the game an interstitial is asked for.
enum class Adspref { Menu = 0, Selection = 1, GameEnd = 2, GamePause = 3, JustStatic = 4, Ingame = 5 };

// Publishes an interstitial request taking (placement, oneToOne) as a handler of one whole
// number, the placement, as scenes and scripts give it; oneToOne is false.
template <class T>
engine::Handler placementHandler(std::string name, void (T::*request)(Adspref, bool)) {
    return {std::move(name), engine::ArgKind::Int, [request](void* self, const engine::HandlerArg& arg) {
                int placement = std::holds_alternative<int>(arg) ? std::get<int>(arg) : 0;
                (static_cast<T*>(self)->*request)(static_cast<Adspref>(placement), false);
            }};
}
