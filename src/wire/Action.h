#pragma once

#include <cstdint>

/// The codes by which the server says what an object of the map is doing.
namespace jade {

enum Action : std::uint8_t {
    ACTION_STAND = 0,
    ACTION_RUN = 1,
    ACTION_ATTACK = 2,
    ACTION_ATTACK2 = 3,
    ACTION_ATTACK3 = 4,
    ACTION_COLLECT = 5,
    ACTION_CHOP = 6,
    ACTION_HIT = 7,
    ACTION_DIE = 8,
    ACTION_HIT_BACK = 9,
    ACTION_DASH = 10,
    ACTION_DASH_BACK = 11,
    ACTION_ATTACK_READY = 12,
    // Those of a thing that is gathered.
    ACTION_COLLECT_NORMAL = 100,
    ACTION_COLLECT_PACKING = 101,
    ACTION_COLLECT_PACKED = 102,
    ACTION_COLLECT_DEAD = 103,
};

/// Travels with every action. The client only keeps it.
enum StateCode : std::uint8_t {
    STATE_NORMAL = 0,
    STATE_COLLECT = 1,
    // Those of a thing that is gathered.
    STATE_COLLECT_NORMAL = 0,
    STATE_COLLECT_PACKING = 1,
    STATE_COLLECT_PACKED = 2,
};

/// Where an object faces: eighths of a turn, anticlockwise from +x.
enum class Way : std::uint8_t { Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

/// An action that carries its object from a start to a target.
constexpr bool isMoveAction(Action action) {
    return action == ACTION_RUN || (action >= ACTION_HIT_BACK && action <= ACTION_DASH_BACK);
}

/// An action that a figure does on the spot.
constexpr bool isRoleAction(Action action) {
    return action <= ACTION_ATTACK_READY && action != ACTION_HIT && !isMoveAction(action);
}

constexpr bool isOtherAction(Action action) {
    return action >= ACTION_COLLECT_NORMAL && action <= ACTION_COLLECT_DEAD;
}

} // namespace jade
