#pragma once

class Game;

// The game the page plays, for the page's own hooks; null before main() made it.
Game* webGame();
