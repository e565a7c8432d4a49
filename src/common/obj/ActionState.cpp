/*
 * Keeps an object's current action and works out its position from it. A new action passes through
 * init, which clears the old plan, and onFrame then evaluates it until nothing is left to do. A
 * standing object is placed once, while a move is reckoned afresh each frame from the time since
 * its start tick. When a move is over, arrive turns it into standing, at once or after a short
 * wait for the next one.
 */
#include "common/obj/ActionState.h"

#include "common/obj/Obj.h"
#include "scene/GameScene.h"

namespace jade {
namespace {

// A path comes as one run after another. Waiting keeps the figure from standing for a frame between them.
constexpr Tick runWait = 1, dashWait = 5;

} // namespace

void ActionState::init(StateCode newState, Action newAction, const Arguments& newArguments) {
    state = newState;
    arguments = newArguments;
    stopFrame_.reset();
    // An empty plan equals no speed, so the next move is sure to call planMove.
    plannedSpeed_.reset();
    changeAction(newAction);
    obj_.onActionChange(action);
}

void ActionState::changeAction(Action newAction) {
    // Run at tick 10, run again at 20, stand at 30: the change at 20 stores 10, and the one at 30
    // keeps it because both past actions are runs.
    if (prevAction != action) prevStartFrame = startFrame;
    prevAction = std::exchange(action, newAction);
    startFrame = obj_.getScene().currentTick();
    motion.reset();
    // A hit carries no place to go to, so the object stays where it is.
    needsEvaluation_ = action != ACTION_HIT;
}

void ActionState::fill(const aoi::StateBlock& block) {
    init(block.state, block.action, block.arguments);
    // Replaces the tick that init has just set, and must do so before onFrame measures the time
    // elapsed.
    startFrame = block.startFrame;
    onFrame();
}

void ActionState::stand() {
    // The third argument is the way, which place reads back.
    init(state, ACTION_STAND, {obj_.x, obj_.z, static_cast<double>(obj_.way)});
}

void ActionState::setMotion(Action followUp) {
    motion = followUp;
    obj_.onActionChange(followUp);
}

void ActionState::reset() {
    state = STATE_NORMAL;
    action = ACTION_STAND;
    prevAction = motion = std::nullopt;
    needsEvaluation_ = false;
}

void ActionState::onFrame() {
    if (!needsEvaluation_) return;
    if (isMoveAction(action))
        move();
    else
        place();
}

void ActionState::place() {
    obj_.x = arguments[0];
    obj_.z = arguments[1];
    obj_.way = wayOfArgument(arguments[2]);
    needsEvaluation_ = false;
}

void ActionState::planMove() {
    const auto [sx, sz, tx, tz] = arguments;
    const bool isBackwards = action == ACTION_HIT_BACK || action == ACTION_DASH_BACK;
    // Moving backwards, the figure faces its start: pushed from 0 to 50, it looks towards 0.
    moveWay_ = isBackwards ? wayOf(sx - tx, sz - tz) : wayOf(tx - sx, tz - sz);
    if (action == ACTION_RUN)
        moveSeconds_ = runSeconds(tx - sx, tz - sz, obj_.speed);
    else
        moveSeconds_ = std::hypot(tx - sx, tz - sz) / (action == ACTION_HIT_BACK ? hitBackSpeed : dashSpeed);
    plannedSpeed_ = obj_.speed;
}

void ActionState::move() {
    if (plannedSpeed_ != obj_.speed) planMove();
    const auto [sx, sz, tx, tz] = arguments;
    obj_.way = moveWay_;
    const double elapsed = obj_.getScene().secondsSince(startFrame);
    // Also catches a move of no length, whose time is 0, before the division below.
    if (elapsed >= moveSeconds_) {
        obj_.x = tx;
        obj_.z = tz;
        return arrive();
    }
    // A dash closes that share of what is left of the way, and so eases into its target.
    const bool isDash = action == ACTION_DASH || action == ACTION_DASH_BACK;
    // For a dash from 0 to 100, a rate of 0.5 on the first frame leads to 50, and 0.6 on the next
    // covers 0.6 of the remaining 50, which leads to 80.
    const GroundPoint from = isDash ? GroundPoint{obj_.x, obj_.z} : GroundPoint{sx, sz};
    const double rate = elapsed / moveSeconds_;
    obj_.x = from.x + (tx - from.x) * rate;
    obj_.z = from.z + (tz - from.z) * rate;
}

void ActionState::arrive() {
    const Tick tick = obj_.getScene().currentTick();
    const bool waits = action == ACTION_RUN || action == ACTION_DASH;
    // An empty stopFrame_ compares below any tick, so a first arrival only sets it. A run that
    // arrives at tick 100 sets 101, and stands if evaluated again by then. Moves that do not wait
    // stand at once.
    if (!waits || stopFrame_ >= tick)
        stand();
    else
        stopFrame_ = tick + (action == ACTION_RUN ? runWait : dashWait);
}

} // namespace jade
