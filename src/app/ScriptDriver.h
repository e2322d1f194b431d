#pragma once
#include <iosfwd>

class Game;

// Plays a script of commands against a headless game: one command a line. The first failed
// expectation prints "FAIL line N: ..." (exit 1), a malformed line "ERROR line N: ..." (exit 2);
// a script that runs through prints "OK" (exit 0).
class ScriptDriver {
public:
    explicit ScriptDriver(Game& game) : game_(game) {}
    int run(std::istream& script, std::ostream& out);

private:
    Game& game_;
};
