#include "practice/features/TopUp.h"

#include "common/Drop.h"
#include "module/firstCharge/FirstChargeTables.h"
#include "module/giftBag/LackSourceTables.h"
#include "module/monthCard/MonthCardTables.h"
#include "module/outofPrint/SpecialChargeTables.h"
#include "module/recharge/RechargeTables.h"
#include "module/vip/VipTables.h"
#include "practice/Server.h"
#include "practice/features/Accounts.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Usables.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

#include <set>

namespace jade::practice {
namespace {

/// The gift of the first top-up is the VIP gift of level 0.
constexpr int firstGiftLv = 0;
constexpr std::int64_t secondsOfDay = 86'400;
constexpr int packCount = 4;
constexpr Constant<int> specialChargeDay{"specialChargeDay"};
enum Stat { open = 0, ready = 1, taken = 2 };

struct MonthCard {
    int buyState = 0;
    int everyState = 0;
    std::int64_t endsAt = 0;
};

/// What the role has topped up and taken.
struct TopUps {
    std::int64_t chargeCnt = 0;
    std::int64_t chargedToday = 0;
    std::set<int> vipGiftsTaken; ///< Level 0 is the gift of the first top-up.
    std::set<int> stepsTaken;    ///< Today's.
    std::map<int, MonthCard> cards;
    std::array<int, packCount> packs{};
    std::set<std::string> offersBought;
    std::int64_t packsOnSaleUntil = 0; ///< 0 while the special packs have never been on sale.
};

TopUps& topUpsOf(Role& role) {
    return role.state<TopUps>();
}

std::vector<ItemStack> contentsOf(const Role& role, std::string_view giftId) {
    std::vector<ItemStack> stacks;
    for (const RewardItem& item : drop::getDrop(static_cast<Job>(role.job), giftId).value_or(RewardList()))
        stacks.push_back({.itemId = item.itemId,
                          .cnt = item.cnt,
                          .bind = item.bind ? 1 : 0,
                          .equipData = item.equipData.value_or(EquipData{})});
    return stacks;
}

void giveContents(Role& role, std::string_view giftId) {
    Bag::give(role, drop::getDrop(static_cast<Job>(role.job), giftId).value_or(RewardList()));
}

/// Any channel's product: the ids of the tables do not overlap.
RowPtr<ChargeRow> productOf(const std::string& id) {
    for (const auto* table : {&excel::Charge, &excel::ChargeIos, &excel::ChargeIosTwo})
        if (auto row = table->find(id)) return row;
    return nullptr;
}

int levelFor(std::int64_t chargeCnt) {
    int level = 0;
    while (const auto row = excel::Vip.find(level + 1)) {
        if (row->charge_cnt > chargeCnt) break;
        ++level;
    }
    return level;
}

void sendVipInfo(Role& role) {
    const TopUps& topUps = topUpsOf(role);
    server::vipVipInfo info{.vipLv = role.vipLv, .chargeCnt = topUps.chargeCnt};
    for (int level : topUps.vipGiftsTaken) info.takenInfo.push_back({level});
    role.send(info);
}

void setLevel(Role& role, int level) {
    if (std::exchange(role.vipLv, level) == level) return sendVipInfo(role);
    role.send(server::vipVipLvChange{.vipLv = level, .chargeCnt = topUpsOf(role).chargeCnt});
    Attributes::refresh(role);
}

/// A VIP level raises the top of each class's attack by what its row promises for good; the trial's row
/// promises none.
void addVipAttack(const AddingAttributes& adding) {
    const auto row = adding.role.vipLv >= 1 ? excel::Vip.find(adding.role.vipLv) : nullptr;
    if (!row) return;
    adding.total.wugongMax += row->wugongMax;
    adding.total.mogongMax += row->mogongMax;
    adding.total.daogongMax += row->daogongMax;
}

// The daily steps.

int stepStat(Role& role, int step) {
    const TopUps& topUps = topUpsOf(role);
    if (topUps.stepsTaken.contains(step)) return taken;
    return topUps.chargedToday >= excel::ChargeStep.at(step)->charge_cnt ? ready : open;
}

void sendSteps(Role& role) {
    server::chargestepInfo info;
    for (const auto& [step, row] : excel::ChargeStep) info.list.push_back({step, stepStat(role, step)});
    role.send(info);
}

void takeStep(Role& role, const request::chargestepTake& request) {
    require(bool(excel::ChargeStep.find(request.index)), "没有这一档");
    require(stepStat(role, request.index) == ready, "未达到领取条件");
    giveContents(role, excel::ChargeStep.at(request.index)->gift_bag);
    topUpsOf(role).stepsTaken.insert(request.index);
    sendSteps(role);
}

// Paying.

/// Whether the special packs are on sale, and until when: the activity bar's button and its countdown.
void sendPacksOnSale(Role& role) {
    const std::int64_t left = std::max<std::int64_t>(0, topUpsOf(role).packsOnSaleUntil - Calendar::now());
    role.send(server::specialchargeShowInfo{.show = left > 0, .remainSec = left});
}

void putPacksOnSale(Role& role, std::int64_t seconds) {
    topUpsOf(role).packsOnSaleUntil = Calendar::now() + seconds;
    sendPacksOnSale(role);
}

bool arePacksOnSale(Role& role) {
    return topUpsOf(role).packsOnSaleUntil > Calendar::now();
}

void sendPacks(Role& role) {
    server::specialchargeInfo info{
        .remainSec = std::max<std::int64_t>(0, topUpsOf(role).packsOnSaleUntil - Calendar::now())};
    for (int pack = 1; pack <= packCount; ++pack) info.list.push_back({pack, topUpsOf(role).packs[pack - 1]});
    role.send(info);
}

/// Credits so much gold topped up, for a product of that price, or 0 for one that the console tops up. While
/// the special packs are on sale, a top-up of a pack's price buys that pack, once, and the packs' window is
/// told at once, so that its button offers the claim rather than another payment.
void topUp(Role& role, std::int64_t gold, double price) {
    TopUps& topUps = topUpsOf(role);
    Wallet::earn(role, Currency::Gold, gold);
    topUps.chargeCnt += gold;
    topUps.chargedToday += gold;
    tell(ToppedUp{role, gold, price});
    if (price <= 0 || !arePacksOnSale(role)) return;
    bool isBought = false;
    for (const auto& [pack, row] : excel::SpecialCharge)
        if (row->price == price && topUps.packs.at(pack - 1) == open) {
            topUps.packs.at(pack - 1) = ready;
            isBought = true;
        }
    if (isBought) sendPacks(role);
}

void charge(Role& role, const request::chargeRe& request) {
    const auto product = productOf(request.id);
    require(bool(product), "没有这个商品");
    topUp(role, product->gold, product->price);
    role.send(server::chargeRe{});
    setLevel(role, std::max(role.vipLv, levelFor(topUpsOf(role).chargeCnt)));
}

void takeVipGift(Role& role, const request::vipTakeVipGift& request) {
    TopUps& topUps = topUpsOf(role);
    require(!topUps.vipGiftsTaken.contains(request.giftLv), "已经领取过了");
    if (request.giftLv == firstGiftLv) {
        require(topUps.chargeCnt > 0, "充值任意金额后才能领取");
        giveContents(role, "item_sclb");
        // The first top-up's window shows the special packs' button once its gift is taken: they go on sale.
        if (topUps.packsOnSaleUntil == 0)
            putPacksOnSale(role, std::int64_t{specialChargeDay()} * secondsOfDay);
    } else {
        const auto row = excel::Vip.find(request.giftLv);
        require(row && request.giftLv <= role.vipLv, "VIP等级不足");
        giveContents(role, row->gift_bag);
    }
    topUps.vipGiftsTaken.insert(request.giftLv);
    server::vipTakeVipGift reply;
    for (int level : topUps.vipGiftsTaken) reply.takenInfo.push_back({level});
    role.send(reply);
}

// Month cards.

void sendCards(Role& role) {
    server::monthCardQuery reply;
    for (const auto& [tier, card] : topUpsOf(role).cards) {
        if (card.endsAt <= Calendar::now()) continue;
        reply.list.push_back({tier, card.buyState, card.everyState});
        reply.cardId = tier;
        reply.remTime = card.endsAt - Calendar::now();
    }
    role.send(reply);
}

/// Starts a card of that tier, as its purchase or its item does: what it gives is then the window's to take,
/// and its attack counts from now on.
void startCard(Role& role, std::int64_t tier) {
    const auto row = excel::monthCard.find(tier);
    require(bool(row), "没有这种月卡");
    MonthCard& card = topUpsOf(role).cards[static_cast<int>(tier)];
    require(card.endsAt <= Calendar::now(), "月卡尚未到期");
    card = {.endsAt = Calendar::now() + row->validTime * secondsOfDay};
    Attributes::refresh(role);
}

/// Each card that runs raises the top of each class's attack by its row's bonus, as a VIP level does.
void addCardAttack(const AddingAttributes& adding) {
    for (const auto& [tier, card] : topUpsOf(adding.role).cards) {
        if (card.endsAt <= Calendar::now()) continue;
        const int bonus = excel::monthCard.at(tier)->attr;
        adding.total.wugongMax += bonus;
        adding.total.mogongMax += bonus;
        adding.total.daogongMax += bonus;
    }
}

/// A card that has run out is forgotten, and so is its attack; the window and the boss hub hear of it at
/// once.
void endCards(Role& role) {
    const bool hasEnded = std::erase_if(
        topUpsOf(role).cards, [](const auto& held) { return held.second.endsAt <= Calendar::now(); });
    if (!hasEnded) return;
    Attributes::refresh(role);
    sendCards(role);
}

void buyCard(Role& role, const request::monthCardBuy& request) {
    const auto row = excel::monthCard.find(request.cardId);
    require(bool(row), "没有这种月卡");
    Wallet::payFor(role, Currency::Gold, row->gold, [&] { startCard(role, request.cardId); });
    role.send(server::monthCardBuy{.state = 1});
}

void useCard(Role& role, const Usables::Use& use) {
    require(use.count == 1, "一次只能使用一张");
    startCard(role, use.row.clickClosure.at(1).integer());
    sendCards(role);
}

void takeCardReward(Role& role, const request::monthCardReward& request) {
    const auto row = excel::monthCard.find(request.cardId);
    auto& cards = topUpsOf(role).cards;
    const auto owned = cards.find(request.cardId);
    require(row && owned != cards.end() && owned->second.endsAt > Calendar::now(), "尚未购买该月卡");
    MonthCard& card = owned->second;
    if (request.rewardType == 1) {
        require(card.buyState == 0, "已经领取过了");
        Bag::give(role, row->buyReward);
        card.buyState = 1;
    } else {
        require(card.buyState == 1 && card.everyState == 0, "今日已领取");
        Bag::give(role, row->dayReward);
        card.everyState = 1;
    }
    role.send(server::monthCardReward{.state = 1});
}

// The special packs, the offers and the gifts of choice.

void takePack(Role& role, const request::specialchargeTake& request) {
    const auto row = excel::SpecialCharge.find(request.index);
    require(row && topUpsOf(role).packs.at(request.index - 1) == ready, "请先充值");
    giveContents(role, row->giftId);
    topUpsOf(role).packs.at(request.index - 1) = taken;
    sendPacks(role);
}

void buyOffer(Role& role, const request::lacksourcepushBuy& request) {
    const auto offer = excel::LackSource.find(request.itemId);
    require(bool(offer), "没有这个礼包");
    require(!topUpsOf(role).offersBought.contains(request.itemId), "只可购买1次");
    Wallet::chargeFor(role, {{offer->currency, offer->price}}, [&] {
        Bag::give(role, offer->giftId);
        topUpsOf(role).offersBought.insert(request.itemId);
    });
}

void choose(Role& role, const request::itemUse1& request) {
    const BagGrid gift = Bag::byKey(role, request.gridId);
    require(gift.id == request.itemId, "物品不存在");
    const RewardList choices = drop::getDrop(static_cast<Job>(role.job), gift.id).value_or(RewardList());
    require(request.index >= 1 && request.index <= std::ssize(choices), "请选择一件物品");
    Bag::remove(role, gift.index, 1);
    Bag::give(role, {choices[static_cast<std::size_t>(request.index - 1)]});
    role.send(server::itemUse1{.state = 1});
}

} // namespace

TopUp::TopUp() {
    on<request::chargeRe>(charge);
    on<request::vipVipInfo>(sendVipInfo);
    on<request::vipTakeVipGift>(takeVipGift);
    on<request::rewardGiftBagInfo>([](Role& role, const request::rewardGiftBagInfo& request) {
        role.send(server::rewardGiftBagInfo{.itemList = contentsOf(role, request.gift_id)});
    });
    on<request::chargestepInfo>(sendSteps);
    on<request::chargestepTake>(takeStep);
    on<request::monthCardQuery>(sendCards);
    on<request::monthCardBuy>(buyCard);
    on<request::monthCardReward>(takeCardReward);
    Usables::define("monthCard", useCard);
    on<request::specialchargeInfo>(sendPacks);
    on<request::specialchargeTake>(takePack);
    on<request::lacksourcepushBuy>(buyOffer);
    on<request::itemUse1>(choose);
    listen<AddingAttributes>(addVipAttack);
    listen<AddingAttributes>(addCardAttack);
    listen<Tick>([](const Tick& tick) {
        if (tick.number % Server::ticksPerSecond != 0) return;
        for (Role* role : Accounts::instance().all()) endCards(*role);
    });

    listen<LoggingIn>([](const LoggingIn& login) {
        Role& role = login.role;
        const TopUps& topUps = topUpsOf(role);
        login.reply.chargeCnt = topUps.chargeCnt;
        login.reply.firstChargeTaken = topUps.vipGiftsTaken.contains(firstGiftLv) ? 1 : 0;
        bool allSteps = true;
        for (const auto& [step, row] : excel::ChargeStep)
            allSteps = allSteps && topUps.stepsTaken.contains(step);
        login.reply.dailyChargeAllTaken = allSteps ? 1 : 0;
    });
    // Every login tells again what the activity bar showed of the special packs.
    listen<LoggedIn>([](const LoggedIn& login) {
        if (topUpsOf(login.role).packsOnSaleUntil != 0) sendPacksOnSale(login.role);
    });
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) {
            TopUps& topUps = topUpsOf(*role);
            topUps.chargedToday = 0;
            topUps.stepsTaken.clear();
            for (auto& [tier, card] : topUps.cards) card.everyState = 0;
        }
    });

    // What the level needs is topped up as any top-up is, and counts wherever top-ups count.
    command("vip N", [](Role& role, Arguments& line) {
        const auto level = static_cast<int>(line.number(0, 14));
        if (const auto row = excel::Vip.find(level); row && row->charge_cnt > topUpsOf(role).chargeCnt)
            topUp(role, row->charge_cnt - topUpsOf(role).chargeCnt, 0);
        setLevel(role, level);
    });
    command("offer SECONDS",
            [](Role& role, Arguments& line) { putPacksOnSale(role, line.number(0, 30 * secondsOfDay)); });
    command("trial SECONDS", [](Role& role, Arguments& line) {
        role.send(server::vipVipExp{.vipExp = line.number(0, 86'400 * 30)});
    });
    command("lack ITEM", [](Role& role, Arguments& line) {
        const std::string itemId = line.word();
        require(bool(excel::LackSource.find(itemId)), "没有这个礼包");
        role.send(server::lacksourcepushSell{.itemId = itemId});
    });
}

std::int64_t TopUp::total(Role& role) {
    return topUpsOf(role).chargeCnt;
}

bool TopUp::holdsCard(Role& role, int tier) {
    return std::ranges::any_of(topUpsOf(role).cards, [&](const auto& held) {
        return held.first >= tier && held.second.endsAt > Calendar::now();
    });
}

PRACTICE_FEATURE(TopUp)

} // namespace jade::practice
