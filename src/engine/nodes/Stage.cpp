/*
 * Runs one frame of the game and maps between window pixels and canvas units. `update` measures
 * the time, takes in new tasks, prunes and starts the scripts, then makes the frame calls over the
 * list as it stood at that moment. Scripts and tasks may start others while they run, so newcomers
 * are held back until the next `update`. Destroyed objects stay allocated until `endFrame`, which
 * must come after all use of them.
 */
#include "engine/nodes/Stage.h"

#include "engine/core/Census.h"
#include "engine/core/Clock.h"

namespace jade {
namespace {

constexpr double longestDeltaTime = 1.0 / 3;

} // namespace

Stage::Stage() : root_(new Node(*this, "")) {
    root_->setSize(designSize);
    Census::track(this, "Stage.scripts", scripts_);
    Census::track(this, "Stage.tasks", tasks_);
}

Stage::~Stage() = default;

void Stage::setScreenPixels(int width, int height) {
    screenPixels_ = {std::max(width, 1), std::max(height, 1)};
    root_->setSize(screenSize());
}

float Stage::pixelsPerUnit() const {
    // The tighter axis decides: 1920 by 720 pixels gives min(1.5, 1) = 1, so the canvas is 1920 by
    // 720 units and shows more at the sides.
    return std::min(screenPixels_.x / designSize.x, screenPixels_.y / designSize.y);
}

Vec2 Stage::toCanvas(Vec2 pixel) const {
    return (pixel - screenPixels_ / 2.f) * Vec2(1, -1) / pixelsPerUnit();
}

Vec2 Stage::toPixels(Vec2 point) const {
    return point * pixelsPerUnit() * Vec2(1, -1) + screenPixels_ / 2.f;
}

void Stage::update() {
    const double now = Clock::instance().realtime();
    deltaTime_ = std::min(now - std::exchange(lastFrameAt_, now), longestDeltaTime);
    ++frameCount_;
    // `Task::start` fills `newTasks_`, since adding to `tasks_` while `resumeTasks` walks it would
    // invalidate the walk.
    std::ranges::move(newTasks_, std::back_inserter(tasks_));
    newTasks_.clear();

    startScripts();
    // The remainder carries over: at 1/60 s a frame the first adds 0.0167 and runs no step, the
    // second reaches 0.0333, runs one and keeps 0.0133. The cap on `deltaTime_` limits a frame to
    // 17 steps.
    for (fixedBacklog_ += deltaTime_; fixedBacklog_ >= fixedDeltaTime; fixedBacklog_ -= fixedDeltaTime)
        callScripts("FixedUpdate", &ScriptBehaviour::FixedUpdate);
    callScripts("Update", &ScriptBehaviour::Update);
    resumeTasks();
    callScripts("LateUpdate", &ScriptBehaviour::LateUpdate);
}

// A script that is enabled later in this frame waits for the next one.
void Stage::startScripts() {
    std::erase_if(scripts_, [](const Ref<ScriptBehaviour>& script) {
        if (script && !script->running_) script->listed_ = false;
        return !script || !script->listed_;
    });
    scriptsThisFrame_ = scripts_.size();
    for (std::size_t i = 0; i < scriptsThisFrame_; ++i) {
        ScriptBehaviour* script = scripts_[i].get();
        if (script && script->running_ && !std::exchange(script->started_, true))
            script->call("Start", &ScriptBehaviour::Start);
    }
}

void Stage::callScripts(std::string_view name, ScriptBehaviour::Call function) {
    // Indexed, with a fixed count, because a call may enable another script and so make the vector
    // reallocate.
    for (std::size_t i = 0; i < scriptsThisFrame_; ++i) {
        ScriptBehaviour* script = scripts_[i].get();
        if (script && script->running_ && script->started_) script->call(name, function);
    }
}

void Stage::resumeTasks() {
    std::erase_if(tasks_, [](Task& task) { return !task.step(); });
}

void Stage::endFrame() {
    destroyed_.clear();
}

} // namespace jade
