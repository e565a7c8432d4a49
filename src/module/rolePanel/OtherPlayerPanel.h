/*
 * Declares the panel that keeps one copy of another player's record and worn items, replaced as a
 * whole by each setData call and read by the click handlers afterwards.
 */
#pragma once

#include "component/Window.h"
#include "module/rolePanel/WornSlots.h"
#include "store/Enums.h"
#include "wire/Records.h"

namespace jade {

struct SuitRow;
class RoleModelView;

/// What another player wears, read only: the server's answer to the action menu's "查看装备".
class OtherPlayerPanel : public Window<OtherPlayerPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/OtherPlayerPanel";

    struct PlayerData {
        std::string name;
        int level = 0;
        Job job = JOB_WARRIOR;
        Sex sex = SEX_MAN;
        int wingId = 0;
    };

    void setData(std::string_view name, int sex, int job, int lv, const std::vector<EquipSlot>& list,
                 std::int64_t wingId);
    const ItemList& equipList() const { return worn_; }

private:
    void onInit() override;
    void onHide() override { slots_.recoveryItem(); }
    void onSlot(Grid& slot);

    WornSlots slots_;
    Ref<RoleModelView> model_;
    PlayerData playerData_;
    // Handed out by reference and by address, so its contents change under the holder at the next
    // setData.
    ItemList worn_;
    // Null where the worn pieces reach no such suit tier, or where the class is unknown.
    RowPtr<SuitRow> shenCf_, baiEquipCf_;
};

} // namespace jade
