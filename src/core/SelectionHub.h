#pragma once
#include "core/GameSession.h"
#include "engine/Published.h"

// What the selection hub leaves to the scenes after it: the event number picked there. Whether
// the studio has yet to see its first category selection since the hub showed outlives the hub,
// so it is the cross-scene record's `isfirstTime`.
class SelectionHub : public engine::Published<SelectionHub> {
public:
    static inline SelectionHub*& Instance = instance;
    static int& EventNo() { return GameSession::current().hub.EventNo; }
};
