/*
 * Holds the soul stone window to the shared window budgets and to the leak check. The window is
 * opened by an event and then filled with ten parts.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// The fifth type lags one level behind: level 5 gives 5, 5, 5, 5, 4. The level is unsigned, so it
// must be at least 1.
SoulStoneTab part(int tab, std::uint32_t level) {
    SoulStoneTab record{.tab = tab};
    for (int type = 1; type <= 5; ++type) record.list.push_back({type, type == 5 ? level - 1 : level});
    return record;
}

/// Every part open through its levels, each stone part of the way up.
server::soulstoneInfo everyPart() {
    server::soulstoneInfo stones;
    for (int tab = 1; tab <= 10; ++tab) stones.list.push_back(part(tab, 5));
    return stones;
}

void openSoulStones(HeadlessClient& client) {
    EventManager::Notify(events::openSoulStone);
    client.receive(everyPart());
}

const bench::WindowCase windows[] = {
    {"soul stones", openSoulStones, []() -> wire::Message { return server::soulstoneUpInfo{part(1, 6)}; }},
};

WINDOW_BUDGETS(windows)

STAYS_FLAT(soulStones, openSoulStones(client))

} // namespace
} // namespace jade
