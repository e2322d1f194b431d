#include <filesystem>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "engine/Texture.h"
#include "platform/DataFolder.h"
#include "platform/Gallery.h"

namespace driver {

namespace {

// A photo the player saved: a PNG under the pictures folder (HOME's, in a test) at PATH, which
// may hold the "{0}" the gallery numbers and names the album folder.
void expectGalleryFile(Context&, const Args& a) {
    auto path = platform::picturesFolder() / a[0];
    auto bytes = platform::readFile(path);
    if (!bytes) throw Failure("no picture " + inQuotes(path.string()) + " in the gallery");
    if (!engine::Texture::decodePng(*bytes)) throw Failure(inQuotes(path.string()) + " does not decode as PNG");
}

} // namespace

std::vector<Command> galleryCommands() {
    return {{"expect-gallery-file", 1, 1, "expect-gallery-file PATH", expectGalleryFile}};
}

} // namespace driver
