#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

class Game;

// Writes a session in the window as a driver script, so that a bug report is a script to replay:
// first the seed, the clock and every stored value as they stand, then each tap by the name of
// what it hit, each drag by its points, the back key and the time between them, and at the end a
// screenshot, which the window takes too. Made before the game boots; sees the input as the
// window queues it.
class SessionRecorder {
public:
    static constexpr const char* kFinalScreenshot = "recorded-final.png";
    // The driver's seed command takes a whole number up to this.
    static constexpr std::uint64_t kLargestSeed = 2147483647;

    SessionRecorder(Game& game, std::ostream& out, std::uint64_t seed);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // After each frame, with the seconds it ran.
    void frame(float seconds);
    // The time left, the closing screenshot in the script and of the window's own game.
    void finish();

private:
    struct Sample {
        engine::Vec2 at;
        double time;
    };
    void onInput(engine::Input::EventKind kind, engine::Vec2 at);
    void writeTap();
    void writeDrag();
    // Lets the script catch up with the session before its next command.
    void catchUp(double until);
    void command(const std::string& line, int frames);

    Game& game_;
    std::ostream& out_;
    double elapsed_ = 0;  // seconds the session has run
    int scriptFrames_ = 0; // frames the script has run so far
    std::string pressedName_; // what the finger went down on, as the script can find it
    std::vector<Sample> stroke_;
};
