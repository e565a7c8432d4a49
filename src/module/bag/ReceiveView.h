#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/bag/ReceiveItem.h"
#include "wire/Forward.h"

namespace jade {

/// Recycling, shown beside the bag: it turns equipment and ore into experience. The server decides what falls
/// under a category, and what the two filters keep back.
class ReceiveView : public Window<ReceiveView> {
public:
    static constexpr auto uiPath = "UI/Prefab/bag/ReceivePanel";

    void requestRecList();
    /// Takes the server's answer to that request.
    void updateList(const server::equipRecList& reply);

private:
    struct Filter {
        std::string_view control;
        bool isOn = false;
    };

    void onInit() override;
    void onShow() override;
    void onClose();

    void updateItemList(const server::equipRecList& reply);
    void updateTotalExp(std::int64_t totalExp);
    void updateKuangdongState(int state) { kuangdongState_ = state != 0; }
    void forgetList();
    void flip(Filter& filter);
    void showLargeButtons();
    void onOre(int category);
    void onReceiveItem(int category);

    Filter levelFilter_{"level"}, strengthenFilter_{"strengthen"};
    /// The ore includes what the mine event exchanges for rewards.
    bool kuangdongState_ = false;
    CellList<ReceiveItem> rows_{TYPE_RECEIVE_ITEM};
};

} // namespace jade
