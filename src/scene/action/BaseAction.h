#pragma once

#include "wire/Action.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace jade {

class Obj;

/// How the actions of one kind of figure look. The server names only the action itself; what is shown once a
/// blow has played out is decided here, and exists on the screen alone.
struct BaseAction {
    enum class Play {
        Loop,
        Once, ///< Then comes `to`.
        Hold, ///< Once, and the last frame stays. The same action sent again goes on instead of starting
              ///< over.
    };
    struct Entry {
        int name = 0; ///< The sheet's number for the animation.
        Play play = Play::Loop;
        Action to = ACTION_STAND;
        double delay = 0; ///< Seconds that the last frame stays before `to`.
    };
    struct Row {
        Action action;
        Entry entry;
    };

    /// A copy with these entries added or replaced.
    constexpr BaseAction with(std::initializer_list<Row> rows) const {
        BaseAction derived = *this;
        for (const Row& row : rows) derived.entries.at(row.action) = row.entry;
        return derived;
    }
    /// Null for an action that this kind cannot show.
    constexpr const Entry* find(Action action) const {
        return action < entries.size() && entries[action] ? &*entries[action] : nullptr;
    }

    /// Shows the frame that is due on each of the figure's layers, and starts the follow-up when it is time.
    void transition(Obj& obj) const;

    std::array<std::optional<Entry>, ACTION_ATTACK_READY + 1> entries{};
};

extern const BaseAction HumanAction, HumanAction_Mage, HumanAction_Taoist, MonsterAction, NpcAction;

} // namespace jade
