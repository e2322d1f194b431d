#include "app/ScriptDriver.h"

#include <istream>
#include <ostream>

#include "app/ScriptLine.h"
#include "app/driver/Commands.h"

namespace {

const std::vector<driver::Command>& commandTable() {
    static const std::vector<driver::Command> table = [] {
        std::vector<driver::Command> all;
        for (auto family : {driver::flowCommands, driver::inputCommands, driver::storeCommands,
                            driver::inspectCommands, driver::deviceCommands, driver::adCommands,
                            driver::conditionCommands}) {
            auto commands = family();
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }();
    return table;
}

} // namespace

int ScriptDriver::run(std::istream& script, std::ostream& out) {
    driver::Context ctx{game_, out};
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        auto words = splitScriptLine(line);
        try {
            if (!words) throw driver::Malformed("a double quote is left open");
            if (words->empty()) continue;
            auto& table = commandTable();
            auto it = std::find_if(table.begin(), table.end(), [&](auto& c) { return c.name == words->front(); });
            if (it == table.end()) throw driver::Malformed("unknown command " + driver::inQuotes(words->front()));
            driver::Args args(words->begin() + 1, words->end());
            if (static_cast<int>(args.size()) < it->minArgs || static_cast<int>(args.size()) > it->maxArgs)
                throw driver::Malformed("usage: " + std::string(it->usage));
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
