#pragma once

class Game;
class SessionRecorder;
namespace platform {
class SdlAudio;
}

// Plays the game in a desktop window until it is closed or the game quits, telling the recorder,
// if any, the time of each frame; while the window is not in front (another has the focus, or it
// is minimised) the game's clock and its sound stand still. 1 when no window could be opened (the
// reason goes to standard error), else 0.
int runDesktopLoop(Game& game, platform::SdlAudio& sound, SessionRecorder* recorder = nullptr);
