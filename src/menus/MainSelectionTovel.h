#pragma once

// The selection hub. For now only what later screens read of it: the event number picked
// there, and whether the studio has seen its first category selection since the hub showed.
class MainSelectionTovel {
public:
    static inline MainSelectionTovel* Instance = nullptr;
    static inline int EventNo = 0;
    bool isfirstTime = true;
};
