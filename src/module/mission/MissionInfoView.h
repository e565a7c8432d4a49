#pragma once

#include "component/UIBase.h"
#include "module/mission/BossTables.h"
#include "module/mission/SixSamsaraFloorInfo.h"

#include <optional>

namespace jade {

/// The side panel of the six-path floors, in the tracker's event tab: the time left of the stay, the item
/// that the next floor asks for with the count carried, the boss's state, and the ways to the boss, to the
/// floor's guide and out. From floor to floor it keeps its countdown running.
class MissionInfoView : public Cell<MissionInfoView> {
public:
    static constexpr auto uiPath = "UI/Prefab/SixSamsara/MiniView";

    /// Null for a floor that the table does not know.
    void setData(SixSamsaraFloorInfo record, RowPtr<BossRow> floor);
    /// Forgets the floor and stops counting. The texts stay until the next floor.
    void clearData();

private:
    void Awake() override;
    void tick();
    void drawTime();
    void drawItem();
    void goToBoss() const;

    std::optional<SixSamsaraFloorInfo> record_;
    RowPtr<BossRow> floor_;
    bool isCounting_ = false, isWatchingBag_ = false;
};

} // namespace jade
