// A guild's store: what members donate, and what their donations let them take.

#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/guilds/Guilds.h"
#include "store/BagManager.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

/// How many entries of the store's log are kept.
constexpr std::size_t logCap = 50;

// Grid and index say where a stack lies, so they must not follow it from the bag to the store or
// back.
BagGrid withoutKey(BagGrid stack) {
    stack.grid.clear();
    stack.index = 0;
    return stack;
}

} // namespace

using namespace guilds;

void Guilds::sendStore(Role& role) {
    Guild& guild = guildOf(role);
    role.send(server::guildBagQueryBag{memberOf(role).donate, guild.store, guild.clearPos});
}

// Newest first. Since one entry is added per call, dropping one is enough: the 51st pushes out the
// oldest.
void Guilds::logStore(Guild& guild, const std::string& name, bool isBuy, const BagGrid& item) {
    guild.storeLog.push_front({Calendar::now(), name, isBuy ? 1 : 0, item, ""});
    if (guild.storeLog.size() > logCap) guild.storeLog.pop_back();
}

void Guilds::donateItem(Role& role, const request::guildBagDonate& request) {
    Guild& guild = guildOf(role);
    const BagGrid stack = Bag::byKey(role, request.id);
    const auto row = BagManager::getItemDataById(stack.id);
    // Both checks come before the stack leaves the bag, so a refused donation costs the member
    // nothing.
    require(row && row->donate > 0 && stack.bind != 1, "该物品不能捐献");
    require(std::ssize(guild.store) < Define::guildBagCap(), "行会仓库已满");
    BagGrid given = withoutKey(Bag::remove(role, stack.index));
    // The guild's counter is raised once and read again for the index, so the two agree: the
    // seventh donation gets "guild7" and 7. Taking a stack out doesn't lower it, so a key isn't
    // handed out twice.
    given.grid = fmt::format("guild{}", ++guild.stacksMade);
    given.index = guild.stacksMade;
    guild.store.push_back(given);
    memberOf(role).donate += row->donate;
    logStore(guild, role.name, false, given);
    tell(Donated{role, stack.id});
    sendStore(role);
}

void Guilds::takeItem(Role& role, const request::guildBagBuy& request) {
    Guild& guild = guildOf(role);
    // The request names the store's own key, not the item's id; two stacks of one item stay
    // distinct, and a stack already taken is simply not found.
    const auto found = std::ranges::find(guild.store, request.id, &BagGrid::grid);
    require(found != guild.store.end(), "物品已被兑换");
    const auto row = BagManager::getItemDataById(found->id);
    Member& member = memberOf(role);
    require(row && member.donate >= row->donate, "贡献不足");
    require(Bag::freeSlots(role) > 0, "背包已满");
    // Copied first, because erasing invalidates the iterator. The log gets this copy with its
    // store key, while the bag gets one without.
    const BagGrid taken = *found;
    guild.store.erase(found);
    member.donate -= row->donate;
    Bag::put(role, withoutKey(taken));
    logStore(guild, role.name, true, taken);
    sendStore(role);
}

} // namespace jade::practice
