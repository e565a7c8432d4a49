#pragma once

#include "engine/core/Context.h"
#include "module/SpecialRing/SpecialRingTables.h"
#include "module/shop/ShopTables.h"
#include "store/Enums.h"
#include "store/ItemRecord.h"
#include "store/ItemTables.h"

#include <cstdint>
#include <map>
#include <optional>

namespace jade {

/// The state of the player's special rings: the kind the ring window shows, the ring worn in it, the elite
/// count that the server keeps, and the revival ring's cooldown. It lasts the client's whole life.
class SpecialRingModel : public Singleton<SpecialRingModel> {
public:
    enum RingType : int { RING_MABI = 1, RING_HUTI, RING_FUHUO };

    static void setType(int type) { instance().ringType_ = type; }
    static int getType() { return instance().ringType_; }
    /// Tells the forge view.
    static void setRingId(std::optional<std::string> id);
    static const std::optional<std::string>& getRingId() { return instance().ringId_; }
    /// Tells the window and the forge view's costs.
    static void setRingElite(std::int64_t num);
    static std::int64_t getRingElite() { return instance().ringElite_; }

    /// Null for a kind other than the three.
    static const Table<std::string, RingChainRow>* getConfig(int type);
    /// In the paralysis, then the protection, then the revival chains.
    static RowPtr<RingChainRow> getSpecialRingCfg(const std::string& id);
    static RowPtr<ItemRow> getEquip(const std::string& id);
    /// "" at the chain's end, and also when no ring is set.
    static std::string getNextRingId();
    /// The next ring, or the chain's first when no ring is set; none at the chain's end.
    static std::optional<std::pair<std::string, RowPtr<ItemRow>>> getNextEquip();
    /// The first ring, and the no-ring row, of the chosen kind's chain for the hero's class.
    static std::string getInitialId();
    static std::string getCfgInitialId();
    /// 0 with no ring, 999 on the last ring, else the star within the tier, 1 to 10.
    static int getStarLv();
    /// The key cached under class * 1000 + sequence; "" when there is none.
    static std::string getCacheId(int type, int index);
    /// The last index of the unbroken run from `min`, at most `max`; min - 1 when `min` has no row.
    static int getResidueMaxIndex(int type, int min, int max);
    static Job getPlayerJob();
    static ItemPtr getNowEquipInfo(Area area, int position);
    /// The ring worn in the kind's area. One that its chain or the catalogue does not know is logged, and
    /// counts as none.
    static std::optional<std::string> getWornRing(int type);
    static Area getPartId(int type) {
        return type == RING_MABI || type == RING_HUTI ? AREA_TOJUE : AREA_TOJUE2;
    }
    static std::string getSpecialRingInfoDec();
    /// Where the elite packs are priced.
    static const Table<int, ShopRow>& getShopConfig() { return excel::Shop; }
    /// The state outlives the window.
    static void clearData() {}

    /// The seconds until the revival ring can fire again; the HUD counts them down.
    static void setRingCd(std::int64_t cd);
    static std::int64_t ringCd() { return instance().ringCd_; }

private:
    static void countDown();
    /// Indexes every row of the kind's table by class * 1000 + sequence.
    static void addConfigCache(int type, const Table<std::string, RingChainRow>& table);
    static std::string classCode(Job job);
    static std::string_view kindWord(int type);

    int ringType_ = 0;
    std::optional<std::string> ringId_;
    std::int64_t ringElite_ = 0;
    std::int64_t ringCd_ = 0;
    std::map<int, std::map<int, std::string>> caches_; ///< By kind.
};

/// Sends the forge and turns the server's ring answers into the window's events.
class SpecialRingController {
public:
    /// Registers the listeners for the client's whole life.
    static void init();
    /// For the chosen kind, whatever the cost: the server judges it.
    static void C_RingForge();
};

} // namespace jade
