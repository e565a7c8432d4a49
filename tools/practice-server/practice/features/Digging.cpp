// Treasure digging: digs for gold or keys from the prize group of the server day, into the treasure
// warehouse, with a score per dig, everyone's latest wins and an announcement of the rare ones.

#include "engine/core/Random.h"
#include "module/precious/PreciousTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Chat.h"
#include "practice/features/Wallet.h"
#include "store/ItemLookup.h"
#include "utils/Text.h"

#include <deque>

namespace jade::practice {
namespace {

constexpr std::size_t keptRecords = 20;
constexpr std::string_view digKey = "item_xunbaoyaoshi";
/// A win of this quality or more is announced.
constexpr int rareQuality = 5;

/// What the regulars won before anyone came, oldest first: mostly the experience that nearly every dig
/// brings, and last the ring shard of the prizes' centre, which the world chat's broadcasts still tell of.
constexpr std::pair<std::string_view, std::string_view> standingWins[] = {
    {"item_experience_L", "醉卧沙场"}, {"item_experience_I", "楼兰小妖"}, {"item_experience_L", "青衫磊落"},
    {"item_ym", "飞天舞袖"},           {"item_experience_B", "大漠飞鹰"}, {"item_experience_L", "落日熔金"},
    {"item_xunbaoyaoshi", "杨柳依依"}, {"item_tjsp", "一剑霜寒"}};

struct Digger {
    std::int64_t score = 0;
    std::int64_t digs = 0;        ///< Counted over every dig, for the counted pools.
    int freeDay = -1;             ///< The server day of the last free dig.
    std::deque<std::string> wins; ///< Oldest first, as the message carries them.
};

const Table<int, DigPoolRow>* poolNamed(std::string_view name) {
    static constexpr std::array pools = {&excel::Group1, &excel::Group2,  &excel::Group3,  &excel::Group4,
                                         &excel::Group5, &excel::Group6,  &excel::Group7,  &excel::Group8,
                                         &excel::Group9, &excel::Group10, &excel::Group11, &excel::Group12};
    for (std::size_t i = 0; i < pools.size(); ++i)
        if (name == fmt::format("Group{}", i + 1)) return pools[i];
    return nullptr;
}

/// The prize group whose days hold today, or else the last.
int groupOfToday() {
    const int day = Calendar::serverDay();
    int last = 0;
    for (const auto& [key, row] : excel::DigsData) {
        last = key;
        if (row->openDay.size() == 2 && day >= row->openDay[0] &&
            (row->openDay[1] < 0 || day <= row->openDay[1]))
            return key;
    }
    return last;
}

void buy(Role& role, const request::digsBuy& request) {
    const auto row = excel::DigsShop.find(static_cast<int>(request.id));
    require(row.get() != nullptr, "没有这件商品");
    require(row->proffession == 0 || row->proffession == role.job, "职业不符");
    Digger& digger = role.state<Digger>();
    require(digger.score >= row->score, "宝藏积分不足");
    std::vector<Cost> price;
    for (const DigKey& given : row->consume)
        price.emplace_back(given.itemId, given.cnt, "缺少兑换所需的装备");
    Wallet::chargeFor(role, price, [&] { Bag::give(role, row->itemid, row->num); });
    digger.score -= row->score;
    role.send(server::digsBuy{digger.score});
    role.send(server::digsUpscore{digger.score});
}

/// As much as the bag has room for, in slot order.
void takeAll(Role& role) {
    std::vector<std::int64_t> slots;
    for (const auto& [slot, stack] : Bag::stacks(role, BagKind::Precious)) slots.push_back(slot);
    require(!slots.empty(), "宝藏仓库是空的");
    require(Bag::freeSlots(role) > 0, "背包空间不足");
    for (const std::int64_t slot : slots) {
        if (Bag::freeSlots(role) == 0) break;
        Bag::move(role, slot, BagKind::Precious, BagKind::Bag);
    }
}

/// Every experience item of the treasure warehouse gives its experience at once.
void useExperience(Role& role) {
    std::vector<std::pair<std::int64_t, std::int64_t>> uses; // Slot, experience.
    for (const auto& [slot, stack] : Bag::stacks(role, BagKind::Precious)) {
        const auto row = excel::Item.find(stack.id);
        if (row && row->spobj.size() == 3 && row->spobj[1] == Literal(ItemId::exp))
            uses.emplace_back(slot, truncated(row->spobj[2].number()) * stack.cnt);
    }
    require(!uses.empty(), "宝藏仓库中没有经验");
    for (const auto& [slot, experience] : uses) {
        Bag::remove(role, slot, {}, BagKind::Precious);
        Bag::give(role, ItemId::exp, experience);
    }
}

} // namespace

class Digging : public Feature<Digging> {
public:
    Digging() {
        on<request::digsRecord>(&Digging::sendRecord);
        on<request::digsDigs>(&Digging::dig);
        on<request::bagPutFromDigsStore>([](Role& role, const request::bagPutFromDigsStore& request) {
            Bag::move(role, request.index, BagKind::Precious, BagKind::Bag);
        });
        on<request::bagPutallFromDigsStore>(takeAll);
        on<request::digsUseExp>(useExperience);
        on<request::digsBuy>(buy);
        listen<LoggingIn>(
            [](const LoggingIn& login) { login.reply.digsscore = login.role.state<Digger>().score; });
        for (const auto& [itemId, name] : standingWins) everyone_.emplace_back(itemId, name);
        listen<FindingRareDigs>([](const FindingRareDigs& finding) {
            const auto pool = poolNamed(excel::DigsData.at(groupOfToday())->group);
            if (!pool) return;
            for (const auto& [key, row] : *pool)
                if (const auto item = findItemOrLog(row->itemId);
                    item && item->quality >= rareQuality && (row->job == 0 || row->job == finding.job) &&
                    std::ranges::count(finding.itemIds, row->itemId) == 0)
                    finding.itemIds.push_back(row->itemId);
        });
        listen<MadeUpDig>([this](const MadeUpDig& dug) { remember(dug.role, dug.itemId); });
        command("digscore N", [](Role& role, Arguments& line) {
            role.state<Digger>().score = line.number(0, 100000000);
            role.send(server::digsUpscore{role.state<Digger>().score});
        });
    }

private:
    void sendRecord(Role& role) {
        Digger& digger = role.state<Digger>();
        server::digsRecord reply{.groupIndex = groupOfToday(),
                                 .score = digger.score,
                                 .freeTime = digger.freeDay == Calendar::serverDay() ? 1 : 0};
        reply.selfRecord.assign(digger.wins.begin(), digger.wins.end());
        for (const auto& [itemId, name] : everyone_) reply.serverRecord.push_back({itemId, name});
        role.send(reply);
    }

    void dig(Role& role, const request::digsDigs& request) {
        const auto option = excel::Digs.find(static_cast<int>(request.id));
        require(option.get() != nullptr, "没有这种挖宝");
        const int count = option->count;
        require(Bag::freeSlots(role, BagKind::Precious) >= count, "宝藏仓库空间不足");
        Digger& digger = role.state<Digger>();
        const bool isFree = count == 1 && digger.freeDay != Calendar::serverDay();
        if (isFree) {
            digger.freeDay = Calendar::serverDay();
        } else {
            const std::int64_t keys = std::min<std::int64_t>(Bag::count(role, digKey), count);
            Wallet::charge(role, {{digKey, keys}, {Currency::Gold, option->gold * (count - keys)}});
        }
        const auto group = excel::DigsData.at(groupOfToday());
        server::digsDigs reply;
        for (int i = 0; i < count; ++i) {
            const auto counted = excel::DigGuaran.find(static_cast<int>(++digger.digs));
            const DigPoolRow won = draw(role, counted ? counted->group : group->group);
            Bag::put(role, BagGrid{.id = won.itemId, .bind = won.bind, .cnt = won.cnt}, BagKind::Precious);
            reply.list.push_back({.id = won.itemId, .bind = won.bind, .cnt = won.cnt});
            remember(role, won.itemId);
        }
        digger.score += count;
        tell(Dug{role, count});
        role.send(reply);
        role.send(server::digsUpscore{digger.score});
        // The window changes its lists, its score and its prices only by this.
        sendRecord(role);
    }

    /// A row of the pool by weight, among those for the role's class.
    DigPoolRow draw(const Role& role, std::string_view poolName) {
        const auto* pool = poolNamed(poolName);
        require(pool != nullptr, "挖宝库有误");
        std::int64_t total = 0;
        for (const auto& [key, row] : *pool)
            if (row->job == 0 || row->job == role.job) total += row->weight;
        require(total > 0, "挖宝库有误");
        std::int64_t pick = Random::instance().between(1, total);
        for (const auto& [key, row] : *pool) {
            if (row->job != 0 && row->job != role.job) continue;
            pick -= row->weight;
            if (pick <= 0) return *row;
        }
        return {}; // Not reached: the picks add up to the total.
    }

    void remember(Role& role, const std::string& itemId) {
        auto& wins = role.state<Digger>().wins;
        wins.push_back(itemId);
        if (wins.size() > keptRecords) wins.pop_front();
        everyone_.emplace_back(itemId, role.name);
        if (everyone_.size() > keptRecords) everyone_.pop_front();
        const auto row = findItemOrLog(itemId);
        if (row && row->quality >= rareQuality)
            Chat::announce("sysp_dig", fmt::format("{},{}", role.name, row->name),
                           fmt::format(R"({{itemData = {{id = "{}"}}}})", itemId));
    }

    std::deque<std::pair<std::string, std::string>> everyone_; ///< Oldest first.
};

PRACTICE_FEATURE(Digging)

} // namespace jade::practice
