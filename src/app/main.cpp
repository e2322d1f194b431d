#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/Demo.h"
#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "platform/DataFolder.h"
#ifdef FS_WITH_SDL
#include "app/desktop/DesktopLoop.h"
#include "platform/sdl/SdlAudio.h"
#endif

namespace {

struct CommandLine {
    bool headless = false;
    bool fresh = false;
    std::filesystem::path script;
    GameOptions game;
};

constexpr std::string_view kUsage =
    "usage: fashion-studio [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--fresh]\n"
    "  --headless  run without a window (the built-in demo unless a script is given)\n"
    "  --data-dir  folder of the saved progress, captures and caches\n"
    "  --seed      seed of the game's random generator, for repeatable runs\n"
    "  --script    play a driver script and exit with 0 (OK), 1 (FAIL) or 2 (ERROR)\n"
    "  --fresh     empty the --data-dir folder first (for tests; never the player's own folder)\n";

std::optional<CommandLine> parse(int argc, char** argv) {
    CommandLine line;
    line.game.dataDir = platform::defaultDataFolder();
    bool dataDirGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--fresh") {
            line.fresh = true;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            line.game.dataDir = *v;
            dataDirGiven = true;
        } else if (arg == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            line.script = *v;
        } else if (arg == "--seed") {
            auto v = value();
            std::uint64_t seed;
            if (!v || std::from_chars(v->data(), v->data() + v->size(), seed).ec != std::errc()) return std::nullopt;
            line.game.seed = seed;
        } else {
            return std::nullopt;
        }
    }
    if (line.fresh && !dataDirGiven) return std::nullopt;
    return line;
}

int runScript(Game& game, const std::filesystem::path& script) {
    std::ifstream in(script);
    if (!in) {
        std::cout << "ERROR line 0: cannot read script " << script << std::endl;
        return 2;
    }
    return ScriptDriver(game).run(in, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    auto line = parse(argc, argv);
    if (!line) {
        std::cerr << kUsage;
        return 2;
    }
    if (line->fresh) std::filesystem::remove_all(line->game.dataDir);
    std::filesystem::create_directories(line->game.dataDir);

#ifdef FS_WITH_SDL
    if (line->script.empty() && !line->headless) {
        line->game.makeAudio = [](const std::filesystem::path& assets) { return std::make_unique<platform::SdlAudio>(assets); };
        line->game.opensFiles = true;
    }
#endif
    Game game(line->game);
    if (!line->script.empty()) return runScript(game, line->script);
    if (line->headless) return runDemo(game);
#ifdef FS_WITH_SDL
    return runDesktopLoop(game);
#else
    std::cerr << "This build has no window; running the headless demo.\n";
    return runDemo(game);
#endif
}
