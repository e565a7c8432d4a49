// Strengthening, strengthen transfer, and the injection and recovery of spirit.

#include "engine/core/Random.h"
#include "module/forging/EquipSetTables.h"
#include "module/forging/ForgingTables.h"
#include "practice/Pieces.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "practice/features/Usables.h"
#include "practice/features/Wallet.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

/// Spirit points, of which a new role has some.
struct Spirit {
    std::int64_t points = 3000;
};
// The most that the spirit item and the spirit command can bring a role to.
constexpr std::int64_t mostPoints = 4'000'000'000;

/// A price in coins where the table gives one, or else in ingots.
Cost coinsOrIngots(Role& role, std::int64_t coins, std::int64_t ingots) {
    return coins > 0 ? Wallet::coins(role, coins) : Cost(Currency::Gold, ingots);
}

// Stores the new total and tells the client at once, so that the count it shows follows the
// role's.
void setPoints(Role& role, std::int64_t points) {
    role.state<Spirit>().points = points;
    role.send(server::equipGhostNum{points});
}

// Tries to raise a piece by one strengthen level. strengLv is the level reached and stars the
// number of levels that may be tried for, so a piece with strengLv 3 and stars 5 has two left. All
// checks stand before the charge, so a refused request costs nothing.
void onStreng(Role& role, const request::equipStreng& request) {
    Piece piece = Piece::find(role, request.type, request.bodyId, request.posId, request.index);
    EquipData& levels = piece.levels();
    require(levels.strengLv < piece.item().maxStars, "已强化到最高等级");
    require(levels.strengLv < levels.stars, "强化次数不足，请购买强化次数");
    // Price and chance are read from the row of the level aimed at: a piece at level 4 uses row 5.
    const auto cost = excel::equipStrengConsume.at(levels.strengLv + 1);
    // The chances are kept by job, so a piece that any job may wear takes the job of the role.
    const Job job = piece.item().jobId == JOB_ANY ? static_cast<Job>(role.job) : piece.item().jobId;
    const auto row = excel::equipStreng.find(strengKey(job, piece.item().areaOfBody, levels.strengLv + 1));
    require(row && BagManager::isNotFurnace(piece.item().areaOfBody), "这件装备不能强化");

    // The guarantee and the attempt are paid together, or neither.
    Wallet::charge(role, {coinsOrIngots(role, cost->strengMoney, cost->strengGold),
                          {Currency::Gold, request.isGold == 1 ? cost->successGold : 0}});
    // The guarantee skips the roll. Otherwise a probability of 35 succeeds on rolls 1 to 35. A
    // failed attempt has been paid for but leaves the level as it was.
    const bool succeeds = request.isGold == 1 || Random::instance().between(1, 100) <= row->probability;
    if (succeeds) {
        ++levels.strengLv;
        piece.store(role);
    }
    role.send(server::equipStreng{succeeds ? 1 : 0});
}

// Raises stars by one, which is the limit that onStreng holds the level to.
void onBuyCount(Role& role, const request::equipBuyStrNum& request) {
    Piece piece = Piece::find(role, request.type, request.bodyId, request.posId, request.index);
    EquipData& levels = piece.levels();
    require(BagManager::isNotFurnace(piece.item().areaOfBody), "这件装备不能强化");
    require(levels.stars < piece.item().maxStars && levels.strengLv < piece.item().maxStars,
            "强化次数已达上限");
    // The price follows the level reached, not the counts already bought: at strengLv 5 a count
    // costs what row 6 says, whether stars is 5 or 7.
    const auto cost = excel::equipStrengConsume.at(levels.strengLv + 1);
    // The window prices a count in 金币, the money, which the bound money does not pay as it pays an attempt.
    Wallet::charge(role, {cost->bugMoney > 0 ? Cost(Currency::Money, cost->bugMoney)
                                             : Cost(Currency::Gold, cost->bugGold)});
    ++levels.stars;
    piece.store(role);
    role.send(server::equipBuyStrNum{1});
}

// Moves the whole strengthen level from one piece to another that has none, for a price set by
// that level.
void onTransfer(Role& role, const request::equipStrengTrans& request) {
    Piece source = Piece::find(role, request.type, request.bodyId, request.posId, request.index);
    Piece target =
        Piece::find(role, request.targeType, request.targeBodyId, request.targePosId, request.targeindex);
    // With one piece on both sides, the two writes below would fall on the same levels.
    require(!(source == target), "不能转移到同一件装备");
    // Copied by value, since the source is set to zero before the target receives the level.
    const int level = source.levels().strengLv;
    require(level > 0, "转出装备没有强化等级");
    require(target.levels().strengLv == 0, "转入装备必须未强化");
    require(target.item().maxStars >= level, "转入装备无法承受这个强化等级");
    const auto cost = excel::equipStrengConsume.at(level);
    Wallet::charge(role, {coinsOrIngots(role, cost->transMoney, cost->transGold)});

    source.levels().strengLv = 0;
    target.levels().strengLv = level;
    // Keeps stars from falling below the level: a target with 3 stars that receives level 9 gets
    // 9, while one with 12 keeps 12. The source keeps its own stars.
    target.levels().stars = std::max(target.levels().stars, level);
    source.store(role);
    target.store(role);
    role.send(server::equipStrengTrans{1});
}

// Spends spirit points to raise ghostLv by one, up to the item's ghostNum. There is no chance of
// failure here.
void onInject(Role& role, const request::equipGhost& request) {
    Piece piece = Piece::find(role, request.type, request.bodyId, request.posId, request.index);
    EquipData& levels = piece.levels();
    require(levels.ghostLv < piece.item().ghostNum, "注灵已达上限");
    const std::int64_t cost = excel::equipGhostConsume.at(levels.ghostLv + 1)->ghostnum;
    // The total before payment, used both for the check and for the remainder stored below.
    const std::int64_t owned = role.state<Spirit>().points;
    require(owned >= cost, "灵气不足");
    ++levels.ghostLv;
    piece.store(role);
    setPoints(role, owned - cost);
    role.send(server::equipGhost{1});
}

// Takes all spirit out of a piece in one step and credits the role with points.
void onRecover(Role& role, const request::equipRecGhost& request) {
    Piece piece = Piece::find(role, request.type, request.bodyId, request.posId, request.index);
    EquipData& levels = piece.levels();
    require(levels.ghostLv > 0, "这件装备没有注灵");
    // Read before ghostLv is cleared. The yield is the single row of the level reached, so a piece
    // at 12 gives what row 12 says.
    const std::int64_t yield = excel::equipGhostConsume.at(levels.ghostLv)->recGhostnum;
    levels.ghostLv = 0;
    piece.store(role);
    setPoints(role, role.state<Spirit>().points + yield);
    role.send(server::equipRecGhost{1});
}

/// Pieces to try each tab on: a weapon to strengthen, pieces at strengthen levels 5, 9 and 12, one at
/// spirit level 12 and one without spirit, and a piece of the furnace, which no tab lists.
void givePieces(Role& role) {
    // The id is built from the role's job, so the kind "1_40" for job 2 becomes "equip_2_1_40".
    const auto give = [&](std::string_view kind, int strengLv, int stars, int ghostLv) {
        Bag::put(role, {.id = fmt::format("equip_{}_{}", role.job, kind),
                        .cnt = 1,
                        .equipData = {.strengLv = strengLv, .ghostLv = ghostLv, .stars = stars}});
    };
    // Three stars at level 0 allow three successes before a count has to be bought; the pieces
    // below with equal level and stars need one bought first.
    give("1_40", 0, 3, 0);
    give("6_60", 5, 5, 0);
    give("1_105", 9, 9, 3);
    give("4_108", 12, 12, 12);
    give("3_107", 0, 8, 0);
    Bag::put(role, {.id = "equip_hudun_3", .cnt = 1, .equipData = {.stars = 3}});
}

/// Oil of luck on the worn weapon: by the chances of the luck that it has, the luck rises by one, stays or
/// falls by one. A curse is met as no luck.
void oilWeapon(Role& role, const Usables::Use& use) {
    require(use.count == 1, "一次只能使用一个");
    // A copy of the worn slot, so the new luck counts only once Equipment::set has written it
    // back.
    std::optional<EquipSlot> weapon = Equipment::at(role, AREA_WEAPON);
    require(weapon, "请先装备武器");
    auto& luck = weapon->equipData.xingyun;
    // Only the lookup is raised to zero; the change applies to the real value, so luck of -2 uses
    // row 0 and can rise to -1.
    const auto chances = excel::XinYunRate.find(std::max<int>(static_cast<int>(luck), 0));
    require(chances && chances->success + chances->same + chances->fail > 0, "武器的幸运已达上限");
    const int roll = Random::instance().between(1, 100);
    // With success 30 and same 50, rolls 1 to 30 raise the luck, 31 to 80 leave it and 81 to 100
    // lower it.
    const int change = roll <= chances->success ? 1 : roll <= chances->success + chances->same ? 0 : -1;
    luck += change;
    Equipment::set(role, *weapon);
    role.send(server::noticeGain{change == 0
                                     ? std::string("武器的幸运没有变化")
                                     : fmt::format("武器的幸运{}到{}", change > 0 ? "提升" : "降低", luck)});
}

} // namespace

class Forging : public Feature<Forging> {
public:
    Forging() {
        on<request::equipStreng>(onStreng);
        on<request::equipBuyStrNum>(onBuyCount);
        on<request::equipStrengTrans>(onTransfer);
        on<request::equipGhost>(onInject);
        on<request::equipRecGhost>(onRecover);
        on<request::equipGhostNum>(
            [](Role& role) { role.send(server::equipGhostNum{role.state<Spirit>().points}); });
        command("forge", [](Role& role, Arguments&) { givePieces(role); });
        Usables::define("luck", oilWeapon);
        // Spirit gained as an item goes straight into the role's points, and what would pass the
        // cap is dropped.
        Bag::keepAsAmount("item_ghost", [](Role& role, std::int64_t count) {
            setPoints(role, std::min(role.state<Spirit>().points + count, mostPoints));
        });
        command("spirit N", [](Role& role, Arguments& line) { setPoints(role, line.number(0, mostPoints)); });
    }
};

PRACTICE_FEATURE(Forging)

} // namespace jade::practice
