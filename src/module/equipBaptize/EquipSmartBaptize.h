#pragma once

#include "module/equipBaptize/BaptizeTabView.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"

#include <array>

namespace jade {

class EquipGrid;

/// A line of the automatic wash: its attribute and stored value, and for a pair its upper half's.
struct SmartBaptizeAttr {
    std::string name;
    std::int64_t value = 0;
    std::string maxName;
    std::int64_t maxValue = 0;
};

/// The automatic wash, over the refine tab. The player ticks one line; each run washes, and 2 s after each
/// answer washes again, until that line reaches its cap, the server refuses, or the player stops. The server
/// keeps a roll by itself when the ticked attribute rose.
class EquipSmartBaptize : public BuiltPanel<EquipSmartBaptize, Panel> {
public:
    static constexpr auto uiPath = "UI/Prefab/EquipBaptize/EquipSmartBaptize";

    void onInit() override;
    void startSmartBaptize(std::string_view itemId, int kind, const ItemPtr& record);
    /// An answer to a wash, while the popup has been started.
    void showBaptizeAttr(int state);
    bool isSmartBaptize() const { return isSmartBaptize_; }
    bool isSmartBaptizeing() const { return isSmartBaptizeing_; }
    /// Ends a run, if one is on: no further request goes out.
    void stopRun();
    /// Hides the popup, forgets its state and throws it away.
    void onCloseClick();

private:
    void resetState();
    void drawBaseLines();
    void drawResultLines(const BaptizeLines& lines);
    void updateItemTotals();
    void onSelectAttrItem(int index, bool isOn);
    void onExpendItem(int kind, bool isOn);
    void onAutoBuy(bool isOn);
    void onSmartBaptizeClick();
    void countDown();
    void setRunning(bool running);
    void setLineToggles(int onlyOn);
    bool isAtCap(const SmartBaptizeAttr& line) const;

    std::string baptizeId_;
    int expendItem_ = 1;
    bool isAutoBuy_ = true;
    std::array<std::optional<SmartBaptizeAttr>, 6> attrName_;
    std::vector<std::string> selectAttrName_;
    int curSelectAttrIndex_ = -1;
    bool isSmartBaptize_ = false;
    bool isSmartBaptizeing_ = false;
    Ref<EquipGrid> grid_;
};

} // namespace jade
