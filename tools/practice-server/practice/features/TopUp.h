#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// Top-ups without a store: the direct request credits the product at once. VIP levels, the gifts of the
/// first and the daily top-ups, the month cards, the special packs and the offers for missing resources.
class TopUp : public Feature<TopUp> {
public:
    TopUp();

    /// All the gold that the role has ever topped up, by whatever road, which every page that counts
    /// top-ups counts.
    static std::int64_t total(Role& role);
    /// Whether a month card of that tier or a higher one runs: a higher card covers what a lower one opens.
    static bool holdsCard(Role& role, int tier);
};

} // namespace jade::practice
