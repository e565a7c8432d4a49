#pragma once

#include "store/Enums.h"
#include "wire/Records.h"

namespace jade {

enum class MarketType { All, Weapon, Armour, Jewellery, Potion, Material, Other };

/// What the market is asked for: a filter, and a page of what passes it.
struct MarketQuery {
    MarketType itype = MarketType::All;
    Job job = JOB_ANY;
    int quality = 0; ///< 0 for all.
    std::int64_t page = 1;

    /// Only equipment is for one class.
    bool hasClasses() const { return itype >= MarketType::Weapon && itype <= MarketType::Jewellery; }
    void send() const;
};

namespace market {

inline constexpr int mostListings = 20;
inline constexpr std::int64_t lowestPrice = 2, highestPrice = 9'999'999;

/// Unsigned, as the product of two 32-bit fields may need all 64 bits.
inline std::uint64_t totalPrice(const MarketListing& listing) {
    return static_cast<std::uint64_t>(listing.cnt) * static_cast<std::uint64_t>(listing.price);
}

} // namespace market
} // namespace jade
