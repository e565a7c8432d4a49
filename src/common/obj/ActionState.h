#pragma once

#include "common/Motion.h"

#include <optional>

namespace jade {

class Obj;

/// What an object is doing, since when, and where that puts it by the scene's display clock.
class ActionState {
public:
    using Arguments = aoi::StateBlock::Arguments;

    explicit ActionState(Obj& obj) : obj_(obj) {}

    /// Starts an action at the scene's current tick.
    void init(StateCode newState, Action newAction, const Arguments& newArguments);
    /// Starts the server's action at the server's tick, and places the object.
    void fill(const aoi::StateBlock& block);
    /// Starts standing where the object is.
    void stand();
    /// Places the object. A move that has come to its end turns into standing.
    void onFrame();
    /// Shows another action's animation until the next change: what follows a blow that has played out.
    void setMotion(Action followUp);
    Action shownAction() const { return motion.value_or(action); }
    /// Forgets the past, for the object's next use.
    void reset();

    StateCode state = STATE_NORMAL;
    Action action = ACTION_STAND;
    Tick startFrame = 0;
    Arguments arguments{};
    std::optional<Action> motion;
    std::optional<Action> prevAction;
    /// The start of the unbroken row of equal actions that ended with `prevAction`.
    Tick prevStartFrame = 0;

private:
    void changeAction(Action newAction);
    void place();
    void move();
    void planMove();
    void arrive();

    Obj& obj_;
    bool needsEvaluation_ = false;
    // The move in hand. Both follow from the arguments and the speed, and are too dear for every frame.
    Way moveWay_ = Way::Right;
    double moveSeconds_ = 0;
    std::optional<int> plannedSpeed_;
    /// Up to this tick, a move that has arrived may turn into standing.
    std::optional<Tick> stopFrame_;
};

} // namespace jade
