#include "platform/PngFiles.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Gallery.h"
#include "platform/PngEncoder.h"

namespace platform {

namespace {

std::mutex busyLock;
std::condition_variable allDone;
int busy = 0;

// Runs the work on a thread of its own, counted until its answer is there: a wait for the
// workers then always finds the answer ready.
template <class Work>
std::future<bool> onWorker(Work work) {
    {
        std::lock_guard lock(busyLock);
        // Counted before the thread starts, so a wait right after the request already sees it.
        ++busy;
    }
    std::promise<bool> answer;
    auto future = answer.get_future();
    std::thread([work = std::move(work), answer = std::move(answer)]() mutable {
        // The answer is set before the count drops; the other way round, a waiter could wake and
        // find the future not ready.
        answer.set_value(work());
        std::lock_guard lock(busyLock);
        --busy;
        allDone.notify_all();
    }).detach();
    return future;
}

} // namespace

std::future<bool> writePngAsync(engine::Texture picture, std::filesystem::path file) {
    return onWorker([picture = std::move(picture), file = std::move(file)] {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // A link in the folder's place would put the picture, and what is shared as the game's,
        // anywhere it points.
        const auto folder = std::filesystem::symlink_status(file.parent_path(), error);
        if (error || !std::filesystem::is_directory(folder)) {
            engine::log().write("cannot write " + file.string() + ": " + file.parent_path().string() + " is not a folder of its own");
            return false;
        }
        return writeFile(file, encodePng(picture));
    });
}

std::future<bool> saveToGalleryAsync(engine::Texture picture, std::string album, std::string fileName) {
    return onWorker([picture = std::move(picture), album = std::move(album), fileName = std::move(fileName)] {
        return saveToGallery(encodePng(picture), album, fileName).has_value();
    });
}

void waitForPictureWorkers() {
    std::unique_lock lock(busyLock);
    allDone.wait(lock, [] { return busy == 0; });
}

} // namespace platform
