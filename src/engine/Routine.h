#pragma once
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

// A step-wise routine of a component, written as a C++20 coroutine:
//
//   Routine Fade() { co_await Wait(1.f); show(); co_await NextFrame(); ... }
//
// A routine may co_await another Routine, which runs as part of the same chain.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalStep {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    struct promise_type {
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalStep final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine() { if (handle_) handle_.destroy(); }

    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine runs it as a sub-chain.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    friend class Routines;
    Handle handle_;
};

enum class WaitKind { Scaled, Real, NextFrame, EndOfFrame };

struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Waits so many seconds of scaled game time (stretched by slow motion).
inline WaitAwaiter Wait(float seconds) { return {WaitKind::Scaled, seconds}; }
// Waits so many seconds of real time, whatever the time scale.
inline WaitAwaiter WaitReal(float seconds) { return {WaitKind::Real, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
// Resumes after the frame was drawn.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }

using RoutineId = std::uint64_t;

// Runs every component's routines. Each wait resumes in a later frame (end-of-frame waits:
// after this frame's drawing). A routine ends with its owner's deactivation or destruction.
class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();

    // Runs the routine up to its first wait, as starting a routine does in the frame loop.
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool running(RoutineId id) const;
    std::size_t count() const { return tasks_.size(); }

    void resumeFrameWaits();
    void resumeEndOfFrame();

private:
    struct Task {
        RoutineId id;
        Ref<Component> owner;
        Routine root;
        std::coroutine_handle<> resumePoint;
        WaitKind kind = WaitKind::NextFrame;
        double until = 0;
        int frame = 0;
        bool stopped = false;
    };
    friend struct WaitAwaiter;
    void resume(Task& task);
    bool due(const Task& task, bool endOfFrame) const;
    void prune();
    void pass(bool endOfFrame);

    static Routines* runningOwner_;
    static Task* running_;
    const Time& time_;
    std::vector<std::unique_ptr<Task>> tasks_;
    RoutineId nextId_ = 1;
    int passDepth_ = 0;
};

} // namespace engine
