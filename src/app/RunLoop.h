#pragma once
#include <functional>

#include "app/WindowCanvas.h"

class Game;
class SessionRecorder;
namespace platform {
class Display;
}

// A frame of the game as every display plays it: the player's input, a step of the game (none
// while the player is not in front of it), the damage drawn at the display's size and shown.
// The window and the page pace it themselves; a headless run steps it 1/60 s at a time.
class RunLoop {
public:
    RunLoop(Game& game, platform::Display& display);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // A recorded session: from now on the game steps in whole sixtieths of a second, each told to
    // the recorder, so that its replay plays the very same frames.
    void record(SessionRecorder& recorder) { recorder_ = &recorder; }
    // Told when the game starts and stops standing still (the window's sound follows it).
    void onPause(std::function<void(bool paused)> paused) { onPause_ = std::move(paused); }

    // One frame after `seconds` of real time; false once the display was closed (the frame is
    // not played) or the game asked to quit in it.
    bool frame(float seconds);
    bool paused() const { return paused_; }

private:
    void followThePlayer();

    Game& game_;
    platform::Display& display_;
    WindowCanvas canvas_;
    bool drawsFrames_;
    SessionRecorder* recorder_ = nullptr;
    std::function<void(bool)> onPause_;
    bool paused_ = false;
    float unrecorded_ = 0; // real time a recorded session has not stepped yet
};
