#pragma once

#include "practice/Feature.h"

namespace jade::practice {

enum class Currency { Gold, BindGold, Money, BindMoney };

/// The four currencies. Each change tells the client the new total.
class Wallet : public Feature<Wallet> {
public:
    Wallet();

    /// The currency that an item such as "item_gold" stands for.
    static std::optional<Currency> currencyOf(std::string_view itemId);

    static std::int64_t balance(Role& role, Currency currency);
    /// The total stops at the most that the protocol can carry.
    static void earn(Role& role, Currency currency, std::int64_t amount);
    /// Refuses with the currency's shortage notice when the role has too little.
    static void pay(Role& role, Currency currency, std::int64_t amount);
    /// `pay` for something whose delivery may be refused too, in which case nothing is paid.
    static void payFor(Role& role, Currency currency, std::int64_t amount,
                       const std::function<void()>& deliver);
};

} // namespace jade::practice
