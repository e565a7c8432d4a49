/*
 * Handles purchases from the shop table, the list of items a role wants bought automatically, and
 * bans on selling. A purchase is checked against the bans, the server day and the limit before the
 * wallet is charged. Bans belong to the whole server and reach roles at login and again with each
 * new ban, while automatic choices are kept in each role's state.
 */
#include "module/shop/ShopTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Usables.h"
#include "practice/features/Wallet.h"
#include "store/ItemTables.h"

#include <fmt/format.h>

#include <set>

namespace jade::practice {
namespace {

/// What the lists of bans and of automatic purchases can carry.
constexpr std::size_t longestList = 15;

// A type of its own, because role state is looked up by type.
struct AutoPurchases : std::set<std::string> {};

// A moneyType that is not one of the three names is paid in gold.
Currency currencyOf(const ShopRow& row) {
    if (row.moneyType == "money") return Currency::Money;
    if (row.moneyType == "bindMoney") return Currency::BindMoney;
    return row.moneyType == "bindGold" ? Currency::BindGold : Currency::Gold;
}

void sendAutoItems(Role& role) {
    server::roleAutoItemList reply;
    // Rows beyond the first 15 automatic ones are left out of the reply.
    for (const auto& [key, row] : excel::Shop)
        if (row->auto_ > 0 && reply.list.size() < longestList)
            reply.list.push_back({row->itemId, role.state<AutoPurchases>().contains(row->itemId)});
    role.send(reply);
}

void onAutoItem(Role& role, const request::roleAutoItem& request) {
    require(
        excel::Shop.findIf([&](const ShopRow& row) { return row.itemId == request.itemId && row.auto_ > 0; }),
        "该物品不能自动购买");
    AutoPurchases& chosen = role.state<AutoPurchases>();
    // Any state other than 1 removes the choice; both ways may be repeated without effect.
    if (request.state == 1)
        chosen.insert(request.itemId);
    else
        chosen.erase(request.itemId);
    sendAutoItems(role);
}

} // namespace

/// Sells the rows of the shop's table. It remembers what a role wants bought automatically, but buys nothing.
class Shop : public Feature<Shop> {
public:
    Shop() {
        on<request::shopBuy>(&Shop::onBuy);
        on<request::roleAutoItem>(onAutoItem);
        on<request::roleAutoItemList>(sendAutoItems);
        listen<LoggingIn>([this](const LoggingIn& login) { login.reply.shopBanItemId = banned_; });
        command("ban ID", &Shop::ban);
    }

private:
    void onBuy(Role& role, const request::shopBuy& request) const {
        const auto row = excel::Shop.findIf(
            [&](const ShopRow& each) { return each.itemId == request.id && each.tab == request.shopType; });
        require(row && row->openServerDay <= Calendar::serverDay() &&
                    std::ranges::count(banned_, request.id) == 0,
                "该商品暂未出售");
        // A limit of 0 or less means no limit, and the limit is compared with the count of this
        // request.
        require(request.cnt > 0 && (row->limit <= 0 || request.cnt <= row->limit), "超过限购数量");

        // A row may hold several pieces: with num 10 and cnt 3, the role gets 30 pieces and pays
        // the price 3 times. Widening first keeps the product in 64 bits.
        const std::int64_t count = std::int64_t{row->num} * request.cnt;
        // What is bought to use is used as it is paid for: a use that must be refused refuses the purchase.
        Wallet::payFor(role, currencyOf(*row), row->price() * request.cnt, [&] {
            if (request.needUse == 1)
                Usables::useBought(role, row->itemId, count, row->bind == 1);
            else
                Bag::give(role, row->itemId, count, row->bind == 1);
        });
        if (const auto item = excel::Item.find(row->itemId))
            role.send(server::noticeGain{
                fmt::format("{} {} x{}", request.needUse == 1 ? "使用" : "获得", item->name, count)});
    }

    void ban(Role&, Arguments& line) {
        require(banned_.size() < longestList, "禁售的物品太多");
        banned_.push_back(line.word());
        // Sends the whole list, not just the new entry.
        Accounts::instance().broadcast(server::shopQuery{banned_});
    }

    std::vector<std::string> banned_;
};

PRACTICE_FEATURE(Shop)

} // namespace jade::practice
