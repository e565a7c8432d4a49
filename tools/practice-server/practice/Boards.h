#pragma once

#include "practice/Feature.h"

#include <functional>

namespace jade::practice {

/// The boards of the rankings that pay their places by what they ask of each: a top-up, a spending or a count
/// of digs.
struct Boards {
    /// What a regular has topped up in all: between what the regular's VIP level needs and what the next
    /// one would, nothing at VIP 0.
    static std::int64_t madeUpToppedUp(const Role& regular);
    /// A regular's made-up amount for one of the rankings (`ranking` tells one ranking from another): half
    /// or more of what the regular has topped up, so that only the great spenders reach what the places ask.
    static std::int64_t madeUpAmount(const Role& regular, int ranking);

    /// Each place from 1 to `places` goes to the highest of the amounts left that reaches what the place
    /// asks, so that a place that nobody reaches stays empty and the places below it go on. `selfRank`
    /// becomes the place of `self`, or 0 off the board.
    static std::vector<RankEntry> place(std::vector<std::pair<std::int64_t, Role*>> scored, int places,
                                        const std::function<std::int64_t(int place)>& asked, const Role& self,
                                        std::int64_t& selfRank);
};

} // namespace jade::practice
