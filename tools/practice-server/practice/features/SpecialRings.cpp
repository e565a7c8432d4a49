// The special rings: each kind climbs its chain one forge at a time, paid with ring debris from the bag and
// elite that the server counts; the revival ring raises its wearer where he fell, then rests.

#include "module/SpecialRing/SpecialRingTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Equipment.h"
#include "practice/features/World.h"
#include "practice/world/Player.h"
#include "practice/world/Ticks.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"
#include "store/BagManager.h"

#include <fmt/format.h>

namespace jade::practice {
namespace {

constexpr std::string_view eliteItem = "item_tejiejh";
/// Soon enough to come before the death is told.
constexpr double revivalDelay = 0.3;

struct RingElite {
    std::int64_t num = 0;
};
struct RevivalRest {
    std::int64_t readyAt = 0; ///< Unix seconds.
};

struct Kind {
    const Table<std::string, RingChainRow>& table;
    std::string_view word;
    int area;
};

// Also guards the class, so it must run before anything is read or paid. Kinds 1 and 2 share
// AREA_TOJUE: the first is for warriors and the second for the other classes, so one role cannot
// forge both.
Kind kindOf(Role& role, std::int64_t rtype) {
    switch (rtype) {
    case 1:
        require(role.job == JOB_WARRIOR, "只有战士能佩戴麻痹戒指");
        return {excel::Mabi, "mabi", AREA_TOJUE};
    case 2:
        require(role.job != JOB_WARRIOR, "战士不能佩戴护体戒指");
        return {excel::Huti, "huti", AREA_TOJUE};
    case 3: return {excel::Fuhuo, "fuhuo", AREA_TOJUE2};
    default: refuse("没有这种特戒");
    }
}

std::string_view classCode(const Role& role) {
    return role.job == JOB_MASTER ? "fs" : role.job == JOB_TAOIST ? "ds" : "zs";
}

void sendElite(Role& role) {
    role.send(server::ringEliteRing{role.state<RingElite>().num});
}

// Never negative. With readyAt 1000, 60 seconds are left at 940 and 0 at 1100. A role that was
// never raised has readyAt 0 and so counts as rested.
std::int64_t restLeft(Role& role) {
    return std::max<std::int64_t>(role.state<RevivalRest>().readyAt - Calendar::now(), 0);
}

// Checks the chain, the bag and the elite before it takes anything, so a refused forge costs
// nothing.
void onForge(Role& role, const request::ringRingForge& request) {
    const Kind kind = kindOf(role, request.rtype);
    const auto worn = Equipment::at(role, kind.area);
    // With nothing worn, the climb starts at the rank-0 row of the role's class: a taoist who
    // forges kind 2 looks up equip_ds_huti_0, and its nextId is his first ring.
    const std::string from = worn ? worn->id : fmt::format("equip_{}_{}_0", classCode(role), kind.word);
    const auto row = kind.table.find(from);
    require(row, "这枚特戒不能进阶");
    require(!row->nextId.empty(), "特戒已达到最高阶");
    require(Bag::count(role, row->consume_id1) >= row->consume_num1, "特戒碎片不足");
    // A reference, so the subtraction below writes to the role's state.
    std::int64_t& elite = role.state<RingElite>().num;
    require(elite >= row->consume_num2, "特戒精华不足");

    if (row->consume_num1 > 0) Bag::take(role, row->consume_id1, row->consume_num1);
    if (row->consume_num2 > 0) {
        elite -= row->consume_num2;
        sendElite(role);
    }
    Equipment::set(role, {.id = row->nextId, .bodyId = kind.area, .posId = 1});
    role.send(server::ringRingForge{.itemId = row->nextId});
}

/// A revival ring that has rested raises its wearer, unless he has been raised meanwhile.
void onDeath(const RoleDied& death) {
    Role& role = death.role;
    const auto worn = Equipment::at(role, AREA_TOJUE2);
    const auto ring = worn ? BagManager::getItemDataById(worn->id) : nullptr;
    // Stops here without a ring, with one that has no reborn_cd, or while the last revival still
    // rests.
    if (!ring || ring->reborn_cd <= 0 || restLeft(role) > 0) return;
    Player& player = World::playerOf(role);
    // The callback runs later, when the player may be gone or already raised, so it holds a Ref
    // and checks both. The rest is copied in, so the ring's row is not needed then.
    player.zone().after(ticksOf(revivalDelay), [self = Ref(player), rest = ring->reborn_cd] {
        if (!self || self->isAlive()) return;
        Role& wearer = self->role();
        self->recover();
        // The rest counts from the raising, not from the death. With reborn_cd 60, a raising at
        // 1000 sets 1060, and a death at 1020 finds 40 left.
        wearer.state<RevivalRest>().readyAt = Calendar::now() + rest;
        wearer.send(server::ringReborn{.cd = rest});
        wearer.send(server::sceneHasRevive{});
    });
}

} // namespace

class SpecialRings : public Feature<SpecialRings> {
public:
    SpecialRings() {
        on<request::ringRingForge>(onForge);
        on<request::ringRebornCdUpdate>(
            [](Role& role) { role.send(server::ringRebornCdUpdate{.cd = restLeft(role)}); });
        listen<RoleDied>(onDeath);
        listen<LoggingIn>(
            [](const LoggingIn& login) { login.reply.eliteRing = login.role.state<RingElite>().num; });
        // Elite is kept as a number in RingElite, which onForge reads and spends; the client hears
        // the new total at once.
        Bag::keepAsAmount(std::string(eliteItem), [](Role& role, std::int64_t count) {
            role.state<RingElite>().num += count;
            sendElite(role);
        });
    }
};

PRACTICE_FEATURE(SpecialRings)

} // namespace jade::practice
