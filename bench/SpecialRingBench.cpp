#include "StaysFlat.h"
#include "WindowBudgets.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "store/Enums.h"

namespace jade {
namespace {

const std::string window = "uiLayer/SpecialRingPanel(Clone)";

EquipSlot ring(std::string id, Area area = AREA_TOJUE) {
    return {.id = std::move(id), .bodyId = area, .posId = 1};
}

/// A warrior who wears a paralysis ring halfway up its chain and the last revival ring, with elite and
/// debris, opens the ring window.
void openWindow(HeadlessClient& client) {
    client.receive(server::equipList{{ring("equip_zs_mabi_5_5"), ring("equip_zs_fuhuo_10_10", AREA_TOJUE2)}});
    client.receive(
        server::bagList{.bagEnum = 1, .list = {{.grid = "g1", .id = "item_tjsp", .index = 1, .cnt = 40}}});
    client.receive(server::ringEliteRing{.num = 5000});
    EventManager::Notify(events::openSpecialRingPanel);
}

void openChain(HeadlessClient& client) {
    openWindow(client);
    client.click(window + "/btnMore");
}

/// The chain of the finished revival ring is the longest, with all its hundred rings.
void openFinishedChain(HeadlessClient& client) {
    openWindow(client);
    client.click(window + "/Resurgence");
    client.click(window + "/btnMore");
}

const bench::WindowCase windows[] = {
    {"special rings", openWindow, []() -> wire::Message { return server::ringEliteRing{.num = 5001}; }},
    {"special rings' chain list", openChain,
     []() -> wire::Message { return server::equipUpdate{.updatelist = {ring("equip_zs_mabi_5_6")}}; }},
    {"special rings' chain list of a finished ring", openFinishedChain,
     []() -> wire::Message {
         return server::equipUpdate{.updatelist = {ring("equip_zs_fuhuo_10_10", AREA_TOJUE2)}};
     }},
};
WINDOW_BUDGETS(windows)

STAYS_FLAT(specialRing, openWindow(client))
STAYS_FLAT(specialRingRevival, openWindow(client); client.click(window + "/Resurgence"))
STAYS_FLAT(specialRingList, openChain(client))

} // namespace
} // namespace jade
