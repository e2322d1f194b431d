#pragma once
#include <deque>
#include <functional>
#include <future>
#include <string>

#include "engine/ScreenCapture.h"
#include "engine/Texture.h"
#include "platform/WorkerPool.h"

namespace platform {

// Captures taken on the main loop and encoded and written on a worker: the frame that asks pays
// only for its picture (a copy of the window's, where the game draws with ShownFrame). Answers are given by frame(), kAnswerFrames frames after the ask, which
// is ample time for the worker; only a machine far too slow makes that frame wait.
class PngCaptures final : public engine::ScreenCapture {
public:
    static constexpr int kAnswerFrames = 10;
    using DrawFrame = std::function<void(engine::Texture& canvas)>;

    explicit PngCaptures(DrawFrame draw, WorkerPool& pool = WorkerPool::shared()) : draw_(std::move(draw)), pool_(pool) {}
    // Captures still being written are finished first.
    ~PngCaptures() override;

    void capturePng(std::filesystem::path file, Done done) override;
    // Once a frame, on the main loop.
    void frame();

private:
    struct Pending {
        std::shared_future<std::string> error; // empty once written
        Done done;
        int framesLeft;
    };

    DrawFrame draw_;
    WorkerPool& pool_;
    std::deque<Pending> pending_;
};

} // namespace platform
