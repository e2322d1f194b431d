/*
 * Script commands that change the simulated device and check the traces the game left on it:
 * toasts, opened addresses and files in the data folder. File paths go through underDataFolder
 * before the disk is touched, so a script cannot look outside that folder.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "platform/DataFolder.h"

namespace driver {

namespace {

// A plain, case-sensitive substring search over the whole list, so an older line can satisfy it
// too. An empty list never matches.
bool anyContains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](auto& line) { return line.find(text) != std::string::npos; });
}

void network(Context& ctx, const Args& a) {
    if (a[0] != "on" && a[0] != "off") throw Malformed("expected network on|off");
    ctx.game.engine().device().reachable = a[0] == "on";
}

// The player switches to another app and back, as the window or the tab reports it.
void foreground(Context& ctx, const Args&) { ctx.game.cameToForeground(); }

void expectToast(Context& ctx, const Args& a) {
    if (!anyContains(ctx.game.engine().device().toasts, a[0])) throw Failure("no toast contains " + inQuotes(a[0]));
}

void expectOpenedUrl(Context& ctx, const Args& a) {
    if (!anyContains(ctx.game.engine().device().openedUrls, a[0])) throw Failure("no opened URL contains " + inQuotes(a[0]));
}

// A file must exist and be readable; one ending in exactly ".png" must also decode, so a damaged
// picture fails. Other files are not looked into.
void expectFile(Context& ctx, const Args& a) {
    auto path = underDataFolder(ctx, a[0]);
    auto bytes = platform::readFile(path);
    if (!bytes) throw Failure("no file " + inQuotes(a[0]) + " in the data folder");
    if (path.extension() == ".png" && !engine::Texture::decodePng(*bytes))
        throw Failure(inQuotes(a[0]) + " does not decode as PNG");
}

// A folder at that path counts as existing too.
void expectNoFile(Context& ctx, const Args& a) {
    if (std::filesystem::exists(underDataFolder(ctx, a[0]))) throw Failure("file " + inQuotes(a[0]) + " exists");
}

} // namespace

std::vector<Command> deviceCommands() {
    return {
        {"network", 1, 1, "network on|off", network},
        {"foreground", 0, 0, "foreground", foreground},
        {"expect-toast", 1, 1, "expect-toast TEXT", expectToast},
        {"expect-opened-url", 1, 1, "expect-opened-url TEXT", expectOpenedUrl},
        {"expect-file", 1, 1, "expect-file PATH", expectFile},
        {"expect-no-file", 1, 1, "expect-no-file PATH", expectNoFile},
    };
}

} // namespace driver
