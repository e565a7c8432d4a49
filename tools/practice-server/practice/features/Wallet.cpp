/*
 * Holds each role's four currencies and takes prices made of currencies and bag items. A currency
 * is also known by an item id, so both kinds fit in one list of costs. All payments end in
 * chargeFor, which adds up the parts, checks every one, delivers, and then takes them. Changes of
 * a balance go through setBalance, which also tells the client.
 */
#include "practice/features/Wallet.h"

#include "practice/features/Bag.h"

namespace jade::practice {
namespace {

constexpr std::int64_t largestBalance = std::numeric_limits<std::uint32_t>::max();

template <class Message>
wire::Message withAmount(std::int64_t amount) {
    return Message{amount};
}

struct Kind {
    Currency currency;
    std::string_view name; ///< Of its console line, and after "item_" of its item.
    std::int64_t server::pfLogin::*atLogin;
    wire::Message (*total)(std::int64_t);
    wire::Message (*shortage)(std::int64_t);
};

// kindOf uses the currency's enum value as an index, so these rows must stay in the order of the
// enum.
constexpr std::array<Kind, 4> kinds{{
    {Currency::Gold, "gold", &server::pfLogin::gold, withAmount<server::roleGold>,
     withAmount<server::noticeNotEnoughGold>},
    {Currency::BindGold, "bindgold", &server::pfLogin::bindGold, withAmount<server::roleBindGold>,
     withAmount<server::noticeNotEnoughBindGold>},
    {Currency::Money, "money", &server::pfLogin::money, withAmount<server::roleMoney>,
     withAmount<server::noticeNotEnoughMoney>},
    {Currency::BindMoney, "bindmoney", &server::pfLogin::bindMoney, withAmount<server::roleBindMoney>,
     withAmount<server::noticeNotEnoughBindMoney>},
}};

// A type of its own, since a role's state is looked up by type. A currency not yet held reads as
// 0.
struct Balances : std::map<Currency, std::int64_t> {};
struct GoldPaid {
    std::int64_t total = 0;
};

const Kind& kindOf(Currency currency) {
    return kinds.at(static_cast<std::size_t>(currency));
}

std::string itemOf(Currency currency) {
    return fmt::format("item_{}", kindOf(currency).name);
}

/// The parts of a price, those of the same thing added up, in the order of their first mention.
std::vector<Cost> totalled(const std::vector<Cost>& price) {
    // Without the adding up, a role with 4 of a thing would pass two separate checks for 3 each.
    // Parts of 0 are dropped, and a merged part keeps the shortage text of its first mention.
    std::vector<Cost> parts;
    for (const Cost& cost : price) {
        if (cost.count <= 0) continue;
        if (const auto same = std::ranges::find(parts, cost.itemId, &Cost::itemId); same != parts.end())
            same->count += cost.count;
        else
            parts.push_back(cost);
    }
    return parts;
}

void setBalance(Role& role, Currency currency, std::int64_t amount) {
    role.state<Balances>()[currency] = amount;
    role.send(kindOf(currency).total(amount));
}

auto telling(Currency currency) {
    return [currency](Role& role) { role.send(kindOf(currency).total(Wallet::balance(role, currency))); };
}

} // namespace

// Turns the currency into its item id, so that gold given as a currency and as "item_gold" add up
// to one part.
Cost::Cost(Currency currency, std::int64_t amount) : Cost(itemOf(currency), amount) {}

Cost::Cost(std::string_view itemId, std::int64_t count, std::string_view shortage)
    : itemId(itemId), count(count), shortage(shortage) {
    ensure(count >= 0, "cannot cost {} of {}", count, itemId);
}

Wallet::Wallet() {
    on<request::roleGold>(telling(Currency::Gold));
    on<request::roleBindGold>(telling(Currency::BindGold));
    on<request::roleMoney>(telling(Currency::Money));
    on<request::roleBindMoney>(telling(Currency::BindMoney));
    listen<LoggingIn>([](const LoggingIn& login) {
        // The member pointer in each row picks the field of the login reply that this balance
        // fills.
        for (const Kind& kind : kinds) login.reply.*kind.atLogin = balance(login.role, kind.currency);
    });
    for (const Kind& kind : kinds)
        command(fmt::format("{} N", kind.name), [&kind](Role& role, Arguments& line) {
            setBalance(role, kind.currency, line.number(0, largestBalance));
        });
}

std::optional<Currency> Wallet::currencyOf(std::string_view itemId) {
    for (const Kind& kind : kinds)
        if (itemId == fmt::format("item_{}", kind.name)) return kind.currency;
    return std::nullopt;
}

std::int64_t Wallet::balance(Role& role, Currency currency) {
    return role.state<Balances>()[currency];
}

std::int64_t Wallet::goldSpent(Role& role) {
    return role.state<GoldPaid>().total;
}

void Wallet::earn(Role& role, Currency currency, std::int64_t amount) {
    ensure(amount >= 0, "cannot earn {}", amount);
    const std::int64_t held = balance(role, currency);
    // What would pass the largest balance is lost: holding 4294967290 and earning 10 adds only 5.
    // Comparing with the room left also avoids overflowing the sum.
    setBalance(role, currency, held + std::min(amount, largestBalance - held));
}

void Wallet::pay(Role& role, Currency currency, std::int64_t amount) {
    charge(role, {{currency, amount}});
}

void Wallet::payFor(Role& role, Currency currency, std::int64_t amount,
                    const std::function<void()>& deliver) {
    chargeFor(role, {{currency, amount}}, deliver);
}

void Wallet::charge(Role& role, const std::vector<Cost>& price) {
    chargeFor(role, price, [] {});
}

void Wallet::chargeFor(Role& role, const std::vector<Cost>& price, const std::function<void()>& deliver) {
    const std::vector<Cost> parts = totalled(price);
    for (const Cost& part : parts) {
        if (const auto currency = currencyOf(part.itemId)) {
            // The first part that falls short ends the charge, with nothing delivered or taken.
            // The amount in the notice is capped at the largest balance.
            if (balance(role, *currency) < part.count)
                throw Refusal(kindOf(*currency).shortage(std::min(part.count, largestBalance)));
        } else {
            require(Bag::count(role, part.itemId) >= part.count, part.shortage);
        }
    }
    // Runs between the checks and the taking, so a delivery that throws costs nothing.
    deliver();
    for (const Cost& part : parts) {
        const auto currency = currencyOf(part.itemId);
        if (!currency) {
            Bag::take(role, part.itemId, part.count);
            continue;
        }
        // The balance is read again, because the delivery may have changed it since the check.
        setBalance(role, *currency, balance(role, *currency) - part.count);
        // Only Gold counts towards goldSpent and is told as GoldSpent; bound gold does not.
        if (currency != Currency::Gold) continue;
        role.state<GoldPaid>().total += part.count;
        tell(GoldSpent{role, part.count});
    }
}

Cost Wallet::coins(Role& role, std::int64_t amount) {
    // Bound money is preferred, and a price is never split. For a price of 100 with 60 bound, 150
    // of Money pays it alone; with only 80 of Money the cost stays in bound money, and the charge
    // then refuses with that shortage.
    const bool moneyAlone =
        balance(role, Currency::BindMoney) < amount && balance(role, Currency::Money) >= amount;
    return {moneyAlone ? Currency::Money : Currency::BindMoney, amount};
}

PRACTICE_FEATURE(Wallet)

} // namespace jade::practice
