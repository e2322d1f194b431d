#include "platform/PngFiles.h"

#include "platform/DataFolder.h"
#include "platform/Gallery.h"

namespace platform {

namespace {

// The page has one thread, so the picture is written at once and the future is ready when handed back.
std::future<bool> ready(bool ok) {
    std::promise<bool> done;
    done.set_value(ok);
    return done.get_future();
}

} // namespace

std::future<bool> writePngAsync(engine::Texture picture, std::filesystem::path file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return ready(!error && writeFile(file, picture.encodePng()));
}

std::future<bool> saveToGalleryAsync(engine::Texture picture, std::string album, std::string fileName) {
    return ready(saveToGallery(picture.encodePng(), album, fileName).has_value());
}

void waitForPictureWorkers() {}

} // namespace platform
