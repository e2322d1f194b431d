#pragma once

// The selection hub. For now only the event number picked there, which later screens read.
class MainSelectionTovel {
public:
    static inline int EventNo = 0;
};
