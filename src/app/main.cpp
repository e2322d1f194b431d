#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>
#include <variant>

#include "app/Demo.h"
#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "app/SessionRecorder.h"
#include "platform/AssetFolder.h"
#include "platform/DataFolder.h"
#ifdef FS_WITH_SDL
#include "app/desktop/DesktopLoop.h"
#include "platform/sdl/SdlAudio.h"
#endif

namespace {

struct CommandLine {
    bool headless = false;
    bool fresh = false;
    bool dataDirGiven = false;
    std::filesystem::path script;
    std::filesystem::path record;
    GameOptions game;
};

constexpr std::string_view kUsage =
    "usage: fashion-studio [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--record FILE] [--fresh]\n"
    "       fashion-studio --help | --version\n"
    "  --headless  run without a window (the built-in demo, into a new temporary folder unless\n"
    "              --data-dir is given, or a script)\n"
    "  --data-dir  folder of everything the game keeps: saved progress, log, captures and caches\n"
    "  --seed      seed of the game's random generator, for repeatable runs\n"
    "  --script    play a driver script and exit with 0 (OK), 1 (FAIL) or 2 (ERROR)\n"
    "  --record    write the window session as a driver script that --script replays\n"
    "  --fresh     empty the --data-dir folder first (only a folder holding nothing but the game's files)\n";

// The command line, or the reason it is wrong, naming the argument.
std::variant<CommandLine, std::string> parse(int argc, char** argv) {
    CommandLine line;
    line.game.dataDir = platform::defaultDataFolder();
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
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--seed" || arg == "--record") {
            auto v = value();
            if (!v) return std::string(arg) + " needs a value";
            if (v->empty()) return std::string(arg) + " needs a value, got \"\"";
            if (arg == "--data-dir") {
                line.game.dataDir = *v;
                line.dataDirGiven = true;
            } else if (arg == "--script") {
                line.script = *v;
            } else if (arg == "--record") {
                line.record = *v;
            } else {
                std::uint64_t seed;
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                if (ec != std::errc() || end != v->data() + v->size())
                    return "--seed takes a whole number, got \"" + std::string(*v) + "\"";
                line.game.seed = seed;
            }
        } else {
            return "unknown argument \"" + std::string(arg) + "\"";
        }
    }
    if (line.fresh && !line.dataDirGiven) return std::string("--fresh needs --data-dir");
    if (!line.record.empty() && (line.headless || !line.script.empty())) return std::string("--record records a window session");
    // The replay sets the seed with the driver, which takes a whole number up to 2^31 - 1.
    if (!line.record.empty() && line.game.seed && *line.game.seed > SessionRecorder::kLargestSeed)
        return "--record takes a --seed up to " + std::to_string(SessionRecorder::kLargestSeed);
    return line;
}

// Picks the game's folders: everything under --data-dir when given; a demo of its own into a new
// temporary folder, never the player's saves; else the XDG folders of data, state and cache.
std::optional<std::string> chooseFolders(CommandLine& line) {
    if (line.dataDirGiven) return std::nullopt;
    if (line.headless && line.script.empty()) {
        std::string error;
        line.game.dataDir = platform::makeRunFolder(error);
        if (line.game.dataDir.empty()) return "cannot make a temporary folder for the demo: " + error;
        return std::nullopt;
    }
    line.game.logDir = platform::defaultStateFolder();
    line.game.cacheDir = platform::defaultCacheFolder();
    return std::nullopt;
}

// Checks the data folder and makes it, and the log's and cache's; the reason when one cannot be used.
std::optional<std::string> prepareDataFolder(const CommandLine& line) {
    const auto& folder = line.game.dataDir;
    if (line.fresh) {
        // Only a folder of the game's own may be emptied: never a home folder given by mistake.
        if (!platform::holdsOnlyGameFiles(folder))
            return "--fresh refuses to empty " + folder.string() + ": it holds files that are not the game's";
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (ec) return "cannot empty " + folder.string() + ": " + ec.message();
    }
    std::string error;
    if (!platform::makeDataFolder(folder, error)) return "cannot use the data folder \"" + folder.string() + "\": " + error;
    for (const auto* other : {&line.game.logDir, &line.game.cacheDir})
        if (!other->empty() && !platform::makeDataFolder(*other, error))
            return "cannot use the folder \"" + other->string() + "\": " + error;
    return std::nullopt;
}

// Without its fonts, pictures and sounds the game would play as empty boxes: it says where it
// looked instead.
std::optional<std::string> findAssets() {
    if (!platform::assetFolder().empty()) return std::nullopt;
    std::string looked;
    for (auto& folder : platform::assetFolderCandidates()) looked += "\n  " + folder.string();
    return "cannot find the game's pictures, sounds and fonts; looked in:" + looked +
           "\nInstall the game (cmake --install) or run it from its build folder.";
}

// --help and --version answer wherever they stand, with no display, assets or data folder.
std::optional<std::string_view> answerOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") return kUsage;
        if (arg == "--version") return "fashion-studio " FS_VERSION "\n";
        if (arg == "--data-dir" || arg == "--script" || arg == "--seed") ++i; // a value, whatever it reads
    }
    return std::nullopt;
}

int runScript(Game& game, const std::filesystem::path& script) {
    std::error_code ec;
    std::ifstream in;
    // Some platforms let a stream open a directory, so only a regular file is tried. Anything else
    // leaves the stream closed and ends in the message below.
    if (std::filesystem::is_regular_file(script, ec)) in.open(script);
    if (!in.is_open()) {
        std::cout << "ERROR line 0: cannot read script " << script << std::endl;
        return 2;
    }
    return ScriptDriver(game).run(in, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    if (auto answer = answerOnly(argc, argv)) {
        std::cout << *answer;
        return 0;
    }
    auto parsed = parse(argc, argv);
    if (auto* wrong = std::get_if<std::string>(&parsed)) {
        std::cerr << "fashion-studio: " << *wrong << "\n" << kUsage;
        return 2;
    }
    auto* line = &std::get<CommandLine>(parsed);
#ifndef FS_WITH_SDL
    if (line->script.empty() && !line->headless) {
        std::cerr << "This build has no window; running the headless demo.\n";
        line->headless = true;
    }
#endif
    auto problem = findAssets();
    if (!problem) problem = chooseFolders(*line);
    if (!problem) problem = prepareDataFolder(*line);
    if (problem) {
        std::cerr << "fashion-studio: " << *problem << "\n";
        return 2;
    }

    // A recorded session needs a seed the replay can set.
    if (!line->record.empty() && !line->game.seed)
        line->game.seed = std::random_device{}() % SessionRecorder::kLargestSeed + 1;
#ifdef FS_WITH_SDL
    platform::SdlAudio* sound = nullptr; // the game owns it; the window pauses it
    if (line->script.empty() && !line->headless) {
        line->game.makeAudio = [&sound](const std::filesystem::path& assets) {
            auto audio = std::make_unique<platform::SdlAudio>(assets);
            sound = audio.get();
            return audio;
        };
        line->game.opensFiles = true;
        line->game.systemClock = true;
    }
#endif
    Game game(line->game);
    if (!line->script.empty()) return runScript(game, line->script);
    if (line->headless) return runDemo(game);
#ifdef FS_WITH_SDL
    if (line->record.empty()) return runDesktopLoop(game, *sound);
    std::ofstream record(line->record);
    if (!record) {
        std::cerr << "fashion-studio: cannot write " << line->record << "\n";
        return 2;
    }
    SessionRecorder recorder(game, record, *line->game.seed);
    const int status = runDesktopLoop(game, *sound, &recorder);
    recorder.finish();
    std::cout << "recorded the session in " << line->record.string() << std::endl;
    return status;
#else
    return 0; // every run without a window was one of the above
#endif
}
