#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"
#include "module/mission/BossTables.h"
#include "module/mission/SixSamsaraFloorInfo.h"

#include <optional>

namespace jade {

class MissionInfoView;

/// The six-path floors: the dialog of their NPCs, which in town hands over to the way in and on a floor
/// shows what the floor gives and what the next one asks, and the side panel that follows the hero from
/// floor to floor.
class SixSamsaraMission : public Window<SixSamsaraMission> {
public:
    static constexpr auto uiPath = "UI/Prefab/SixSamsara/SixSamsaraPanel";

    void setSixSamsaraData(const SixSamsaraFloorInfo& record);
    /// On a six-path floor: shows the side panel, building it the first time.
    void enterSixSamsara();
    /// Off the six-path floors: the side panel forgets its floor.
    static void clearSixSamsara();

    /// The NPC that the dialog is for.
    std::string npcId;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void showFloor(const std::string& key, const BossRow& floor);

    RowPtr<BossRow> npcFloor_;
    std::optional<SixSamsaraFloorInfo> record_;
    RowPtr<BossRow> recordFloor_;
    Ref<MissionInfoView> view_;
    CellList<Grid> rewards_{TYPE_GRID};
};

} // namespace jade
