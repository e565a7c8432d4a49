#pragma once

#include "practice/Feature.h"

namespace jade::practice {

enum class Currency { Gold, BindGold, Money, BindMoney };

/// One part of a price: so many of a currency, or of an item of the bag.
struct Cost {
    Cost(Currency currency, std::int64_t amount);
    /// The item of a currency, such as "item_gold", stands for the currency. `shortage` is the refusal of a
    /// bag that holds too few.
    Cost(std::string_view itemId, std::int64_t count, std::string_view shortage = "道具不足");

    std::string itemId;
    std::int64_t count;
    std::string shortage;
};

/// The four currencies. Each change tells the client the new total.
class Wallet : public Feature<Wallet> {
public:
    Wallet();

    /// The currency that an item such as "item_gold" stands for.
    static std::optional<Currency> currencyOf(std::string_view itemId);

    static std::int64_t balance(Role& role, Currency currency);
    /// All the gold that the role has ever paid, which every page that counts spending counts.
    static std::int64_t goldSpent(Role& role);
    /// The total stops at the most that the protocol can carry.
    static void earn(Role& role, Currency currency, std::int64_t amount);
    /// Refuses with the currency's shortage notice when the role has too little.
    static void pay(Role& role, Currency currency, std::int64_t amount);
    /// `pay` for something whose delivery may be refused too, in which case nothing is paid.
    static void payFor(Role& role, Currency currency, std::int64_t amount,
                       const std::function<void()>& deliver);

    /// Takes every part of a price, or refuses before taking any: a currency with its shortage notice, an
    /// item with the text of its cost. Parts of the same thing add up.
    static void charge(Role& role, const std::vector<Cost>& price);
    /// `charge` for something whose delivery may be refused too, in which case nothing is taken.
    static void chargeFor(Role& role, const std::vector<Cost>& price, const std::function<void()>& deliver);
    /// A price in coins, which a window names as bound money: the bound money pays it when it covers it
    /// alone, or else the money when that does. When neither does, the refusal is the bound money's.
    static Cost coins(Role& role, std::int64_t amount);
};

} // namespace jade::practice
