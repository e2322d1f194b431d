// What the page's own scripts may ask of the running game: where an object is shown (so a
// browser test taps it as a finger would), a stored number and the scene. Nothing here changes
// the game.
#include <emscripten.h>

#include <string>

#include "app/Game.h"
#include "app/web/WebGame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

extern "C" {

// "x y", the canvas point (centre origin, y up) of a shown object; "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* fs_where(const char* name) {
    static std::string where;
    where.clear();
    Game* game = webGame();
    engine::GameObject* object = game ? game->engine().find(name) : nullptr;
    if (object && object->activeInHierarchy()) {
        engine::Vec2 point = object->position().xy();
        where = std::to_string(point.x) + " " + std::to_string(point.y);
    }
    return where.c_str();
}

EMSCRIPTEN_KEEPALIVE int fs_stored_int(const char* key) {
    Game* game = webGame();
    return game ? game->engine().prefs().getInt(key) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* fs_scene() {
    Game* game = webGame();
    engine::Scene* scene = game ? game->engine().scenes().active() : nullptr;
    return scene ? scene->name().c_str() : "";
}
}
