#pragma once

#include "component/PooledSlot.h"
#include "component/Window.h"
#include "module/SpecialRing/SpecialRingTables.h"

namespace jade {

class LoopLayoutGroup;

/// One ring of the chain list: the ring that a chain row leads to, whether it is got, and what getting it
/// costs when it is not.
class SpecialRingItem : public Cell<SpecialRingItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/SpecialRing/SpecialRingItem";

    /// `cfg` is the row of the step into the ring; `viewId` is its key.
    void updateInfo(const RowPtr<RingChainRow>& cfg, int state, const std::string& viewId);
    /// Gives the item slot back.
    void clearData() { slot_.release(); }

private:
    PooledSlot slot_;
};

/// The chain list of the ring window: the ring worn, the six after it, then those below it, in a recycled
/// list.
class SpecialRingList : public Window<SpecialRingList> {
public:
    static constexpr auto uiPath = "UI/Prefab/SpecialRing/SpecialRingList";

    enum State { NOT_GOT = 0, GOT = 1 };
    struct Entry {
        RowPtr<RingChainRow> cfg;
        std::string viewId;
        int state = NOT_GOT;
    };

    /// Rebuilds the entries from the model and lists them from the top.
    void updateInfo();
    /// Stops hearing the model, and gives the cells' item slots back.
    void clearData();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void addRange(int type, int from, int to, int state);
    void fillRow(SpecialRingItem& item, int row);
    void recoveryCells();

    Ref<LoopLayoutGroup> list_;
    std::vector<Entry> entries_;
    bool isListening_ = false;
};

} // namespace jade
