// The soul stones of a role's ten worn positions, raised one level at a time for their material.

#include "module/SoulStone/SoulStoneTables.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/features/Chat.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

constexpr int parts = 10, stoneTypes = 5;
constexpr std::uint32_t maxLevel = 15;
/// Totals that the whole server hears of.
constexpr std::array announcedTotals{100, 200, 300, 500, 700};

using Levels = std::map<std::pair<int, int>, std::uint32_t>;

Levels& of(Role& role) {
    return role.state<Levels>();
}

// Any job other than the two named takes the ZS table; tiersOf chooses in the same way.
const Table<int, SoulStoneAttrRow>& stonesOf(int job) {
    if (job == JOB_MASTER) return excel::SoulStoneAttrFS;
    return job == JOB_TAOIST ? excel::SoulStoneAttrDS : excel::SoulStoneAttrZS;
}

const Table<int, SoulStoneAppendAttrRow>& tiersOf(int job) {
    if (job == JOB_MASTER) return excel::SoulStoneAppendAttrFS;
    return job == JOB_TAOIST ? excel::SoulStoneAppendAttrDS : excel::SoulStoneAppendAttrZS;
}

// Part 3, type 2, level 7 gives 300000 + 2000 + 7 = 302007. raise takes such keys apart by the
// same factors, so both must change together.
int keyOf(int part, int type, std::int64_t level) {
    return part * 100000 + type * 1000 + static_cast<int>(level);
}

// Looking up a stone that was never raised stores it at level 0, which leaves the sums unchanged.
std::int64_t partTotal(Role& role, int part) {
    std::int64_t total = 0;
    for (int type = 1; type <= stoneTypes; ++type) total += of(role)[{part, type}];
    return total;
}

std::int64_t total(Role& role) {
    std::int64_t sum = 0;
    for (const auto& [stone, level] : of(role)) sum += level;
    return sum;
}

SoulStoneTab tabOf(Role& role, int part) {
    SoulStoneTab tab{.tab = part};
    for (int type = 1; type <= stoneTypes; ++type) tab.list.push_back({type, of(role)[{part, type}]});
    return tab;
}

void sendAll(Role& role) {
    server::soulstoneInfo reply;
    for (int part = 1; part <= parts; ++part) reply.list.push_back(tabOf(role, part));
    role.send(reply);
}

void raise(Role& role, const request::soulstoneUp& request) {
    const int part = static_cast<int>(request.tab), type = static_cast<int>(request.soulStoneType);
    require(type >= 1 && type <= stoneTypes, "魂石类型错误");
    const auto cap = excel::SoulStoneCap.find(part);
    require(cap, "魂石部位错误");
    // A part that already has a stone above level 0 stays open even if the role doesn't meet its
    // level and rebirth caps.
    require((role.level >= cap->lvCap && role.zhuan >= cap->rebirthCap) || partTotal(role, part) > 0,
            cap->capDec + "开放");
    // The reference outlasts the lookups below, since inserting into a std::map doesn't move its
    // elements.
    std::uint32_t& level = of(role)[{part, type}];
    const auto& table = stonesOf(role.job);
    const auto row = table.find(keyOf(part, type, level));
    // The row of the present level holds the price of the next one, so level 0 needs a row too.
    // The table sets the limit here; maxLevel only bounds setTotal.
    require(row && table.find(keyOf(part, type, level + 1)), "已达魂石最高级");
    if (row->frontId != 0) {
        const int front = row->frontId;
        // A frontId of 302007 asks that stone 2 of part 3 be at level 7 or higher.
        const std::int64_t reached = of(role)[{front / 100000, front % 100000 / 1000}];
        require(reached >= front % 1000, "请先提升前一个魂石");
    }
    Wallet::charge(role, {{row->consumeid, row->consumeNum, "材料不足"}});

    // Taken before the raise, so that a total is announced only when crossed: going from 199 to
    // 200 announces 200, going from 200 to 201 nothing.
    const std::int64_t before = total(role);
    ++level;
    role.send(server::soulstoneUpInfo{tabOf(role, part)});
    Attributes::refresh(role);
    for (const int announced : announcedTotals)
        if (before < announced && total(role) >= announced)
            Chat::announce(fmt::format("soulstone{}", announced), fmt::format("{},{}", role.name, announced));
}

/// Sets the stones to this total, part after part, each part's stones in their turn.
void setTotal(Role& role, Arguments& line) {
    // For 82, part 1 takes 75, all five stones at level 15. The other 7 give part 2 a first level
    // on each stone and a second on types 1 and 2. Nothing is announced on this path.
    std::int64_t left = line.number(0, parts * stoneTypes * maxLevel);
    of(role).clear();
    for (int part = 1; part <= parts; ++part)
        for (std::uint32_t level = 1; level <= maxLevel; ++level)
            for (int type = 1; type <= stoneTypes && left > 0; ++type, --left) of(role)[{part, type}] = level;
    sendAll(role);
    Attributes::refresh(role);
}

void addStones(const AddingAttributes& adding) {
    Role& role = adding.role;
    const auto add = [&adding](const AttrBlock& bonus) {
        for (const Property& property : PROPERTY) adding.total.*property.member += property.of(bonus);
    };
    // A stone without a row for its level adds nothing.
    for (const auto& [stone, level] : of(role))
        if (const auto row = stonesOf(role.job).find(keyOf(stone.first, stone.second, level))) add(*row);
    const std::int64_t sum = total(role);
    // Tiers add up: each one whose needed total is reached counts, not just the highest.
    for (const auto& [tier, row] : tiersOf(role.job))
        if (sum >= row->needLv) add(*row);
}

} // namespace

// The levels are the only state kept here. Both raise and setTotal refresh the attributes after
// changing them, because addStones reads the stored levels.
class SoulStones : public Feature<SoulStones> {
public:
    SoulStones() {
        on<request::soulstoneInfo>(sendAll);
        on<request::soulstoneUp>(raise);
        listen<AddingAttributes>(addStones);
        command("soulstone N", setTotal);
    }
};

PRACTICE_FEATURE(SoulStones)

} // namespace jade::practice
