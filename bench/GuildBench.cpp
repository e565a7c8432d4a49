/*
 * Measures the guild window with a long member list and with a full warehouse, each when first
 * opened and when redrawn after a new list, and hands these and some smaller guild windows to
 * STAYS_FLAT. The benchmarks work through a player who already leads a guild, and the window is
 * opened by an event, put on its tab and then given its reply. The flat checks get a plain client,
 * so those that need a guild join it themselves.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildPanel.h"
#include "module/guild/guildActivity/GuildFireDecPanel.h"
#include "module/guild/guildInvite/GuildInvitePanel.h"
#include "store/Enums.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

// The remainders vary the rows. Member 3 has office 4, job 1, sex 2 and a donation of 300, with 0
// minutes since logout as for every third member. Member 4 has office 1, job 2, sex 1 and 388
// minutes.
server::guildQueryMember hundredMembers() {
    server::guildQueryMember reply{.setVipAutoIn = {1, 2, 3}};
    for (int index = 1; index <= 100; ++index)
        reply.list.push_back({.id = std::to_string(index),
                              .name = fmt::format("成员{}", index),
                              .guildOffice = 1 + index % 4,
                              .lv = index,
                              .job = 1 + index % 3,
                              .guildDonate = index * 100,
                              .logoutMinute = index % 3 == 0 ? 0 : index * 97,
                              .sex = 1 + index % 2});
    return reply;
}

server::guildBagQueryBag fullWarehouse() {
    server::guildBagQueryBag reply{.guildDonate = 500, .clearPos = 2};
    const char* items[] = {"item_tjsp", "item_ym", "item_bully", "equip_1_1_101", "equip_3_1_101"};
    // The index starts at 1, so the first slot holds item_ym and the fifth goes back to item_tjsp.
    // Each of the five items fills 40 of the 200 slots.
    for (int index = 1; index <= 200; ++index)
        reply.list.push_back(
            {.grid = std::to_string(index), .id = items[index % 5], .index = index, .cnt = 1});
    return reply;
}

// Writes the guild straight into the shared PlayerManager, with no server message. GuildLeader
// does this after entering the world and before its first draw.
void joinGuild() {
    PlayerManager::setGuildName("沙洲行会");
    PlayerManager::setGuildLv(2);
    PlayerManager::setGuildOffice(GuildOffice::Leader);
}

struct GuildLeader : HeadlessClient {
    GuildLeader() {
        start();
        enterWorld(*this, {.watchesGate = false});
        joinGuild();
        drawFrame(list);
    }
    /// Up to the list of quads.
    void openWith(const wire::Message& reply, int tab = GuildPanel::Members) {
        // The event comes first, as the tab is set on the window it opens. The Members tab is
        // never set explicitly, and the reply comes last, when the tab is already chosen.
        EventManager::Notify(events::openGuild);
        if (tab != GuildPanel::Members) GuildPanel::instance().setTabIndex(tab);
        receive(reply);
        drawFrame(list);
    }

    DrawList list;
};

template <class Open>
void firstOpening(benchmark::State& state, const std::string& name, Open open) {
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto leader = std::make_unique<GuildLeader>();
        state.ResumeTiming();
        // Only this call is timed. It includes building the reply, since the lambdas passed in
        // make the list themselves.
        open(*leader);
        state.PauseTiming();
        leader.reset();
        state.ResumeTiming();
    }
    bench::timeBudget(name, 16);
}

void firstOpeningOfTheMembers(benchmark::State& state) {
    firstOpening(state, "the guild window with 100 members, opened for the first time",
                 [](GuildLeader& leader) { leader.openWith(hundredMembers()); });
}
BENCHMARK(firstOpeningOfTheMembers)->Iterations(10)->Unit(benchmark::kMillisecond);

void firstOpeningOfTheWarehouse(benchmark::State& state) {
    firstOpening(state, "the guild warehouse with 200 items, opened for the first time",
                 [](GuildLeader& leader) { leader.openWith(fullWarehouse(), GuildPanel::Warehouse); });
}
BENCHMARK(firstOpeningOfTheWarehouse)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfTheMembers(benchmark::State& state) {
    GuildLeader leader;
    leader.openWith(hundredMembers());
    // The wait lies outside the loop, so whatever the client still does after the opening is over
    // before the timing starts.
    leader.wait(4);
    // Made once before the loop, so that formatting a hundred names does not count towards the
    // redraw.
    const server::guildQueryMember reply = hundredMembers();
    for ([[maybe_unused]] auto each : state) {
        leader.receive(reply);
        drawFrame(leader.list);
    }
    bench::timeBudget("the guild's 100 members, redrawn after a new list", 1);
}
BENCHMARK(redrawOfTheMembers)->Unit(benchmark::kMillisecond);

void redrawOfTheWarehouse(benchmark::State& state) {
    GuildLeader leader;
    leader.openWith(fullWarehouse(), GuildPanel::Warehouse);
    // As with the members, the client runs on for a while before the clock starts, here for twice
    // as long.
    leader.wait(8);
    const server::guildBagQueryBag reply = fullWarehouse();
    for ([[maybe_unused]] auto each : state) {
        // The same full list arrives each time, so the cost is that of taking in and drawing all
        // 200 items even though none has changed.
        leader.receive(reply);
        drawFrame(leader.list);
    }
    bench::timeBudget("the guild warehouse with 200 items, redrawn after a new list", 1);
}
BENCHMARK(redrawOfTheWarehouse)->Unit(benchmark::kMillisecond);

// The client waits and joins the guild before the event opens the window, so the guild's data is
// in place by then.
STAYS_FLAT(guildMembers, client.wait(0.15); joinGuild(); EventManager::Notify(events::openGuild);
           client.receive(hundredMembers()))
STAYS_FLAT(guildWarehouse, client.wait(0.15); joinGuild(); EventManager::Notify(events::openGuild);
           GuildPanel::instance().setTabIndex(GuildPanel::Warehouse); client.receive(fullWarehouse()))
STAYS_FLAT(guildApplication, EventManager::Notify(events::openGuild);
           client.receive(server::guildList{{30, server::GuildListRecord{.guildLv = 1, .guildName = "甲"}}}))
STAYS_FLAT(guildInvitations, GuildInvitePanel::instance().show();
           client.receive(server::guildInviteList{{5, {"甲会", "乙"}}}))
STAYS_FLAT(guildWines, GuildFireDecPanel::instance().show())

} // namespace
} // namespace jade
