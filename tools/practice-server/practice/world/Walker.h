#pragma once

#include "practice/world/Entity.h"

#include <deque>

namespace jade::practice {

/// An entity that moves and acts. A client is sent only the start of each straight move, and works out the
/// rest by the same rules.
class Walker : public Entity {
public:
    using Entity::Entity;

    /// World units a second.
    virtual int speed() const = 0;

    bool isMoving() const { return isMoveAction(state_.action); }
    /// In the middle of a blow, a dash or a fall, which nothing that it decides may cut short.
    bool isBusy() const { return now() < busyUntil_; }
    Way way() const { return way_; }
    /// The corners still ahead, of which it is heading for the first.
    const std::deque<Point>& path() const { return path_; }

    /// Sets off round the walls.
    void walkTo(Point goal);
    /// Call it every tick to follow a goal. True once it is within reach, or as near as it can get.
    bool approach(Point goal, double reach);
    /// Stands still, if it was running or gathering.
    void halt();
    /// Stands there at once.
    void placeAt(Point point);
    /// A dash or a fall backwards, as far as the walls allow.
    void slide(Action action, Point step);
    /// Does something on the spot, turned towards a point.
    void perform(Action action, Point facing, double busySeconds = 0);
    void beginGathering(Point facing, double seconds);

protected:
    const aoi::StateBlock& state() const { return state_; }
    /// Moves it on to where it is in this tick.
    void advance();
    /// The client times a whole run by the present speed, so a change of speed needs a new run.
    void restartRun();

private:
    void beginMove(Action action, Point to, double seconds);
    void runToNextCorner();
    void enter(const aoi::StateBlock& state);

    aoi::StateBlock state_ = aoi::StateBlock::at(position_.x, position_.z);
    Way way_ = Way::Down;
    std::deque<Point> path_;
    Point goal_;
    double moveSeconds_ = 0;
    Ticks busyUntil_ = 0;
};

} // namespace jade::practice
