#include "platform/PngFiles.h"

#include <condition_variable>
#include <mutex>

#include "platform/DataFolder.h"
#include "platform/Gallery.h"

namespace platform {

namespace {

std::mutex busyLock;
std::condition_variable allDone;
int busy = 0;

// Runs the work on a thread of its own, counted until it ends.
template <class Work>
std::future<bool> onWorker(Work work) {
    {
        std::lock_guard lock(busyLock);
        ++busy;
    }
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        bool ok = work();
        std::lock_guard lock(busyLock);
        --busy;
        allDone.notify_all();
        return ok;
    });
}

} // namespace

std::future<bool> writePngAsync(engine::Texture picture, std::filesystem::path file) {
    return onWorker([picture = std::move(picture), file = std::move(file)] {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        return !error && writeFile(file, picture.encodePng());
    });
}

std::future<bool> saveToGalleryAsync(engine::Texture picture, std::string album, std::string fileName) {
    return onWorker([picture = std::move(picture), album = std::move(album), fileName = std::move(fileName)] {
        return saveToGallery(picture.encodePng(), album, fileName).has_value();
    });
}

void waitForPictureWorkers() {
    std::unique_lock lock(busyLock);
    allDone.wait(lock, [] { return busy == 0; });
}

} // namespace platform
