#pragma once

class Game;

// The built-in headless demo: boots, plays a few seconds as a player would, and writes a
// screenshot of the studio it reaches and one of every scene into the data folder, printing
// their paths.
int runDemo(Game& game);
