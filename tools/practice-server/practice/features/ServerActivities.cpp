/*
 * Runs the timed activities of a young or a merged server: gift bags, a growth fund, four races, a
 * boss hunt, guild goals, and top-up and spending rewards. The constructor registers the handlers,
 * and a claim is checked with require, recorded in the role's Deeds and only then paid out.
 * tables() and today() choose the table set and the day count by the same test, so a merge changes
 * both together; the growth fund and the boss groups are read from the opening tables directly.
 * Stock shared by the whole server sits in the feature object, while what one role has done sits
 * in its Deeds.
 */
#include "practice/features/ServerActivities.h"
#include "practice/Boards.h"

#include "common/Drop.h"

#include "common/RewardTables.h"
#include "module/activity/ServerActivityTables.h"
#include "module/furnace/FurnaceTables.h"
#include "module/vip/VipTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Equipment.h"
#include "practice/features/People.h"
#include "practice/features/TopUp.h"
#include "practice/features/Wallet.h"
#include "practice/features/Wings.h"
#include "store/Enums.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t daySeconds = 24 * 3600;
/// The shares of the growth fund that the whole server may buy, and the price of one.
constexpr Constant<int> fundShares{"cjlcBuyCap"};
constexpr Constant<int> fundPrice{"cjlcBuyYuanbao"};
// Caps the race lists as well as the top-up and spending boards.
constexpr std::size_t rankPlaces = 10;

/// What a role has done in the activities.
struct Deeds {
    // Indexes of gift bag rows; a row found here cannot be bought again.
    std::set<int> bagsBought;
    bool fundBought = false;
    // Row ids of the growth fund. Buying the fund gives nothing by itself here: it unlocks the
    // rows, and each is then claimed on its own.
    std::set<int> fundTaken;
    std::map<std::string, std::set<int>> raceTaken; ///< By the race's key.
    // Monster ids rather than group numbers, so one kill counts for each group that lists the
    // boss.
    std::set<std::string> bossesKilled;
    std::set<int> bossGroupsTaken;
    std::set<int> chargeTiersTaken;
    // Holds "chargeTop" or "consumeTop" once that ranking's reward is taken, so a role gets one
    // place's reward from each ranking.
    std::set<std::string> rankingsTaken;
    std::set<int> guildGoalsTaken;
};

Deeds& deedsOf(Role& role) {
    return role.state<Deeds>();
}

// The set is chosen anew on each call, so nothing that depends on it should be kept across a
// merge. It must test the same condition as today(), because the days in a set count from that
// set's own beginning.
const ServerActivitySet& tables() {
    return ServerActivities::mergeDay() > 0 ? mergeServerSet : openServerSet;
}

// Counts from the merge once there was one, otherwise from the server's opening. The open_day and
// close_day of the rows in tables() are compared with this number.
int today() {
    return ServerActivities::mergeDay() > 0 ? ServerActivities::mergeDay() : Calendar::serverDay();
}

/// The seconds until the end of the activity's last day.
std::int64_t secondsLeft(std::string_view keyEnum) {
    // The result is 0 when the activity has no row, has not opened yet or is already past its last
    // day, so a caller cannot tell these cases apart by the time alone.
    const auto row =
        tables().ActTimeMgr.findIf([keyEnum](const ActTimeMgrRow& each) { return each.keyEnum == keyEnum; });
    if (!row || today() > row->close_day || today() < row->open_day) return 0;
    // The closing day counts in full. With close_day 7 on day 5, this is two whole days, 172800
    // seconds, plus what remains of today; on day 7 only the rest of the day is left.
    return (row->close_day - today()) * daySeconds + Calendar::secondsLeftToday();
}

// The reward key is resolved for the role's class. A key that yields no list becomes an empty
// reward list instead of an error.
void give(Role& role, std::string_view rewardKey) {
    Bag::give(role, drop::getCndRewardList(rewardKey, static_cast<Job>(role.job)).value_or(RewardList()));
}

/// The step of the piece worn there along its furnace chain, 0 for none.
int stepWorn(Role& role, int area) {
    // An empty slot and a piece outside the furnace table both give 0, which is why the races
    // treat 0 as having nothing to show.
    const auto piece = Equipment::at(role, area);
    const auto row = piece ? excel::Furnace.find(piece->id) : nullptr;
    return row ? row->sequence : 0;
}

// Turns the item id that a tier names into a step, so that it can be compared with stepWorn. An id
// that the furnace table lacks gives 0.
int stepOf(const std::string& itemId) {
    const auto row = excel::Furnace.find(itemId);
    return row ? row->sequence : 0;
}

/// What the role has in a race, and what a tier asks for.
struct Race {
    // The same text keys the claims in Deeds::raceTaken and names the activity's row for
    // secondsLeft, so the spellings must agree.
    std::string_view key;
    // Must be false for a tier that the table lacks: claim relies on it before it looks up the
    // reward.
    std::function<bool(Role&, int tier)> reached;
    std::function<std::pair<std::int64_t, std::int64_t>(Role&)> score; ///< `num` and `num1` of the rank list.
    // Looks the row up with at, so it is meant for a tier that reached has already accepted.
    std::function<std::string(int tier)> reward;
};

// The key must be one of the four below, as the search result is dereferenced without a check. The
// array is built once, but its functions call tables() when they run, so they follow a merge.
const Race& raceOf(std::string_view key) {
    static const Race races[] = {
        {"level_rank",
         [](Role& role, int tier) {
             // Level and rebirths must both suffice; a higher rebirth count does not make up for a
             // missing level.
             const auto row = tables().Level.find(tier);
             return row && role.level >= row->level && role.zhuan >= row->zhuan;
         },
         [](Role& role) {
             // The made-up players have been reborn as often as a real one of their level would be.
             const std::int64_t rebirths =
                 People::isRegular(role) ? (role.level >= 80 ? (role.level - 62) / 3 : 0) : role.zhuan;
             // Rebirths are compared before the level. A made-up player of level 80 counts (80 -
             // 62) / 3 = 6 rebirths, one of level 95 counts 11, and one of level 79 none.
             return std::pair<std::int64_t, std::int64_t>(rebirths, role.level);
         },
         [](int tier) { return tables().Level.at(tier)->reward; }},
        {"wing_rank",
         [](Role& role, int tier) {
             const auto row = tables().Wing.find(tier);
             return row && Wings::levelOf(role) >= row->level;
         },
         [](Role& role) { return std::pair<std::int64_t, std::int64_t>(Wings::levelOf(role), 0); },
         [](int tier) { return tables().Wing.at(tier)->reward; }},
        {"diamond_rank",
         [](Role& role, int tier) {
             const auto row = tables().Diamond.find(tier);
             // Something must be worn first. Without the test for more than 0, a tier whose item
             // is not in the furnace table would have step 0 and be reached with an empty slot.
             return row && stepWorn(role, AREA_GEM) > 0 && stepWorn(role, AREA_GEM) >= stepOf(row->level);
         },
         [](Role& role) {
             // Made-up players wear no real gem for this purpose, so their step is derived from
             // the level: level 80 gives 80 / 8 = 10.
             return std::pair<std::int64_t, std::int64_t>(
                 People::isRegular(role) ? role.level / 8 : stepWorn(role, AREA_GEM), 0);
         },
         [](int tier) { return tables().Diamond.at(tier)->reward; }},
        {"soulball_rank",
         [](Role& role, int tier) {
             const auto row = tables().SoulBall.find(tier);
             // As with the gems, an empty slot must not pass for a tier whose own step is 0.
             return row && stepWorn(role, AREA_SOUL_BEAD) > 0 &&
                    stepWorn(role, AREA_SOUL_BEAD) >= stepOf(row->level);
         },
         [](Role& role) {
             // The divisor here is 9, so a made-up player of level 80 has step 8.
             return std::pair<std::int64_t, std::int64_t>(
                 People::isRegular(role) ? role.level / 9 : stepWorn(role, AREA_SOUL_BEAD), 0);
         },
         [](int tier) { return tables().SoulBall.at(tier)->reward; }},
    };
    return *std::ranges::find(races, key, &Race::key);
}

// Reports for each row of the table whether its reward was claimed, not whether the role has
// reached it. Subscripting raceTaken creates an empty set for a race the role has not claimed in
// yet.
template <class Table>
std::vector<server::RewardTier> tiersOf(Role& role, const Table& table, std::string_view race) {
    std::vector<server::RewardTier> tiers;
    for (const auto& [key, row] : table)
        tiers.push_back(
            {.index = static_cast<int>(key),
             .taken = deedsOf(role).raceTaken[std::string(race)].contains(static_cast<int>(key))});
    return tiers;
}

std::vector<ServerActRankEntry> rankList(std::string_view race) {
    // The level race ranks only the rebirths that its rule asks for.
    const auto rule = tables().Rank.find(std::string(race));
    // The other races have a least score of 0, so a role that wears or owns nothing can still fill
    // a place there.
    const std::int64_t least = race == "level_rank" && rule ? rule->baseNum : 0;
    std::vector<std::pair<std::pair<std::int64_t, std::int64_t>, Role*>> scored;
    for (Role* role : People::all())
        if (const auto score = raceOf(race).score(*role); score.first >= least)
            scored.push_back({score, role});
    // Pairs compare by their first number and then by the second, so (6, 82) stands before (6,
    // 80), and both before (5, 99). The stable sort leaves equal scores in the order of
    // People::all().
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& each) { return each.first; });
    std::vector<ServerActRankEntry> list;
    for (const auto& [score, role] : scored) {
        if (list.size() == rankPlaces) break;
        // Places count from 1; the index is taken before the entry is added, hence the + 1.
        list.push_back({.index = static_cast<int>(list.size()) + 1,
                        .name = role->name,
                        .uid = role->id,
                        .num = score.first,
                        .num1 = score.second});
    }
    return list;
}

/// The board of a merged server's top-up or spending.
std::vector<RankEntry> topList(std::string_view ranking, Role& self, std::int64_t& selfRank) {
    // Any ranking other than "chargeTop" is taken as the spending one, here and in claimPlace.
    const bool isCharge = ranking == "chargeTop";
    const auto& places = isCharge ? tables().ChargeTop : tables().ConsumeTop;
    // Finds the amount that a place asks for. The last row visited whose key is not above the
    // place decides, so the rows have to come in ascending order: if rows 1, 2 and 4 asked for
    // 500, 300 and 100, place 3 would ask for 300.
    const auto asked = [&places](int place) {
        std::int64_t least = 0;
        for (const auto& [key, row] : places)
            if (key <= place) least = row->base_num;
        return least;
    };
    // Real players enter with what the top-up and the wallet have counted, made-up ones with an
    // amount invented for the same board.
    std::vector<std::pair<std::int64_t, Role*>> scored;
    for (Role* role : People::all())
        scored.push_back({People::isRegular(*role) ? Boards::madeUpAmount(*role, isCharge ? 1 : 2)
                          : isCharge               ? TopUp::total(*role)
                                                   : Wallet::goldSpent(*role),
                          role});
    // Besides returning the board, this call fills in selfRank, which the caller passes by
    // reference and claimPlace later compares with the place asked for.
    return Boards::place(std::move(scored), static_cast<int>(rankPlaces), asked, self, selfRank);
}

bool isSettled(std::string_view keyEnum) {
    const auto row =
        tables().ActTimeMgr.findIf([keyEnum](const ActTimeMgrRow& each) { return each.keyEnum == keyEnum; });
    // Settled from the closing day itself, not from the day after. With close_day 3, the ranking
    // is settled on day 3 although secondsLeft still runs, and it stays settled afterwards.
    // Without a row, or with close_day 0, it is never settled.
    return row && row->close_day > 0 && today() >= row->close_day;
}

} // namespace

int ServerActivities::mergeDay() {
    const int mergedOn = instance().mergedOn_;
    // The day of the merge is itself day 1: merged on server day 8, server day 10 gives 10 - 8 + 1
    // = 3. The lower bound keeps a merged server from ever giving 0, which means not merged.
    return mergedOn == 0 ? 0 : std::max(1, Calendar::serverDay() - mergedOn + 1);
}

ServerActivities::ServerActivities() {
    // One stock for the whole server, filled when the feature is created and lowered by each
    // purchase.
    fundSharesLeft_ = fundShares();
    listen<LoggingIn>([](const LoggingIn& login) { login.reply.mergeDay = mergeDay(); });
    // Works back from the wanted day to the server day of the merge: "merge 3" on server day 10
    // stores 10 - 3 + 1 = 8, from which mergeDay() gets 3 again. "merge 0" returns to the opening
    // activities.
    command("merge N", [this](Role&, Arguments& line) {
        const int day = static_cast<int>(line.number(0, 9999));
        mergedOn_ = day == 0 ? 0 : Calendar::serverDay() - day + 1;
    });

    // The gift bags.
    const auto bagInfo = [](Role& role) {
        server::serveractGiftBagInfo info{.remainSec = secondsLeft("gift_bag")};
        for (const auto& [key, row] : tables().GiftBag)
            info.list.push_back({.index = static_cast<int>(key),
                                 .taken = deedsOf(role).bagsBought.contains(static_cast<int>(key))});
        role.send(info);
    };
    on<request::serveractGiftBagInfo>(bagInfo);
    on<request::serveractBuyGiftBag>([bagInfo](Role& role, const request::serveractBuyGiftBag& buy) {
        const auto bag = tables().GiftBag.find(buy.index);
        require(bag != nullptr, "没有这个礼包");
        require(!deedsOf(role).bagsBought.contains(static_cast<int>(buy.index)), "该礼包已购买");
        // The bag is handed over inside the payment, and the purchase is recorded only once payFor
        // has returned, so a refused payment leaves the bag open to buy.
        Wallet::payFor(role, Currency::Gold, bag->price, [&] { give(role, bag->reward_id); });
        deedsOf(role).bagsBought.insert(static_cast<int>(buy.index));
        bagInfo(role);
    });

    // The growth fund.
    const auto fundInfo = [this](Role& role) {
        server::cjlcQuery info{.canBuyCnt = fundSharesLeft_, .hasBuy = deedsOf(role).fundBought};
        for (const auto& [key, row] : excel::openServer::cjlc)
            info.hasGet.push_back(deedsOf(role).fundTaken.contains(static_cast<int>(key)));
        role.send(info);
    };
    on<request::cjlcQuery>(fundInfo);
    on<request::cjlcBuy>([this, fundInfo](Role& role) {
        require(!deedsOf(role).fundBought, "已购买超值理财");
        require(role.vipLv >= Define::cjlcBuyVipLv(), fmt::format("VIP{}才可购买", Define::cjlcBuyVipLv()));
        require(fundSharesLeft_ > 0, "超值理财已售罄");
        // Payment comes before the two changes below, so a role that cannot pay neither uses up a
        // share nor counts as an owner.
        Wallet::pay(role, Currency::Gold, fundPrice());
        --fundSharesLeft_;
        deedsOf(role).fundBought = true;
        fundInfo(role);
    });
    on<request::cjlcGet>([fundInfo](Role& role, const request::cjlcGet& get) {
        const auto row = excel::openServer::cjlc.find(get.id);
        // An unknown row is refused here too, with the same message as a missing purchase; the
        // lines below may then use row freely.
        require(row && deedsOf(role).fundBought, "未购买超值理财");
        require(!deedsOf(role).fundTaken.contains(static_cast<int>(get.id)), "已领取");
        // Level and rebirths are both required, and the role's present values count, not those at
        // the time of purchase.
        require(role.level >= row->lv && role.zhuan >= row->zhuan, "未达成条件");
        // Recorded before the items are given, as in the other claims here.
        deedsOf(role).fundTaken.insert(static_cast<int>(get.id));
        Bag::give(role, row->itemId1, row->itemCnt1);
        fundInfo(role);
    });

    // The four races.
    for (const auto& [key, row] : openServerSet.Level) levelRewardsLeft_[static_cast<int>(key)] = row->num;
    const auto levelInfo = [this](Role& role) {
        server::serveractLevelRankInfo info{.remainSec = secondsLeft("level_rank")};
        for (const auto& [key, row] : tables().Level)
            info.list.push_back(
                {.index = static_cast<int>(key),
                 .taken = deedsOf(role).raceTaken["level_rank"].contains(static_cast<int>(key)),
                 .leftNum = levelRewardsLeft_[static_cast<int>(key)]});
        role.send(info);
    };
    // The wing, gem and soul bead races have no shared stock, so their replies carry only the
    // tiers and the time left.
    const auto wingInfo = [](Role& role) {
        role.send(server::serveractWingRankInfo{.wingId = 0,
                                                .list = tiersOf(role, tables().Wing, "wing_rank"),
                                                .remainSec = secondsLeft("wing_rank")});
    };
    const auto gemInfo = [](Role& role) {
        role.send(server::serveractDiamondRankInfo{.list = tiersOf(role, tables().Diamond, "diamond_rank"),
                                                   .remainSec = secondsLeft("diamond_rank")});
    };
    const auto soulInfo = [](Role& role) {
        role.send(server::serveractSoulBallRankInfo{.list = tiersOf(role, tables().SoulBall, "soulball_rank"),
                                                    .remainSec = secondsLeft("soulball_rank")});
    };
    on<request::serveractLevelRankInfo>(levelInfo);
    on<request::serveractWingRankInfo>(wingInfo);
    on<request::serveractDiamondRankInfo>(gemInfo);
    on<request::serveractSoulBallRankInfo>(soulInfo);
    // Shared by the four races; each handler adds its race's key and sends its own window
    // afterwards. The tier comes from the request and is not trusted to exist: reached refuses
    // unknown tiers, and only after it are the stock and the reward looked up.
    const auto claim = [this](Role& role, std::string_view race, int tier) {
        std::set<int>& taken = deedsOf(role).raceTaken[std::string(race)];
        require(!taken.contains(tier), "已领取");
        require(raceOf(race).reached(role, tier), "未达成条件");
        if (race == "level_rank") {
            // Only the level race is limited in number. The check comes after reached, so a role
            // that does not qualify takes nothing from the stock, and a tier whose stock is 0 is
            // refused without being marked as taken.
            std::int64_t& left = levelRewardsLeft_[tier];
            require(left > 0, "奖励已领完");
            --left;
        }
        // Marked as taken before the reward is given, after all the checks have passed.
        taken.insert(tier);
        give(role, raceOf(race).reward(tier));
    };
    on<request::serveractLevelRankReward>(
        [claim, levelInfo](Role& role, const request::serveractLevelRankReward& get) {
            claim(role, "level_rank", static_cast<int>(get.index));
            levelInfo(role);
        });
    on<request::serveractWingRankReward>(
        [claim, wingInfo](Role& role, const request::serveractWingRankReward& get) {
            claim(role, "wing_rank", static_cast<int>(get.index));
            wingInfo(role);
        });
    on<request::serveractDiamondRankReward>(
        [claim, gemInfo](Role& role, const request::serveractDiamondRankReward& get) {
            claim(role, "diamond_rank", static_cast<int>(get.index));
            gemInfo(role);
        });
    on<request::serveractSoulBallRankReward>(
        [claim, soulInfo](Role& role, const request::serveractSoulBallRankReward& get) {
            claim(role, "soulball_rank", static_cast<int>(get.index));
            soulInfo(role);
        });
    // The rank lists are computed from the present scores at each request; nothing is stored
    // between requests.
    on<request::serveractLevelRankList>(
        [](Role& role) { role.send(server::serveractLevelRankList{.rankInfo = rankList("level_rank")}); });
    on<request::serveractWingRankList>(
        [](Role& role) { role.send(server::serveractWingRankList{.rankInfo = rankList("wing_rank")}); });
    on<request::serveractDiamondRankList>([](Role& role) {
        role.send(server::serveractDiamondRankList{.rankInfo = rankList("diamond_rank")});
    });
    on<request::serveractSoulBallRankList>([](Role& role) {
        role.send(server::serveractSoulBallRankList{.rankInfo = rankList("soulball_rank")});
    });

    // The boss hunt: every kill of a group's boss counts.
    listen<MonsterKilled>([](const MonsterKilled& kill) {
        // Every group is searched, since the same boss may stand in several. Repeated kills change
        // nothing because the ids are kept in a set, and kills of monsters in no group are not
        // recorded.
        for (const auto& [key, group] : excel::openServer::Boss)
            if (std::ranges::find(group->boss, kill.monsterId) != group->boss.end())
                deedsOf(kill.killer).bossesKilled.insert(kill.monsterId);
    });
    // Index 0 asks for the group to show by default, the first whose reward is not yet taken: with
    // groups 1 and 2 taken, that is 3. When all are taken, group 1 is shown.
    const auto bossInfo = [](Role& role, int asked) {
        const Deeds& deeds = deedsOf(role);
        int group = asked;
        if (group == 0) {
            group = 1;
            for (const auto& [key, row] : excel::openServer::Boss)
                if (!deeds.bossGroupsTaken.contains(static_cast<int>(key))) {
                    group = static_cast<int>(key);
                    break;
                }
        }
        server::serveractBossKillInfo info{.index = group,
                                           .takeFlag = deeds.bossGroupsTaken.contains(group),
                                           .remainSec = secondsLeft("boss_kill"),
                                           .page = group};
        // An unknown group is still answered, with an empty list of kills.
        if (const auto row = excel::openServer::Boss.find(group))
            for (const std::string& boss : row->boss)
                if (deeds.bossesKilled.contains(boss)) info.list.push_back(boss);
        role.send(info);
    };
    on<request::serveractBossKillInfo>([bossInfo](Role& role, const request::serveractBossKillInfo& ask) {
        bossInfo(role, static_cast<int>(ask.index));
    });
    on<request::serveractBossKillReward>([bossInfo](Role& role, const request::serveractBossKillReward& get) {
        const int group = static_cast<int>(get.index);
        const auto row = excel::openServer::Boss.find(group);
        require(row != nullptr, "没有这组BOSS");
        Deeds& deeds = deedsOf(role);
        require(!deeds.bossGroupsTaken.contains(group), "已领取");
        // All the bosses of the group must be among the role's own kills.
        require(std::ranges::all_of(
                    row->boss, [&](const std::string& boss) { return deeds.bossesKilled.contains(boss); }),
                "尚未击杀全部BOSS");
        deeds.bossGroupsTaken.insert(group);
        give(role, row->reward);
        bossInfo(role, group);
    });

    // The castle and the guild goals.
    on<request::serveractShobakInfo>(
        [](Role& role) { role.send(server::serveractShobakInfo{.remainSec = secondsLeft("shobak")}); });
    // Like the level rewards, these are one stock for the whole server, counted down by goal.
    for (const auto& [key, row] : openServerSet.CreateGuild)
        guildRewardsLeft_[static_cast<int>(key)] = row->rewardNum;
    const auto guildInfo = [this](Role& role) {
        server::serveractCreateGuildInfo info{.remainSec = secondsLeft("createGuild")};
        for (const auto& [key, row] : tables().CreateGuild) {
            const int goal = static_cast<int>(key);
            // A condition of type 1 is met by being in a guild at this moment. A goal with a
            // condition of another type does not count as reached.
            const bool reached = std::ranges::all_of(row->conditions, [&](const GuildCondition& condition) {
                return condition.type == 1 && !role.guildName.empty();
            });
            // A reward already taken wins over the rest: 2 is taken, 1 can be taken, 0 is not
            // reached. A role that leaves its guild afterwards therefore still sees 2.
            const int state = deedsOf(role).guildGoalsTaken.contains(goal) ? 2 : reached ? 1 : 0;
            info.list.push_back({.index = goal, .leftNum = guildRewardsLeft_[goal], .taken = state});
        }
        role.send(info);
    };
    on<request::serveractCreateGuildInfo>(guildInfo);
    on<request::serveractCreateGuildReward>(
        [this, guildInfo](Role& role, const request::serveractCreateGuildReward& get) {
            const int goal = static_cast<int>(get.index);
            const auto row = tables().CreateGuild.find(goal);
            require(row && !role.guildName.empty(), "未达成条件");
            require(!deedsOf(role).guildGoalsTaken.contains(goal), "已领取");
            // The known row was required first, so this subscript is not used with goals outside
            // the table.
            require(guildRewardsLeft_[goal] > 0, "奖励已领完");
            --guildRewardsLeft_[goal];
            deedsOf(role).guildGoalsTaken.insert(goal);
            give(role, row->reward);
            guildInfo(role);
        });

    // The cumulative top-up and the two rankings, from what the top-up and the wallet count.
    const auto chargeInfo = [](Role& role) {
        server::serverChargeActInfo info{.charge_num = TopUp::total(role),
                                         .remainSec = secondsLeft("serverCharge")};
        // Lists only the tiers already taken; from charge_num the receiver can see how far the
        // role has come.
        for (const int tier : deedsOf(role).chargeTiersTaken) info.list.push_back(tier);
        role.send(info);
    };
    on<request::serverChargeActInfo>(chargeInfo);
    on<request::serverChargeTakeReward>([chargeInfo](Role& role, const request::serverChargeTakeReward& get) {
        const int tier = static_cast<int>(get.index);
        const auto row = tables().Charge.find(tier);
        // The total is compared, not spent, so one top-up can reach several tiers and each is
        // claimed separately.
        require(row && TopUp::total(role) >= row->base_num, "未达成条件");
        require(!deedsOf(role).chargeTiersTaken.contains(tier), "已领取");
        deedsOf(role).chargeTiersTaken.insert(tier);
        give(role, row->gift_bag);
        chargeInfo(role);
    });
    on<request::chargeTopActInfo>([](Role& role) {
        server::chargeTopActInfo info{.charge_num = TopUp::total(role),
                                      .remainSec = secondsLeft("chargeTop")};
        // Filled in after info exists, because topList writes the role's rank straight into
        // info.selfRank.
        info.list = topList("chargeTop", role, info.selfRank);
        info.taken = deedsOf(role).rankingsTaken.contains("chargeTop");
        info.calculated = isSettled("chargeTop");
        role.send(info);
    });
    on<request::consumeTopActInfo>([](Role& role) {
        server::consumeTopActInfo info{.consume_num = Wallet::goldSpent(role),
                                       .remainSec = secondsLeft("consumeTop")};
        info.list = topList("consumeTop", role, info.selfRank);
        info.taken = deedsOf(role).rankingsTaken.contains("consumeTop");
        info.calculated = isSettled("consumeTop");
        role.send(info);
    });
    // Works out the board again only to learn the role's present rank, and the board itself is
    // dropped. The place in the request must equal that rank, so a role cannot ask for a better
    // place than its own.
    const auto claimPlace = [](Role& role, std::string_view ranking, int place) {
        std::int64_t selfRank = 0;
        topList(ranking, role, selfRank);
        require(isSettled(ranking) && selfRank == place, "未达成条件");
        require(!deedsOf(role).rankingsTaken.contains(std::string(ranking)), "已领取");
        const auto row = (ranking == "chargeTop" ? tables().ChargeTop : tables().ConsumeTop).find(place);
        require(row != nullptr, "未上榜");
        // Recorded by ranking, not by place, so a later change of rank opens no second reward.
        deedsOf(role).rankingsTaken.insert(std::string(ranking));
        give(role, row->gift_bag);
    };
    on<request::chargeTopTakeReward>([claimPlace](Role& role, const request::chargeTopTakeReward& get) {
        claimPlace(role, "chargeTop", static_cast<int>(get.index));
    });
    on<request::consumeTopTakeReward>([claimPlace](Role& role, const request::consumeTopTakeReward& get) {
        claimPlace(role, "consumeTop", static_cast<int>(get.index));
    });
}

PRACTICE_FEATURE(ServerActivities)

} // namespace jade::practice
