#pragma once

class Game;

// Plays the game in a desktop window until it is closed or the game quits. 1 when no window
// could be opened (the reason goes to standard error), else 0.
int runDesktopLoop(Game& game);
