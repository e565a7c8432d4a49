/*
 * Times the character window on its five tabs as first openings, and the role tab as a redraw
 * after two messages. Hero logs in and receives the equipment, attributes, skills and the other
 * tabs' data in its constructor, so showTab finds it all in place. The STAYS_FLAT scenes run on a
 * plain client instead, which is why several of them send their own data before opening a tab.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "module/mainUI/HomeProxy.h"
#include "module/rolePanel/RolePanel.h"

namespace jade {
namespace {

/// A piece on every place of the role tab.
const std::vector<EquipSlot> wornPieces{{"equip_1_1_107", 1, 1, 0, {.strengLv = 5, .stars = 6}},
                                        {"equip_1_6_104", 6, 1},
                                        {"equip_1_2_1104", 2, 1},
                                        {"equip_1_3_1104", 3, 1},
                                        {"equip_1_4_1104", 4, 1},
                                        {"equip_1_4_1104", 4, 2},
                                        {"equip_1_7_1104", 7, 1},
                                        {"equip_1_8_1104", 8, 1},
                                        {"equip_1_9_1104", 9, 1},
                                        {"equip_1_9_1104", 9, 2}};

server::skillQuery skills() {
    server::skillQuery list;
    for (const std::int64_t id : {21, 22, 23, 24, 25, 26})
        list.list.push_back({.skillID = id, .level = 2, .exp = 50});
    return list;
}

struct Hero : HeadlessClient {
    Hero() {
        start();
        enterWorld(*this, {.watchesGate = false});
        context();
        HomeProxy::setCheckSystemOpen(false);
        receive(server::equipList{wornPieces});
        receive(server::roleAttr{.attr = {.maxHp = 3000, .maxMp = 900, .wugongMin = 40, .wugongMax = 90}});
        receive(skills());
        receive(server::neigongQuery{.neigongLv = 9, .neigongExp = 900});
        receive(server::zhuanshengQuery{.zhuan = 3, .xiuwei = 400000, .exchangeCntLeft = 2});
        drawFrame(list);
    }
    // The tab is chosen before the frame runs, so the time covers that tab's content, after
    // whatever openOnHero shows first.
    void showTab(int tab) {
        RolePanel::openOnHero();
        RolePanel::instance().setTabIndex(tab);
        frame();
        drawFrame(list);
    }
    DrawList list;
};

void firstOpeningOfEachTab(benchmark::State& state) {
    // DenseRange runs this once for each tab from 1 to 5. The number is part of the budget's name,
    // since budgets are kept by name and the five would otherwise overwrite one another.
    const int tab = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto hero = std::make_unique<Hero>();
        state.ResumeTiming();
        hero->showTab(tab);
        state.PauseTiming();
        hero.reset();
        state.ResumeTiming();
    }
    bench::timeBudget(fmt::format("the character window on tab {}, opened for the first time", tab), 16);
}
BENCHMARK(firstOpeningOfEachTab)->DenseRange(1, 5)->Iterations(10)->Unit(benchmark::kMillisecond);

void redrawOfTheRoleTab(benchmark::State& state) {
    Hero hero;
    hero.showTab(1);
    std::int64_t hp = 3000;
    // A copy of the fifth entry, equip_1_4_1104 on place 4, position 1, so the shared list stays
    // as it is.
    EquipSlot ring = wornPieces[4];
    for ([[maybe_unused]] auto each : state) {
        hero.receive(
            server::roleAttr{.attr = {.maxHp = ++hp, .maxMp = 900, .wugongMin = 40, .wugongMax = 90}});
        // Switches between 0 and 1, so each update is a real change of the piece while the level
        // stays small.
        ring.equipData.strengLv = (ring.equipData.strengLv + 1) % 2;
        hero.receive(server::equipUpdate{.updatelist = {ring}});
        drawFrame(hero.list);
    }
    bench::timeBudget("the role tab, redrawn after an attribute and an equipment change", 1);
}
BENCHMARK(redrawOfTheRoleTab)->Unit(benchmark::kMillisecond);

// The same two calls as Hero::showTab, without the frame and the drawing, for clients that are not
// a Hero.
void openOn(int tab) {
    RolePanel::openOnHero();
    RolePanel::instance().setTabIndex(tab);
}

STAYS_FLAT(characterRole, client.receive(server::equipList{wornPieces}); openOn(1))
STAYS_FLAT(characterSkills, client.receive(skills()); openOn(2))
STAYS_FLAT(characterQuickBar, client.receive(skills()); RolePanel::showSkillSetting(3))
STAYS_FLAT(characterInnerPower, openOn(3))
STAYS_FLAT(characterRebirth, openOn(4))
STAYS_FLAT(characterSamsara, openOn(5); client.receive(server::lunhuiQuery{.jinshen = 8, .yehuo = 100}))

} // namespace
} // namespace jade
