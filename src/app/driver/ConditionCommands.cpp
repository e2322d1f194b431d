#include <algorithm>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "platform/PngFiles.h"
#include "services/AssignAdIds_CB.h"
#include "services/DeviceProfile.h"
#include "services/RemoteSwitches.h"

namespace driver {

namespace {

constexpr std::string_view kRemoteKeys[] = {"fashionModel", "showAds", "OpenAppads"};

template <class T>
T& installed(Context& ctx) {
    if (auto* found = ctx.game.engine().findComponent<T>()) return *found;
    throw Malformed(std::string("no live ") + std::string(T::kTypeName));
}

void remote(Context& ctx, const Args& a) {
    if (std::find(std::begin(kRemoteKeys), std::end(kRemoteKeys), a[0]) == std::end(kRemoteKeys))
        throw Malformed("expected KEY fashionModel, showAds or OpenAppads, got " + inQuotes(a[0]));
    if (a[0] != "fashionModel") parseBool(a[1]);
    installed<services::RemoteSwitches>(ctx).set(a[0], a[1]);
}

void screen(Context& ctx, const Args& a) {
    int width = parseInt(a[0]);
    int height = parseInt(a[1]);
    if (width <= 0 || height <= 0) throw Malformed("a screen needs a positive width and height");
    auto& device = installed<services::DeviceProfile>(ctx);
    device.screenWidth = width;
    device.screenHeight = height;
}

// The phone's memory as the ad facade saw it when it was created.
void memory(Context& ctx, const Args& a) {
    int megabytes = parseInt(a[0]);
    if (megabytes <= 0) throw Malformed("memory needs a positive number of MB");
    installed<services::DeviceProfile>(ctx).systemMemoryMB = megabytes;
    installed<AssignAdIds_CB>(ctx).fitToMemory(megabytes);
}

// Frames take no real time in a script: this lets the workers finish the pictures they hold,
// and one frame hands their answers back.
void waitPhotos(Context& ctx, const Args&) {
    platform::waitForPictureWorkers();
    runFrames(ctx, 1);
}

} // namespace

std::vector<Command> conditionCommands() {
    return {
        {"remote", 2, 2, "remote fashionModel|showAds|OpenAppads VALUE", remote},
        {"screen", 2, 2, "screen W H", screen},
        {"memory", 1, 1, "memory MB", memory},
        {"wait-photos", 0, 0, "wait-photos", waitPhotos},
    };
}

} // namespace driver
