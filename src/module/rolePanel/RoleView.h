#pragma once

#include "component/Window.h"
#include "module/rolePanel/WornSlots.h"
#include "store/Enums.h"
#include "store/PlayerRecord.h"

namespace jade {

struct SuitRow;
class RoleModelView;

/// The role tab: the hero's name and level, the attributes, the 22 worn pieces round the dressed figure,
/// and the two suit icons. Its suit tips also serve the view of another player.
class RoleView : public Window<RoleView> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/RoleView";

    /// Each argument may be null, and then leaves its part as it was.
    void updateView(const PlayerRecord* record, const ItemList* worn, const AttrBlock* attr);
    void updateWingMode(int wingId, Sex sex);
    void updateEquip(const ItemList& changed);
    void delEquip(const ItemList& removed);
    /// Nothing happens without a set.
    void updteProperty(const AttrBlock* attr);
    void recoveryItem() { slots_.recoveryItem(); }
    /// Puts the outfits away and shows the worn pieces again.
    void resetRoleView();
    /// A footprint effect under the figure, or none.
    void updateFootprintMode(std::optional<std::string_view> effect);
    void refreshEquipGrid(bool visible) { slots_.setVisible(visible); }

    /// The tip of the top suit, or of the god suit, for a worn list and a class; without them the hero's.
    static void ShowSuitEpic(const ItemList* worn = nullptr, std::optional<Job> job = {});
    static void ShowSuitShen(const ItemList* worn = nullptr, std::optional<Job> job = {});

    Ref<RoleModelView> roleModelView;

private:
    void onInit() override;

    /// The weapon and the clothes of the figure: a worn outfit, else the worn piece, else nothing.
    void applyLook(bool weapon, bool clothes);
    void refreshSuitIcons();
    void onFashion();
    void onTitle();

    WornSlots slots_;
    std::optional<PlayerRecord> playerData_;
    RowPtr<SuitRow> shenCf_, baiEquipCf_;
};

/// Shows the suit icons of a class and worn list: the top suit on `suitIcon1`, the god suit on `suitIcon2`.
void showSuitIcons(Node& root, const RowPtr<SuitRow>& epic, const RowPtr<SuitRow>& god);

} // namespace jade
