#include "platform/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace platform {

namespace {

// Parts are claimed one at a time by whoever is free; the last to finish wakes the caller.
struct Batch {
    const std::function<void(int)>* work;
    int parts;
    std::atomic<int> next{0};
    std::atomic<int> unfinished;
    std::mutex mutex;
    std::condition_variable finished;

    Batch(const std::function<void(int)>& w, int n) : work(&w), parts(n), unfinished(n) {}
    void help() {
        for (int part; (part = next.fetch_add(1)) < parts;) {
            (*work)(part);
            if (unfinished.fetch_sub(1) == 1) {
                std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
    }
};

} // namespace

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

WorkerPool& WorkerPool::shared() {
#ifdef __EMSCRIPTEN__
    // The page is built without threads: everything runs on the caller.
    static WorkerPool pool(0);
#else
    constexpr int kMostHelpers = 7;
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostHelpers));
#endif
    return pool;
}

void WorkerPool::forEachPart(int parts, const std::function<void(int)>& work) {
    if (parts <= 1 || threads_.empty()) {
        for (int part = 0; part < parts; ++part) work(part);
        return;
    }
    auto batch = std::make_shared<Batch>(work, parts);
    {
        std::lock_guard lock(mutex_);
        for (int i = 1; i < std::min(parts, helpers() + 1); ++i) jobs_.emplace_back([batch] { batch->help(); });
    }
    wake_.notify_all();
    batch->help();
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->unfinished.load() == 0; });
}

void WorkerPool::post(std::function<void()> job) {
    if (threads_.empty()) return job(); // nobody else would ever run it
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Jobs still queued when the pool closes are run first: a posted encode still writes its file.
void WorkerPool::serve() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace platform
