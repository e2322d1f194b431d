#pragma once
#include <string>

// The competition's round clock of minutes and seconds. Each minute counts its seconds from 60
// down to 0, so it lasts 61 ticks; the tick after the last second of minute 0 leaves minute -1,
// which is the time-up.
namespace round_clock {

enum class Step {
    Second, // one second less: the seconds changed
    Minute, // the next minute began at 60: the minutes changed
    Over,   // the clock had already run out: both now read 0
};

Step tick(int& minute, int& second);

// What the clock reads: a minute's 60th second is the next whole minute, "02 : 00" and never
// "01 : 60"; a clock that ran out reads zero.
struct Reading {
    int minutes;
    int seconds;
};
Reading reading(int minute, int second);

// Hours, minutes and seconds of a count of seconds, two digits each: 3725 reads "01:02:05".
std::string TimeFormat(int seconds);

} // namespace round_clock
