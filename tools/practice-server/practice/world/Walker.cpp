/*
 * Moves an entity along straight stretches and keeps the state that clients are shown. A path is a
 * queue of corners: runToNextCorner starts a stretch, advance places the entity on it by elapsed
 * time, and the next corner or a stand follows. Changes go through enter, which stamps and shows
 * them, except the stand at the end of a move.
 */
#include "practice/world/Walker.h"

#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

/// A goal that has moved this far is worth a new path.
constexpr double strayDistance = 48;
constexpr double pauseAfterSlide = 0.25;
/// A corner is turned this much early. A client that got there first would show the figure standing.
constexpr double cornerLead = secondsOf(2);

} // namespace

void Walker::walkTo(Point goal) {
    goal_ = goal;
    path_ = zone().terrain.findPath(position_, goal);
    runToNextCorner();
}

bool Walker::approach(Point goal, double reach) {
    if (distance(position_, goal) <= reach) return true;
    // An entity that stands tries a new path as well. If it still does not move after that, it is
    // as near as it can get, unless its speed is 0, when it is merely held and the answer stays
    // false.
    if (!isMoving() || distance(goal, goal_) > strayDistance) walkTo(goal);
    return !isMoving() && speed() > 0;
}

void Walker::halt() {
    // Other actions, such as a dash or a blow, are left to play out.
    if (state_.action == ACTION_RUN || state_.action == ACTION_COLLECT)
        placeAt(zone().terrain.nearestFree(position_)); // It may be cutting a corner.
}

void Walker::placeAt(Point point) {
    position_ = point;
    path_.clear();
    enter(aoi::StateBlock::at(point.x, point.z, way_));
}

void Walker::slide(Action action, Point step) {
    const bool isForwards = action == ACTION_DASH;
    const Point to = zone().terrain.reach(position_, position_ + step);
    const double seconds = distance(position_, to) / (isForwards ? dashSpeed : hitBackSpeed);
    // A figure thrown back keeps facing the way it came from: thrown by (1, 0), it looks towards
    // (-1, 0).
    way_ = isForwards ? wayOf(step.x, step.z) : wayOf(-step.x, -step.z);
    path_ = {to};
    // A slide of 0.5 seconds keeps it busy for 0.75. A wall that shortens the way shortens the
    // time too.
    busyUntil_ = now() + ticksOf(seconds + pauseAfterSlide);
    beginMove(action, to, seconds);
}

void Walker::perform(Action action, Point facing, double busySeconds) {
    if (facing != position_) way_ = wayOf(facing.x - position_.x, facing.z - position_.z);
    path_.clear();
    busyUntil_ = now() + ticksOf(busySeconds);
    enter(aoi::StateBlock::at(position_.x, position_.z, way_, action));
}

void Walker::beginGathering(Point facing, double seconds) {
    way_ = wayOf(facing.x - position_.x, facing.z - position_.z);
    path_.clear();
    enter({STATE_COLLECT,
           ACTION_COLLECT,
           0,
           {position_.x, position_.z, static_cast<double>(way_), seconds * 1000}});
}

void Walker::advance() {
    if (!isMoving()) return;
    const double elapsed = secondsOf(now() - state_.startFrame);
    const Point from{state_.arguments[0], state_.arguments[1]}, to = path_.front();
    // The position is worked out afresh from the start of the stretch, so rounding does not add up
    // over the ticks. 0.5 seconds into a stretch of 2, a quarter is done.
    position_ = elapsed < moveSeconds_ ? from + (to - from) * (elapsed / moveSeconds_) : to;

    // Only a corner with another behind it is turned early. The new stretch starts from the
    // present position, which is how corners get cut.
    if (path_.size() > 1 && elapsed + cornerLead >= moveSeconds_) {
        path_.pop_front();
        runToNextCorner();
    } else if (position_ == to) {
        path_.clear();
        state_ = aoi::StateBlock::at(to.x, to.z, way_, ACTION_STAND, now()); // Clients do this by themselves.
    }
}

void Walker::restartRun() {
    if (state_.action == ACTION_RUN) runToNextCorner();
}

void Walker::runToNextCorner() {
    // A speed of 0 must not reach runSeconds, so the path is given up and the entity stops.
    if (path_.empty() || speed() <= 0) {
        path_.clear();
        return halt();
    }
    const Point step = path_.front() - position_;
    way_ = wayOf(step.x, step.z);
    beginMove(ACTION_RUN, path_.front(), runSeconds(step.x, step.z, speed()));
}

void Walker::beginMove(Action action, Point to, double seconds) {
    moveSeconds_ = seconds;
    enter(aoi::StateBlock::move(position_.x, position_.z, to.x, to.z, action));
}

void Walker::enter(const aoi::StateBlock& state) {
    state_ = state;
    // Replaces whatever start the block carried, because advance measures the elapsed time from
    // here.
    state_.startFrame = now();
    show(aoi::State{id(), state_});
}

} // namespace jade::practice
