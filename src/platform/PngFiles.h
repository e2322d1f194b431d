#pragma once
#include <filesystem>
#include <future>
#include <string>

#include "engine/Texture.h"

namespace platform {

// Pictures are encoded as PNG on a worker thread and written there; the future says whether the
// file was written. The main loop polls it, so a capture never holds a frame.
std::future<bool> writePngAsync(engine::Texture picture, std::filesystem::path file);
// The same into the desktop's gallery album (see Gallery.h).
std::future<bool> saveToGalleryAsync(engine::Texture picture, std::string album, std::string fileName);

// Blocks until every picture handed to a worker is written: a script's frames take no real time.
void waitForPictureWorkers();

} // namespace platform
