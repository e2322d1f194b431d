#pragma once

class Game;
class SessionRecorder;

// Plays the game in a desktop window until it is closed or the game quits, telling the recorder,
// if any, the time of each frame. 1 when no window could be opened (the reason goes to standard
// error), else 0.
int runDesktopLoop(Game& game, SessionRecorder* recorder = nullptr);
