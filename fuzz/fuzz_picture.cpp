#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"

// Millions of refused inputs would fill the game's log, which keeps every line: here it keeps none.
void engine::Log::write(std::string) {}
engine::Log& engine::log() {
    static Log quiet;
    return quiet;
}

// With FS_FUZZ_SEED_DIR set, small real pictures are put there to start from: a PNG the game
// writes and one that claims more than it may.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* seeds = std::getenv("FS_FUZZ_SEED_DIR");
    if (!seeds) return 0;
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(std::filesystem::path(seeds) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("small.png", engine::Texture(3, 2, {200, 10, 90, 255}).encodePng());
    write("wide.png", engine::Texture(1100, 1, {1, 2, 3, 4}).encodePng());
    return 0;
}

// Any bytes as a picture file, as art (at most the canvas) and as a catalogue icon (a PNG of at
// most 1024 x 1024): nothing crashes, and nothing larger than its limit is ever decoded or made.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const engine::PictureLimit icon{.width = 1024, .height = 1024, .pngOnly = true};
    if (auto picture = engine::Texture::decodePng(bytes, icon))
        if (picture->width() > 1024 || picture->height() > 1024 || picture->pixels().size() != std::size_t(picture->width()) * picture->height())
            __builtin_trap();
    if (auto art = engine::Texture::fromFile(bytes)) {
        const auto canvas = engine::PictureLimit::canvas();
        if (art->width() > canvas.width || art->height() > canvas.height) __builtin_trap();
        // The first read decodes it; a file that lied about its size stays transparent at its size.
        if (art->pixels().size() != std::size_t(art->width()) * art->height()) __builtin_trap();
    }
    return 0;
}
