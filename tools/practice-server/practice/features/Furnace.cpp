// The god furnace: each slot climbs its chain one step at a time, paid with the slot's own material.

#include "module/furnace/FurnaceTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"

namespace jade::practice {
namespace {

constexpr int furnaceSlots[] = {AREA_BLOOD_CHIT, AREA_SHIELD, AREA_GEM, AREA_SOUL_BEAD, AREA_JADE};
/// The material of each slot, the jade's merits too, as an item of rewards and packs: the role's count, never
/// a stack of the bag.
constexpr std::pair<std::string_view, int> materialItems[] = {{"item_debrisXueFu", AREA_BLOOD_CHIT},
                                                              {"item_debrisHuDun", AREA_SHIELD},
                                                              {"item_debrisBaoShi", AREA_GEM},
                                                              {"item_debrisHunZhu", AREA_SOUL_BEAD},
                                                              {"item_honor", AREA_JADE}};

/// The material of each slot, as the player record counts it.
struct FurnaceMaterial {
    std::map<int, std::int64_t> held;
};

void sendHeld(Role& role, int bodyId) {
    const auto num = role.state<FurnaceMaterial>().held[bodyId];
    switch (bodyId) {
    case AREA_BLOOD_CHIT: return role.send(server::furnaceDebrisXueFu{num});
    case AREA_SHIELD: return role.send(server::furnaceDebrisHuDun{num});
    case AREA_GEM: return role.send(server::furnaceDebrisBaoShi{num});
    case AREA_SOUL_BEAD: return role.send(server::furnaceDebrisHunZhu{num});
    default: return role.send(server::furnaceDebrisJade{num});
    }
}

bool forClass(const FurnaceRow& row, const Role& role) {
    return row.jobId == JOB_ANY || row.jobId == role.job;
}

/// The piece that the next step gives: after the worn one, or the chain's first.
std::string nextPiece(Role& role, int bodyId) {
    if (const auto worn = Equipment::at(role, bodyId)) {
        const auto row = excel::Furnace.find(worn->id);
        require(row, "这件装备不能在神炉中提升");
        require(!row->nextId.empty() && row->nextId != worn->id, "已达到最高等级");
        return row->nextId;
    }
    for (const auto& [id, row] : excel::Furnace) {
        const auto item = BagManager::getItemDataById(id);
        if (row->bodyId == bodyId && row->type == 1 && forClass(*row, role) && item && item->initStars == 1)
            return id;
    }
    refuse("这个部位没有可提升的物品");
}

void onForge(Role& role, const request::furnaceFurnaceForge& request) {
    const int bodyId = static_cast<int>(request.bodyId);
    require(std::ranges::find(furnaceSlots, bodyId) != std::end(furnaceSlots), "这个部位不能在神炉中提升");
    const std::string nextId = nextPiece(role, bodyId);
    const auto next = excel::Furnace.at(nextId);
    std::int64_t& held = role.state<FurnaceMaterial>().held[bodyId];
    require(held >= next->consume_num, "材料不足");
    held -= next->consume_num;
    Equipment::set(role, {.id = nextId, .bodyId = bodyId, .posId = 1});
    role.send(server::furnaceFurnaceForge{.bodyId = bodyId, .newId = nextId, .debrisNum = held});
}

} // namespace

class Furnace : public Feature<Furnace> {
public:
    Furnace() {
        on<request::furnaceFurnaceForge>(onForge);
        for (const auto& [itemId, bodyId] : materialItems)
            Bag::keepAsAmount(std::string(itemId), [bodyId](Role& role, std::int64_t count) {
                role.state<FurnaceMaterial>().held[bodyId] += count;
                sendHeld(role, bodyId);
            });
        // The login tells the counts again, which a client that comes back would otherwise read as none.
        listen<LoggingIn>([](const LoggingIn& login) {
            auto& held = login.role.state<FurnaceMaterial>().held;
            server::pfLogin& reply = login.reply;
            reply.debrisXueFu = held[AREA_BLOOD_CHIT];
            reply.debrisHuDun = held[AREA_SHIELD];
            reply.debrisBaoShi = held[AREA_GEM];
            reply.debrisHunZhu = held[AREA_SOUL_BEAD];
            reply.debrisJade = held[AREA_JADE];
        });
        command("furnace N", [](Role& role, Arguments& line) {
            const std::int64_t amount = line.number(0, 4'000'000'000);
            for (const int bodyId : furnaceSlots) {
                role.state<FurnaceMaterial>().held[bodyId] = amount;
                sendHeld(role, bodyId);
            }
        });
    }
};

PRACTICE_FEATURE(Furnace)

} // namespace jade::practice
