/*
 * Drives coroutines frame by frame. resume() notes the running task in statics, through which a
 * wait awaited anywhere in the chain records where and when to continue; each pass then resumes
 * the tasks that due() accepts. A finished sub-routine hands control back to its parent, so a task
 * ends when its root does. Ended tasks are first only marked, because their frames may still be in
 * use, and prune() frees them later.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {

Routines* Routines::runningOwner_ = nullptr;
Routines::Task* Routines::running_ = nullptr;

std::coroutine_handle<> Routine::FinalStep::await_suspend(Handle h) noexcept {
    // Returning the parent's handle resumes it directly; a root has no parent, and the no-op
    // handle returns control to resume().
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

// The exception stops here and the routine then finishes normally, so a parent awaiting it carries
// on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log().write(std::string("Routine failed: ") + e.what());
    } catch (...) {
        log().write("Routine failed");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) const {
    auto* task = Routines::running_;
    if (!task) return; // awaited outside the runner: the chain simply stays suspended
    const Time& time = Routines::runningOwner_->time_;
    // This is the innermost coroutine of the chain, not the root, so the next resume continues
    // right after the wait.
    task->resumePoint = h;
    task->kind = kind;
    task->frame = time.frameCount;
    // Wait(0.5) begun at time 10 is due from 10.5 on. The other two kinds never read this value.
    task->until = (kind == WaitKind::Real ? time.unscaledTime : time.time) + seconds;
}

Routines::~Routines() { tasks_.clear(); }

RoutineId Routines::start(Component& owner, Routine routine) {
    // Ids start at 1, so 0 can mean that nothing is left running.
    if (!routine.handle_) return 0;
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = &owner;
    task->resumePoint = routine.handle_;
    task->root = std::move(routine);
    Task& ref = *task;
    tasks_.push_back(std::move(task));
    // The routine may start others and make tasks_ reallocate; ref stays valid because each task
    // has its own allocation.
    resume(ref);
    // Read before prune(), which may free the task.
    RoutineId id = ref.stopped ? 0 : ref.id;
    if (passDepth_ == 0 && !running_) prune();
    return id;
}

void Routines::resume(Task& task) {
    // A routine can start another, so the outer task must be put back for its own next wait.
    auto* outerTask = running_;
    auto* outerOwner = runningOwner_;
    running_ = &task;
    runningOwner_ = this;
    task.resumePoint.resume();
    running_ = outerTask;
    runningOwner_ = outerOwner;
    if (task.root.done()) task.stopped = true;
}

void Routines::stop(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = true;
    if (passDepth_ == 0 && !running_) prune();
}

void Routines::stopAll(const Component& owner) {
    for (auto& t : tasks_)
        if (t->owner.is(&owner)) t->stopped = true;
    if (passDepth_ == 0 && !running_) prune();
}

bool Routines::running(RoutineId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [id](auto& t) { return t->id == id && !t->stopped; });
}

bool Routines::due(const Task& task, bool endOfFrame) const {
    if (task.stopped || !task.owner) return false;
    if (endOfFrame) return task.kind == WaitKind::EndOfFrame;
    // A wait never ends in the frame it began: Wait(0) in frame 8 has reached its time but resumes
    // in frame 9 at the earliest.
    if (task.kind == WaitKind::EndOfFrame || task.frame == time_.frameCount) return false;
    switch (task.kind) {
    case WaitKind::Scaled: return time_.time >= task.until;
    case WaitKind::Real: return time_.unscaledTime >= task.until;
    default: return true;
    }
}

void Routines::pass(bool endOfFrame) {
    ++passDepth_;
    // Routines started during the pass are appended; they resume from a later frame on.
    std::size_t count = tasks_.size();
    // By index, since a resumed routine may append tasks; the raised passDepth_ keeps stop() and
    // start() from removing any meanwhile.
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.owner) task.stopped = true;
        if (due(task, endOfFrame)) resume(task);
    }
    --passDepth_;
    prune();
}

void Routines::resumeFrameWaits() { pass(false); }
void Routines::resumeEndOfFrame() { pass(true); }

void Routines::prune() {
    // Frames of stopped chains are destroyed here, never while one of them is running.
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->stopped || !t->owner; });
}

} // namespace engine
