#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Threads started once and kept, for work that would stall a frame: shares of a frame's drawing,
// picture decodes, capture encodes. Jobs run in the order posted; a batch of parts is shared by
// the caller and whichever helpers are free, so a long job on one helper never holds a frame.
class WorkerPool {
public:
    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process's pool: a helper per core beside the main thread, up to where memory, not
    // arithmetic, limits a frame's drawing.
    static WorkerPool& shared();

    int helpers() const { return static_cast<int>(threads_.size()); }
    // Runs work(0) .. work(parts - 1) on the caller and free helpers; returns when all are done.
    void forEachPart(int parts, const std::function<void(int part)>& work);
    // Runs the job on a helper, some time later; on the caller, at once, in a pool without helpers.
    void post(std::function<void()> job);

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace platform
