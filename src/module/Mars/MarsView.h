#pragma once

#include "component/GridSlotData.h"
#include "component/PooledSlot.h"
#include "component/Window.h"
#include "module/Mars/MarsProxy.h"

#include <array>
#include <string>
#include <vector>

namespace jade {

class RoleModelView;

/// A war god's tab, which shows the picture of its label.
class marsItem : public Cell<marsItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Mars/marsItem";

    void onInit(const std::string& name);
};

inline constexpr PoolType<marsItem> TYPE_MARS_ITEM{"TYPE_MARS_ITEM"};

/// The war gods: one tab each, the chosen one's stats, pieces and figure, the charges left and the countdown
/// to the next. The server decides every summon and purchase, and only its query's reply changes the window.
/// Once shown, the window hears the replies until its close button is pressed, so that a countdown that ends
/// while it is put away still asks for the new charges.
class MarsView : public Window<MarsView> {
public:
    static constexpr auto uiPath = "UI/Prefab/Mars/MarsView";

    int selected() const { return MarsIndex_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void updateInfo();
    void tick();
    void stopCountdown();
    void selectMars(int k);
    void onSummon();
    void onClose();
    void releaseSlots();

    int MarsIndex_ = 0;
    std::array<int, MarsProxy::count> state_{};
    std::int64_t time_ = 0;
    bool isCalculation_ = false;
    std::array<std::array<GridSlotData, 5>, MarsProxy::count> equipInfos_;
    std::array<PooledSlot, 5> equipGrids_;
    std::vector<Ref<marsItem>> buttonItems_;
    std::vector<std::string> MarsIdList_;
    Ref<RoleModelView> model_;
};

} // namespace jade
