#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "module/equipBaptize/BaptizeTables.h"
#include "store/ItemRecord.h"

#include <map>

namespace jade {

class BaptizeTabView;
class EquipSelectView;

/// One line of washed values. A pair stands on one shown line under its lower half's name, and its upper
/// half in a hidden entry of its own.
struct BaptizeLine {
    std::string attrName; ///< The attribute's full name.
    std::string value;    ///< As shown: "1.5" for a rate of 150, "10-20" for a pair.
    bool isDisplay = true;
    std::int64_t selfValue = 0;
    bool ratio = false;
    std::string depend; ///< A pair's upper half; empty on a single line.
    int up = 0;         ///< Of a result: 1 risen, -1 fallen, 0 unchanged.

    bool operator==(const BaptizeLine&) const = default;
};
/// By attribute name. The views draw them in PROPERTY order.
using BaptizeLines = std::map<std::string, BaptizeLine, std::less<>>;

/// The stones, in the order in which the requests number them from 1.
inline constexpr std::array<std::string_view, 2> ExpendItem{"item_SPAR", "item_ZSPAR"};
/// Seconds between an automatic wash's answer and its next request.
inline constexpr double autoBaptizeTime = 2;

/// The state of the one refining window: its picker, the piece being washed and the lines drawn of it, the
/// last values rolled, and the two pieces of a transfer. Closing the window forgets it all.
class EquipBaptizeProxy : public Singleton<EquipBaptizeProxy> {
public:
    static void addModelView(BaptizeTabView& view);
    static void setEquipSelectView(EquipSelectView* picker);
    static EquipSelectView* getEquipSelectView();
    static void setSelectCallback(Callback<const ItemPtr&> callback);

    static void savePrepareBaptizeData(ItemPtr record);
    static const ItemPtr& getPrepareBaptizeData();
    static void clearPrepBaptizeData();
    static bool isSamePrepareBaptizeEquip(const ItemPtr& record);

    static bool isBaptize(std::string_view itemId);
    /// 1 for a worn piece, 2 for one in the bag.
    static int getEquipPutType(const ItemRecord& record);
    /// The piece as a store holds it now: a worn one at its place with the same id, a bag one by its key.
    /// Null when it has gone or moved.
    static ItemPtr findStored(const ItemRecord& record);
    /// The caps of a piece, or null with a log line when its catalogue or cap row is missing.
    static RowPtr<BaptizeMaxRow> capsOf(std::string_view itemId);

    static void setBaptizeEquipResultData(const AttrBlock& deltas);
    /// The lines of the piece's stored values, which become the base lines. None for a piece that has gone
    /// or has no caps.
    static std::optional<BaptizeLines> getEquipBaseBaptize(const ItemRecord& record);
    static const BaptizeLines& getEquipBaseData();
    /// The base lines with the last deltas added, each held between 0 and its cap.
    static BaptizeLines getEquipBaptizeResultData();
    /// Whether the attribute is at its cap and, when a second is named, that one too.
    static bool isMaxAttrValue(std::string_view itemId, std::string_view name, std::int64_t value,
                               std::optional<std::pair<std::string_view, std::int64_t>> second = {});

    /// A wash is on its way for the prepared piece. Its answer counts only while that piece stays prepared.
    static void noteBaptizeSent();
    static bool isResultForPrepared();

    static bool isMayResolve(const ItemRecord& record);
    static bool isExistBaptize(const ItemRecord& record);
    static bool isMayTargetShift(const ItemPtr& source, const ItemPtr& target);
    static BaptizeLines getEquipShiftResultData(const ItemRecord& target);
    /// The source, then the target; absent ones are null.
    static std::pair<ItemPtr, ItemPtr> getShiftEquipData();
    static void setShiftBaseEquipData(ItemPtr record);
    static void setShiftTargetEquipData(ItemPtr record);
    static void clearShiftData();
    static void clearShiftBaseData();
    static void clearShiftTargetData();

    /// As the window closes: the views let go of what they hold, and the model forgets everything.
    static void clearData();

private:
    std::vector<Ref<BaptizeTabView>> views_;
    Ref<EquipSelectView> picker_;
    ItemPtr prepared_;
    ItemPtr sentFor_;
    AttrBlock deltas_;
    BaptizeLines baseLines_;
    ItemPtr shiftSource_, shiftTarget_;
};

} // namespace jade
