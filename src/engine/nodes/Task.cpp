/*
 * Drives coroutines step by step. `start` runs a task up to its first wait and hands it to the
 * stage if anything is left; after that `Stage::update` steps it once a frame. A false result,
 * from a lost owner, an exception or the end of the work, makes the stage drop the task, which
 * destroys the coroutine.
 */
#include "engine/nodes/Task.h"

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/nodes/Stage.h"

namespace jade {

void Task::start(Object* owner, Task task) {
    task.owner_ = owner;
    if (task.step()) Stage::instance().newTasks_.push_back(std::move(task));
}

Task::Wait Task::seconds(double duration) {
    const Clock& clock = Clock::instance();
    return until([&clock, end = clock.realtime() + duration] { return clock.realtime() >= end; });
}

Task& Task::operator=(Task other) noexcept {
    std::swap(handle_, other.handle_);
    std::swap(owner_, other.owner_);
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

bool Task::step() {
    const Object* owner = owner_.get();
    if (!owner) return false;
    promise_type& promise = handle_.promise();
    const bool completed = guard({"task of", typeid(*owner)}, [&] {
        // Still waiting counts as completed, so the task is kept. An empty condition, as
        // `nextFrame` leaves, resumes at once.
        if (promise.mayResume && !promise.mayResume()) return;
        handle_.resume();
        // The promise has caught the exception inside the coroutine; rethrowing brings it to the
        // guard.
        if (promise.failure) std::rethrow_exception(promise.failure);
    });
    return completed && !handle_.done();
}

} // namespace jade
