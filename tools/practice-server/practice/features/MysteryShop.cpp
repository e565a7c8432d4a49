#include "engine/core/Random.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/MarketEvents.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

/// A role's offer of the mystery shop: six goods, and when they are renewed for free, on the hours of the
/// local clock.
struct MysteryOffer {
    std::vector<server::mysteryShopInfo::ShopRecordEntry> goods;
    std::int64_t renewsAt = 0;
};

constexpr Constant<int> mysteryShopUpdateHour{"mysteryShopUpdateHour"};
/// The goods of a mystery shop offer.
constexpr std::size_t shopGoods = 6;

/// Six goods by weight, none twice.
void renewOffer(MysteryOffer& offer) {
    offer.goods.clear();
    std::set<int> drawn;
    while (offer.goods.size() < std::min(shopGoods, excel::marketAct::MysteryShop.size())) {
        std::int64_t total = 0;
        for (const auto& [key, row] : excel::marketAct::MysteryShop)
            if (!drawn.contains(static_cast<int>(key))) total += row->weight;
        std::int64_t roll = Random::instance().between(std::int64_t{1}, total);
        for (const auto& [key, row] : excel::marketAct::MysteryShop) {
            if (drawn.contains(static_cast<int>(key))) continue;
            roll -= row->weight;
            if (roll > 0) continue;
            drawn.insert(static_cast<int>(key));
            offer.goods.push_back({.index = static_cast<int>(offer.goods.size() + 1), .key = key, .flag = 0});
            break;
        }
    }
    offer.renewsAt = Calendar::nextTurnOf(std::int64_t{mysteryShopUpdateHour()} * 3600);
}

/// The role's offer, renewed once its time has come.
MysteryOffer& offerOf(Role& role) {
    MysteryOffer& offer = role.state<MysteryOffer>();
    if (offer.goods.empty() || Calendar::now() >= offer.renewsAt) renewOffer(offer);
    return offer;
}

void shopInfo(Role& role) {
    MysteryOffer& offer = offerOf(role);
    role.send(server::mysteryShopInfo{.updateSec = offer.renewsAt - Calendar::now(),
                                      .remainSec = MarketEvents::secondsLeft(),
                                      .shopRecord = offer.goods});
}

} // namespace

/// The events' mystery shop: six goods of the table for each role, renewed every few hours or for gold.
class MysteryShop : public Feature<MysteryShop> {
public:
    MysteryShop() {
        on<request::mysteryShopInfo>([](Role& role) { shopInfo(role); });
        on<request::mysteryShopUpdate>([](Role& role) {
            MarketEvents::requireOpen("mysteryShop");
            Wallet::pay(role, Currency::Gold, Define::mysteryShopUpdateGold());
            renewOffer(role.state<MysteryOffer>());
            shopInfo(role);
        });
        on<request::mysteryShopBuy>([](Role& role, const request::mysteryShopBuy& buy) {
            MarketEvents::requireOpen("mysteryShop");
            MysteryOffer& offer = offerOf(role);
            const auto good = std::ranges::find(offer.goods, static_cast<int>(buy.index),
                                                &server::mysteryShopInfo::ShopRecordEntry::index);
            require(good != offer.goods.end() && good->flag == 0, "该商品已售出");
            const auto row = excel::marketAct::MysteryShop.at(static_cast<int>(good->key));
            const auto currency = Wallet::currencyOf(row->newcurrency);
            require(currency.has_value(), "无法购买");
            Wallet::payFor(role, *currency, row->price,
                           [&] { Bag::give(role, row->itemId, row->cnt, *currency != Currency::Gold); });
            good->flag = 1;
            shopInfo(role);
        });
    }
};

PRACTICE_FEATURE(MysteryShop)

} // namespace jade::practice
