#pragma once
// A headless game in a data folder of its own, brought to a scene by a driver script, for the
// benchmarks that measure what a player's frames cost.
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"

// The free studio with the model dressed, her hair done and a backdrop chosen.
constexpr const char* kDressedStudio = R"(
set GameManager.FreeMode true
load "Zevevurirorar Erodidoza"
advance 4.5
call DressUpTovel LahngaChange 1
call DressUpTovel ShoesChange 1
call DressUpTovel EaringChange 1
call DressUpTovel HairChange 2
call DressUpTovel BgChange 2
advance 3
)";

class GameRig {
public:
    explicit GameRig(std::uint64_t seed = 1) : folder_(makeFolder()), game_(GameOptions{folder_, seed, {}}) {}
    ~GameRig() { std::filesystem::remove_all(folder_); }

    Game& game() { return game_; }
    // Plays driver commands; a script that fails stops the benchmark, which would measure nothing.
    void play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        if (ScriptDriver(game_).run(in, out) != 0) throw std::runtime_error("bench script failed:\n" + out.str());
    }
    void frame() { game_.frame(1.f / 60); }

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    std::filesystem::path folder_;
    Game game_;
};
