/*
 * Fetches the published session and throws when there is none.
 */
#include "core/GameSession.h"

#include <stdexcept>

GameSession& GameSession::current() {
    if (!instance) throw std::logic_error("no game session: the game or the test's rig makes one");
    return *instance;
}
