/*
 * Runs a market where roles sell stacks from their bags to one another for gold. The listings sit
 * in one vector in memory: onSell puts a new one at the front, a purchase or a regain erases it,
 * and sendPage filters those still on sale and cuts them into pages. An expired listing drops out
 * of the pages but stays with its owner until regained. The made-up stock has no timer: sendPage
 * renews it when the first page of a new server day is asked for.
 */
#include "module/DelegateSell/Market.h"
#include "module/DelegateSell/MarketTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Mail.h"
#include "practice/features/Wallet.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

constexpr std::int64_t listingsPerPage = 10;
constexpr std::int64_t secondsPerHour = 3600;

// One stack, sold only as a whole. The price is for a single piece, so 40 pieces at 15 cost 600;
// expiry is on the clock of Calendar::now().
struct Listing {
    std::string mid;
    std::string ownerId;
    BagGrid stack;
    std::int64_t price = 0;
    std::int64_t expiry = 0;

    bool isOnSale() const { return expiry > Calendar::now(); }
    MarketListing record() const {
        // Held at 0 for an expired listing, which sendOwn still shows to its owner.
        const std::int64_t secondsLeft = std::max<std::int64_t>(expiry - Calendar::now(), 0);
        return {ownerId, mid, stack.id, static_cast<int>(secondsLeft), stack.cnt, price, stack.equipData};
    }
};

struct Ware {
    const char* itemId;
    std::int64_t count, price;
};

/// What the made-up sellers put up.
constexpr Ware stock[] = {
    {"equip_1_1_60", 1, 300}, {"equip_2_1_60", 1, 320},    {"equip_3_1_60", 1, 280}, {"item_ym", 40, 15},
    {"equip_1_2_80", 1, 900}, {"item_dhd", 99, 3},         {"equip_2_4_50", 1, 120}, {"item_tjsp", 1, 4200},
    {"equip_3_3_40", 1, 60},  {"equip_1_2_1104", 1, 8800}, {"item_gjzs", 5, 640},    {"equip_2_7_50", 1, 90},
    {"item_wnxs", 60, 2},     {"item_rename", 1, 850},
};

// passes compares the result with the client's itype as a number, so the values of MarketType must
// stay in step with the client. Equipment that is neither a weapon nor one of the three jewel
// areas counts as armour.
MarketType typeOf(const ItemRow& item) {
    if (item.type == TYPE_DRUGS) return MarketType::Potion;
    if (!item.isEquip()) return item.type == TYPE_PROP ? MarketType::Material : MarketType::Other;
    if (item.areaOfBody == AREA_WEAPON) return MarketType::Weapon;
    const bool isJewel =
        item.areaOfBody == AREA_NECKLACE || item.areaOfBody == AREA_RING || item.areaOfBody == AREA_BRACELET;
    return isJewel ? MarketType::Jewellery : MarketType::Armour;
}

// Works for both requests that carry itype, job and quality: the query for a page and the
// purchase, which answers with a page. An itype or quality of 0, or JOB_ANY, leaves that filter
// out.
template <class Filter>
bool passes(const Listing& listing, const Filter& filter) {
    const auto item = BagManager::getItemDataById(listing.stack.id);
    return listing.isOnSale() && (filter.itype == 0 || static_cast<int>(typeOf(*item)) == filter.itype) &&
           (filter.job == JOB_ANY || item->suits(static_cast<Job>(filter.job))) &&
           (filter.quality == 0 || item->quality == filter.quality);
}

/// By mail: the price less a tax of one in a hundred, and of at least 1.
void paySeller(const Listing& listing, std::int64_t total) {
    Role* seller = Accounts::instance().findById(listing.ownerId);
    // When no account has the owner's id, nobody is paid and the sale still goes through.
    if (!seller) return;
    // A total of 600 is taxed 6 and brings 594. A total of 50 would be taxed 0 by the whole
    // division, so the minimum of 1 applies and it brings 49.
    const std::int64_t proceeds = total - std::max<std::int64_t>(total / 100, 1);
    const std::string name = BagManager::getItemDataById(listing.stack.id)->name;
    Mail::post(*seller, {.title = "寄售成功",
                         .content = fmt::format("你寄售的{}已经售出。", name),
                         .gifts = {{.itemId = std::string(ItemId::gold), .cnt = proceeds}}});
}

} // namespace

/// The market: the players' listings, newest first, and after them those of a few made-up sellers.
class Consignment : public Feature<Consignment> {
public:
    Consignment() {
        on<request::marketMarketInfo>(&Consignment::sendPage<request::marketMarketInfo>);
        on<request::marketSelfSellInfo>(&Consignment::sendOwn);
        on<request::marketMarketSell>(&Consignment::onSell);
        on<request::marketMarketBuy>(&Consignment::onBuy);
        on<request::marketRegain>(&Consignment::onRegain);
    }

private:
    // Players' and made-up listings share the counter, so a mid is not used twice while this
    // object lives.
    std::string nextId() { return fmt::format("m{}", ++listingsMade_); }

    /// Once a server day.
    void restock() {
        // The exchange notes today and hands back the day of the last restocking, so later calls
        // on the same day stop here.
        if (std::exchange(stockedOnDay_, Calendar::serverDay()) == Calendar::serverDay()) return;
        // Unsold stock of an earlier day goes first, or it would pile up. It is known by its
        // prefix alone, which the ids made below must keep.
        std::erase_if(listings_, [](const Listing& each) { return each.ownerId.starts_with("seller"); });
        int number = 0;
        for (const Ware& ware : stock) {
            ++number;
            // Added at the end, behind the players' listings. The first ware runs for 25 hours and
            // the fourteenth for 38, so each outlasts a day.
            listings_.push_back({nextId(),
                                 fmt::format("seller{}", number % 3),
                                 {.id = ware.itemId, .cnt = ware.count},
                                 ware.price,
                                 Calendar::now() + (24 + number) * secondsPerHour});
        }
    }

    template <class Query>
    void sendPage(Role& role, const Query& query) {
        // Must come before the search, as it erases from and adds to the listings.
        restock();
        std::vector<MarketListing> found;
        for (const Listing& listing : listings_)
            if (passes(listing, query)) found.push_back(listing.record());
        // Rounded up: 14 finds make (14 + 9) / 10 = 2 pages. With no finds it is still 1, which
        // keeps the bounds of the clamp below in order.
        const std::int64_t pages =
            std::max<std::int64_t>((std::ssize(found) + listingsPerPage - 1) / listingsPerPage, 1);
        // A page out of range becomes the nearest one: with 14 finds, page 9 is taken as 2 and
        // shows finds 10 to 13, counted from 0.
        const std::int64_t first = (std::clamp<std::int64_t>(query.page, 1, pages) - 1) * listingsPerPage;
        const std::int64_t last = std::min<std::int64_t>(first + listingsPerPage, std::ssize(found));
        role.send(server::marketMarketInfo{{found.begin() + first, found.begin() + last}, pages});
    }

    void sendOwn(Role& role) const {
        server::marketSelfSellInfo reply;
        for (const Listing& listing : listings_)
            if (listing.ownerId == role.id) reply.marketList.push_back(listing.record());
        role.send(reply);
    }

    void onSell(Role& role, const request::marketMarketSell& request) {
        const BagGrid stack = Bag::at(role, request.index);
        const auto period = excel::MarketSell.find(request.stype);
        require(stack.bind == 0, "绑定物品不能寄售");
        require(request.num > 0 && request.num <= stack.cnt, "道具不足");
        require(period && request.price >= market::lowestPrice && request.price <= market::highestPrice,
                "寄售的时间或单价不正确");
        // Expired listings count too, so they take up places until their owner regains them.
        require(std::ranges::count(listings_, role.id, &Listing::ownerId) < market::mostListings,
                "寄售物品已达上限");
        // The fee depends only on the period chosen, and is in Money although sales are in Gold.
        // It is taken before the goods leave the bag.
        Wallet::pay(role, Currency::Money, period->money);
        listings_.insert(listings_.begin(), {nextId(), role.id, Bag::remove(role, stack.index, request.num),
                                             request.price, Calendar::now() + period->sec.value()});
        role.send(server::marketMarketSell{});
    }

    void onBuy(Role& role, const request::marketMarketBuy& request) {
        const auto listing = std::ranges::find(listings_, request.mid, &Listing::mid);
        require(listing != listings_.end() && listing->isOnSale(), "该物品已经下架");
        require(listing->ownerId != role.id, "不能购买自己寄售的物品");
        const std::int64_t total = listing->price * listing->stack.cnt;
        Wallet::payFor(role, Currency::Gold, total, [&] { Bag::put(role, listing->stack); });
        // paySeller reads the listing through the iterator, so the erasure has to wait until it is
        // done.
        paySeller(*listing, total);
        listings_.erase(listing);
        role.send(server::marketMarketBuy{request.mid});
        // Sends the buyer's page again with the filters carried by the purchase. It may restock,
        // which would invalidate the iterator, so it comes after the last use.
        sendPage(role, request);
    }

    // Works before and after expiry, and does not return the fee.
    void onRegain(Role& role, const request::marketRegain& request) {
        const auto listing = std::ranges::find(listings_, request.mid, &Listing::mid);
        require(listing != listings_.end() && listing->ownerId == role.id, "该物品已经下架");
        // The goods go back before the listing is erased, so an exception from Bag::put would
        // leave them listed.
        Bag::put(role, listing->stack);
        listings_.erase(listing);
        sendOwn(role);
    }

    std::vector<Listing> listings_;
    std::int64_t listingsMade_ = 0;
    int stockedOnDay_ = 0;
};

PRACTICE_FEATURE(Consignment)

} // namespace jade::practice
