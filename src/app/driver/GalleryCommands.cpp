#include <filesystem>
#include <string>
#include <system_error>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "engine/Texture.h"
#include "platform/DataFolder.h"
#include "platform/Gallery.h"

namespace driver {

namespace {

namespace fs = std::filesystem;

// Pictures from earlier runs stay in the gallery; only those written since this run began count.
const fs::file_time_type kRunStarted = fs::file_time_type::clock::now();

// Whether a file name fits a name in which "{0}" stands for the gallery's number.
bool fitsName(const std::string& name, const std::string& pattern) {
    auto mark = pattern.find("{0}");
    if (mark == std::string::npos) return name == pattern;
    const auto before = pattern.substr(0, mark), after = pattern.substr(mark + 3);
    if (name.size() <= before.size() + after.size() || name.compare(0, before.size(), before) != 0 ||
        name.compare(name.size() - after.size(), after.size(), after) != 0)
        return false;
    auto number = name.substr(before.size(), name.size() - before.size() - after.size());
    return number.find_first_not_of("0123456789") == std::string::npos;
}

// A photo the player saved in this run: a PNG under the pictures folder (HOME's, in a test) at
// PATH, whose first part is the album and whose "{0}" is any number the gallery gave.
void expectGalleryFile(Context&, const Args& a) {
    const auto pictures = platform::picturesFolder();
    if (!pictures) throw Failure("no pictures folder: HOME is not an absolute path");
    const fs::path wanted = *pictures / a[0];
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(wanted.parent_path(), error)) {
        if (!fitsName(entry.path().filename().string(), wanted.filename().string())) continue;
        if (entry.last_write_time(error) < kRunStarted) continue;
        auto bytes = platform::readFile(entry.path());
        if (bytes && engine::Texture::decodePng(*bytes)) return;
        throw Failure(inQuotes(entry.path().string()) + " does not decode as PNG");
    }
    throw Failure("no picture " + inQuotes(wanted.string()) + " saved to the gallery in this run");
}

} // namespace

std::vector<Command> galleryCommands() {
    return {{"expect-gallery-file", 1, 1, "expect-gallery-file PATH", expectGalleryFile}};
}

} // namespace driver
