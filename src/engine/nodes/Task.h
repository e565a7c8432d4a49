#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace jade {

/// Work that goes on over several frames, on the frame thread:
///
///     Task BuildMap::build(std::string mapName) {
///         co_await Task::nextFrame();
///         ...
///     }
///     Task::start(this, build(mapName));
///
/// It runs at once up to its first wait. It is dropped when its owner is gone, and ends when it throws.
/// Take parameters by value: a reference would not survive the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::function<bool()> mayResume;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait : std::suspend_always {
        void await_suspend(Handle task) { task.promise().mayResume = std::move(over); }
        std::function<bool()> over;
    };

    static void start(Object* owner, Task task);

    static Wait nextFrame() { return {}; }
    static Wait seconds(double duration);
    /// The condition is tested once a frame, from the next one on.
    static Wait until(std::function<bool()> condition) { return {.over = std::move(condition)}; }

    Task(Task&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), owner_(std::move(other.owner_)) {}
    Task& operator=(Task other) noexcept;
    ~Task();

private:
    friend class Stage;

    explicit Task(Handle handle) : handle_(handle) {}
    /// Runs the task on if its wait is over. False when nothing is left to do.
    bool step();

    Handle handle_;
    Ref<Object> owner_;
};

} // namespace jade
