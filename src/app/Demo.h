#pragma once

class Game;

// The built-in headless demo: boots, plays a few seconds as a player would, and writes a
// screenshot into the data folder, printing its path.
int runDemo(Game& game);
