#include "app/Game.h"
#include "app/driver/Commands.h"

namespace driver {

namespace {

// What the system answers the next time the game asks for the storage permission.
void permission(Context& ctx, const Args& a) {
    if (a[0] != "grant" && a[0] != "deny") throw Malformed("expected permission grant|deny");
    ctx.game.engine().device().storagePermission = a[0] == "grant";
}

void expectQuit(Context& ctx, const Args&) {
    if (!ctx.game.engine().device().quitRequested) throw Failure("the game has not asked to quit");
}

} // namespace

std::vector<Command> permissionCommands() {
    return {
        {"permission", 1, 1, "permission grant|deny", permission},
        {"expect-quit", 0, 0, "expect-quit", expectQuit},
    };
}

} // namespace driver
