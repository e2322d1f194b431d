#pragma once
#include "engine/Published.h"

// What the selection hub leaves to the scenes after it: the event number picked there, and
// whether the studio has yet to see its first category selection since the hub showed. No hub
// has shown in this run until one publishes its `Instance`.
class SelectionHub : public engine::Published<SelectionHub> {
public:
    static inline SelectionHub*& Instance = instance;
    static inline int EventNo = 0;
    bool isfirstTime = true;
};
