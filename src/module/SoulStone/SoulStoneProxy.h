#pragma once

#include "engine/core/Context.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jade {

struct SoulStoneTab;
struct SoulStoneAppendAttrRow;
template <class Key, class Row>
class Table;

/// The player's soul stones. They belong to a worn position, called a part, and not to the piece worn there.
/// Levels change only when the server says so.
class SoulStoneProxy : public Singleton<SoulStoneProxy> {
public:
    static constexpr int PART_COUNT = 10;
    static constexpr int STONE_TYPES = 5;
    static constexpr std::int64_t MAX_STONE_LV = 15;
    static constexpr std::int64_t MAX_PART_LV = MAX_STONE_LV * STONE_TYPES;

    struct TipLine {
        std::string text;
        std::string_view color;
    };
    /// A stone's short name and what it gives, "12" or "6 - 12".
    struct AttrText {
        std::string name;
        std::string value;
    };
    struct NeedProp {
        bool enough = false;
        std::int64_t held = 0;
        std::int64_t needed = 0; ///< 0 at the top level.
        std::string name;
    };
    struct Money {
        std::int64_t gold = 0;
        std::int64_t bindGold = 0;
    };
    enum StoneState { LOCKED = -1, CAN_ACTIVATE = 0, ACTIVATED = 1 };

    static void setSoulStoneData(const std::vector<SoulStoneTab>& list);
    /// One part's five stones after a step; raises the effect when a level changed.
    static void updateSoulStoneData(const SoulStoneTab& date);
    static bool isExistData() { return instance().soulStoneData_.has_value(); }
    /// 0 for a stone that the server has not named.
    static std::int64_t getLevel(int part, int type);
    static std::int64_t getLvTotal(int part);
    /// Over all parts, 0 before the server has sent the stones.
    static std::int64_t getAllLvTotal();
    static bool isMaxLv(int part) { return getLvTotal(part) >= MAX_PART_LV; }
    /// The key of a stone's level in the class tables.
    static constexpr std::int64_t getOnlyKey(int part, int type, std::int64_t level) {
        return part * 100'000 + type * 1000 + level;
    }

    /// The part of a worn area and position, if it has one.
    static std::optional<int> isSoulStoneBody(int bodyId, int posId);
    /// A part that has any level stays open. False until the server has sent the stones.
    static bool isUnlockBody(int part);
    /// A line for each stone. One that is not active yet shows, dimmed, what its first level gives.
    static std::vector<TipLine> getTipsSoulStoneAttr(int part);

    static StoneState getActiveStoneState(int part, int type);
    /// Whether the stone that must come first has got far enough for the step from this level.
    static bool checkFrontId(int part, int type, std::int64_t level);
    /// The material of the step from the level of this key.
    static NeedProp checkNeedProp(std::int64_t key);
    /// Some stone of the part can take a step now.
    static bool isExistBodyUp(int part);

    /// "生命魂石", "攻击魂石" ...
    static std::string_view getStoneName(int type);
    static AttrText getBastAttr(int part, int type, std::int64_t level);
    /// Nothing at the top level.
    static std::optional<AttrText> getNextAttr(int part, int type, std::int64_t level);
    /// The label of the totals and the stone's attribute summed over all parts.
    static AttrText getAttachAttr(int type);
    /// The bonus tiers of the player's class.
    static const Table<int, SoulStoneAppendAttrRow>& getAttachConfig();
    /// What a tier gives of the stone's attribute; an empty value where it gives nothing.
    static AttrText getTotalLvAttachAttr(int tier, int type);
    static Money getPlayerMoney();
    /// The shop rows that sell the material of the shown stone.
    static std::vector<int> getSoulStoneShopItems();

    static std::optional<int> getViewId() { return instance().viewId_; }
    static void setViewId(int part) { instance().viewId_ = part; }
    static int getViewStoneId() { return instance().viewStoneId_; }
    static void setViewStoneId(int type) { instance().viewStoneId_ = type; }
    /// Chooses the first open part when none is chosen yet.
    static void findViewId();
    /// The first open part that is not full, else the last when all are full, else the first.
    static int findNextBody();

    /// Reports, while the module's log is on, table rows that break the rules of the stones.
    static void checkConfig();
    /// The window has closed.
    static void closeClearData();
    /// The role has left: the next one's stones, and its class, are asked for afresh.
    static void exitClearData();

private:
    /// The levels, by part and stone type.
    std::optional<std::map<std::pair<int, int>, std::int64_t>> soulStoneData_;
    std::optional<int> viewId_;
    int viewStoneId_ = 1;
};

} // namespace jade
