/*
 * Runs a script line by line: each line is split into words, matched to a command by its first
 * word, checked for its argument count and then run. The commands share one context with the game,
 * the output and a run loop on a headless display, so each line acts on the state the earlier ones
 * left. Two exception types carry failures up to the loop, which prints the line number and stops
 * the script.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

#include "app/RunLoop.h"
#include "app/ScriptLine.h"
#include "app/driver/Commands.h"
#include "platform/headless/HeadlessDisplay.h"

namespace {

// Built once, on the first lookup, by joining the lists of the command families.
const std::vector<driver::Command>& commandTable() {
    static const std::vector<driver::Command> table = [] {
        std::vector<driver::Command> all;
        for (auto family : {driver::flowCommands, driver::inputCommands, driver::storeCommands,
                            driver::inspectCommands, driver::deviceCommands, driver::adCommands,
                            driver::permissionCommands, driver::conditionCommands, driver::galleryCommands,
                            driver::strokeCommands, driver::extentCommands, driver::revealCommands}) {
            auto commands = family();
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }();
    return table;
}

// Names the argument that is missing or one too many.
std::optional<std::string> wrongCount(const driver::Command& command, const driver::Args& args) {
    const int count = static_cast<int>(args.size());
    // The first surplus argument sits at index maxArgs: with a maximum of 2 and three given,
    // args[2] is named.
    if (count > command.maxArgs) return "unexpected " + driver::inQuotes(args[static_cast<std::size_t>(command.maxArgs)]);
    if (count >= command.minArgs) return std::nullopt;
    auto usageWords = splitScriptLine(command.usage).value_or(std::vector<std::string>{});
    // Word 0 of the usage is taken as the command's name, so with one argument given the missing
    // one is word 2. A usage with '|' or too few words gets the general message instead.
    const auto missing = static_cast<std::size_t>(count) + 1;
    if (command.usage.find('|') != std::string_view::npos || missing >= usageWords.size()) return "an argument is missing";
    return usageWords[missing] + " is missing";
}

} // namespace

int ScriptDriver::run(std::istream& script, std::ostream& out) {
    platform::HeadlessDisplay display;
    RunLoop loop(game_, display);
    driver::Context ctx{game_, out, loop};
    std::string line;
    // The count goes up on blank and comment lines too, so reported numbers match the script file.
    for (int number = 1; std::getline(script, line); ++number) {
        auto words = splitScriptLine(line);
        try {
            if (!words) throw driver::Malformed("a double quote is left open");
            if (words->empty()) continue;
            auto& table = commandTable();
            // Names must match exactly, and the first entry in table order wins.
            auto it = std::find_if(table.begin(), table.end(), [&](auto& c) { return c.name == words->front(); });
            if (it == table.end()) throw driver::Malformed("unknown command " + driver::inQuotes(words->front()));
            driver::Args args(words->begin() + 1, words->end());
            if (auto wrong = wrongCount(*it, args)) throw driver::Malformed("usage: " + std::string(it->usage) + " (" + *wrong + ")");
            // A command reports trouble by throwing, so returning normally means the script goes
            // on.
            it->run(ctx, args);
        } catch (const driver::Failure& failure) {
            out << "FAIL line " << number << ": " << failure.what() << std::endl;
            return 1;
        } catch (const driver::Malformed& malformed) {
            out << "ERROR line " << number << ": " << malformed.what() << std::endl;
            return 2;
        }
    }
    out << "OK" << std::endl;
    return 0;
}
