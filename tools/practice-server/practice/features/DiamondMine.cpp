/*
 * Lets roles into the mine map, sets out its ore on the first entry and takes stamina for each
 * gathering there. The ore belongs to the zone that all share, while stamina is kept per role and
 * sent again after each change.
 */
#include "module/huodong/MineTables.h"
#include "practice/features/TimedEvents.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/Things.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

constexpr auto key = "zskd";
constexpr int mineMap = 242;

struct Stamina {
    // Empty stands for the table's full amount, which staminaOf fills in, so no role needs setting
    // up; a stored 0 really means none left.
    std::optional<std::int64_t> left; ///< Full until first spent.
};

RowPtr<KuangdongRow> mine() {
    return excel::huodong::kuangdong.at("kuangdong");
}

std::int64_t staminaOf(Role& role) {
    return role.state<Stamina>().left.value_or(mine()->maxPower);
}

void sendStamina(Role& role) {
    role.send(server::kuangdongPower{.powerNum = staminaOf(role)});
}

} // namespace

/// The diamond mine: open at its hours, or by `activity zskd 0`; its ore grows at the table's spots, and
/// every gathering costs stamina. The exchange of ore is the overseer's.
class DiamondMine : public Feature<DiamondMine> {
public:
    DiamondMine() {
        on<request::kuangdongInto>([this](Role& role) {
            TimedEvents::enter(role, key);
            // The flag makes the spots fill once for the life of this object. Without it each
            // entry would add another Gatherable on every spot.
            if (!hasOre_) {
                Zone& zone = World::zoneOf(mineMap);
                for (const MineSpot& spot : mine()->pos)
                    zone.add<Gatherable>(spot.collectId,
                                         Point{static_cast<double>(spot.x), static_cast<double>(spot.z)});
                hasOre_ = true;
            }
        });
        on<request::kuangdongPower>(sendStamina);
        // Gatherings on other maps are told here too, and cost nothing.
        listen<Gathered>([](const Gathered& deed) {
            if (World::placeOf(deed.role).mapId != mineMap) return;
            // Stops at zero: with 5 left and a cost of 10, the role keeps 0 and not -5.
            deed.role.state<Stamina>().left =
                std::max<std::int64_t>(0, staminaOf(deed.role) - mine()->consumePower);
            sendStamina(deed.role);
        });
        command("stamina N", [](Role& role, Arguments& line) {
            role.state<Stamina>().left = line.number(0, 1000);
            sendStamina(role);
        });
    }

private:
    bool hasOre_ = false;
};

PRACTICE_FEATURE(DiamondMine)

} // namespace jade::practice
