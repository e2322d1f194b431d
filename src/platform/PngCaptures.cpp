/*
 * Draws each capture at once on the calling thread, then leaves encoding and writing to the pool.
 * A shared future carries the error text back to frame(), which gives the answers in the order
 * asked.
 */
#include "platform/PngCaptures.h"

#include <memory>

#include "platform/DataFolder.h"
#include "platform/PngEncoder.h"

namespace platform {

PngCaptures::~PngCaptures() {
    for (Pending& capture : pending_) capture.error.wait();
}

void PngCaptures::capturePng(std::filesystem::path file, Done done) {
    auto canvas = std::make_shared<engine::Texture>(1080, 1920);
    draw_(*canvas);
    auto written = std::make_shared<std::promise<std::string>>();
    pending_.push_back({written->get_future().share(), std::move(done), kAnswerFrames});
    // The task shares ownership of the canvas and promise and uses nothing of this object.
    pool_.post([canvas, written, file = std::move(file)] {
        std::string error;
        const auto png = encodePng(*canvas);
        if (png.empty()) error = "could not encode the picture";
        else if (!writeFile(file, png, &error) && error.empty()) error = "could not write " + file.string();
        written->set_value(error);
    });
}

void PngCaptures::frame() {
    for (Pending& capture : pending_) --capture.framesLeft;
    while (!pending_.empty() && pending_.front().framesLeft <= 0) {
        // Taken off the queue before the call, so done may ask for another capture without
        // disturbing this loop.
        Pending capture = std::move(pending_.front());
        pending_.pop_front();
        const std::string& error = capture.error.get();
        if (capture.done) capture.done(error.empty(), error);
    }
}

} // namespace platform
