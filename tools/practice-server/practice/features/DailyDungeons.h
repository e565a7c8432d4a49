#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The dungeons for one player that are cleared by kills in time and then claimed: the four daily dungeons of
/// materials, which are entered for a scroll or swept for gold, and those that other features let a role
/// into.
class DailyDungeons : public Feature<DailyDungeons> {
public:
    DailyDungeons();

    /// Puts the role into a dungeon of its own, with the time of the dungeon's row. Its entry is paid.
    static void start(Role& role, int dungeonId);

    /// The entries of a dungeon that the role has left today, its row's cap until it first goes in.
    static int entriesLeftToday(Role& role, int dungeonId);

    /// Counts one of today's entries of a dungeon gone.
    static void spendEntry(Role& role, int dungeonId);

private:
    /// The last minute is announced, and a run whose time is up ends.
    static void checkTime();
};

} // namespace jade::practice
