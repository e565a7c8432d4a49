/*
 * Puts the wing and fashion windows under time budgets and under STAYS_FLAT, each opened by
 * messages with fixed data. The fashion opener also calls RolePanel::openOnHero first.
 */
#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "module/rolePanel/RolePanel.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

const server::bagList feathers{.bagEnum = 1,
                               .list = {{.grid = "g1", .id = "item_ym", .index = 1, .cnt = 40}}};
const server::shizhuangQuery outfits{.list = {"equip_1_1_sz", "equip_3_1_sz", "equip_6_2_sz"},
                                     .time = {0, 0, 0},
                                     .nowIdList = {"equip_1_1_sz", "equip_6_2_sz"},
                                     .state = 1};

// The bag is filled before the wing's data arrives. The update keeps wing 6 and only moves its
// progress from 1200 to 1220.
void openWing(HeadlessClient& client) {
    client.receive(feathers);
    client.receive(server::wingWingInfo{.wingId = 6, .progress = 1200});
}
void openFashion(HeadlessClient& client) {
    RolePanel::openOnHero();
    client.receive(outfits);
}

const bench::WindowCase windows[] = {
    {"wing", openWing,
     []() -> wire::Message { return server::wingUpgradeWing{.wingId = 6, .progress = 1220}; }},
    {"fashion", openFashion,
     []() -> wire::Message {
         // Keeps the three outfits and their times, but empties nowIdList, which held two of them,
         // and turns state from 1 to 0.
         return server::shizhuangQuery{
             .list = outfits.list, .time = outfits.time, .nowIdList = {}, .state = 0};
     }},
};

WINDOW_BUDGETS(windows)

STAYS_FLAT(wing, openWing(client))
STAYS_FLAT(fashion, openFashion(client))

} // namespace
} // namespace jade
