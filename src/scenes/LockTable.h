#pragma once
#include <string_view>

#include "core/EventLevels.h"

// Every lock of the game and what opens it, in one place.
namespace lock_table {

// Every lock of the studios. A run locks `count` buttons of a strip from item `first` (1-based);
// coin locks cost `price` and `step` more for each next item; video locks need `videos` videos
// (1: one video opens it for good). The lock's name is its stored key, so the same item is open
// in every studio once it is bought.
struct LockRun {
    std::string_view button;
    std::string_view key;
    int first;
    int count;
    int price; // 0: a video lock
    int step;
    int videos = 1;
};

inline constexpr LockRun kItemLocks[] = {
    {"longDressBtns", "LongDressLock", 10, 7, 100, 25},
    {"longDressBtns", "LongDressVideo", 18, 2, 0, 0, 3},
    {"shortdresbtn", "ShortDressLock", 10, 9, 100, 20},
    {"shortdresbtn", "ShortDressVideo", 20, 2, 0, 0},
    {"ShoesBtn", "ShoesLock", 6, 1, 150, 0},
    {"BangelBtn", "BangleLock", 4, 2, 120, 40},
    {"BagsBtn", "BagLock", 5, 2, 150, 50},
    {"BgBtn", "BackgroundVideo", 6, 1, 0, 0, 2},
    {"HairBtn", "HairLock", 6, 1, 200, 0},
    {"HairBtn", "HairVideo", 7, 1, 0, 0, 3},
    {"EaringBtn", "EarringLock", 6, 1, 100, 0},
    {"NacklaceBtn", "NecklaceLock", 5, 1, 150, 0},
    {"SideItemBtn", "SideItemLock", 8, 1, 100, 0},
};

// A few dresses open by themselves some hours after the player first sees them, free. The lock's
// name holds its open flag, and its name + "Since" the moment it was first seen. These dresses
// were once sold for coins: one bought then, under `boughtAs` + item, stays open.
struct TimedLock {
    std::string_view button;
    std::string_view key;
    int item;
    float hours;
    std::string_view boughtAs;
};

inline constexpr TimedLock kTimedLocks[] = {
    {"longDressBtns", "LongDressTimer", 17, 8, "LongDressLock"},
    {"shortdresbtn", "ShortDressTimer", 19, 8, "ShortDressLock"},
};

// The competition list's events, in its order: coins or one video open each, through a lock
// named after the event's stored key. 0: open from the start.
inline constexpr int kEventPrices[event_levels::kEventsPerList] = {0, 300, 400, 500, 600, 700};

} // namespace lock_table
