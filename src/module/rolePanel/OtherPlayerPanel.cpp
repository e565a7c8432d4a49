/*
 * Shows another character's figure, worn pieces and suit icons from one setData call. That call
 * keeps a copy of the player's data and builds the item list first, because the slots, the model,
 * the suit lookup and the later clicks all read those members. Clicks on a slot or a suit icon
 * open details for the stored class, not for the hero's.
 */
#include "module/rolePanel/OtherPlayerPanel.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/rolePanel/RoleModelView.h"
#include "module/rolePanel/RoleView.h"
#include "store/PlayerManager.h"
#include "store/SuitTables.h"

namespace jade {

void OtherPlayerPanel::onInit() {
    slots_.bind(node());
    model_ = RoleModelView::create();
    find<Node>("roleModelContainer").addChild(*model_);
    model_->node().setPos(0, 0);
    find<Button>("Close").setClick(this, &OtherPlayerPanel::hide);
    find<Button>("suitIcon1").setClick([this] {
        // A null tier makes the click do nothing. The list is passed by address, which stays valid
        // as it is a member of the panel.
        if (baiEquipCf_) RoleView::ShowSuitEpic(&worn_, playerData_.job);
    });
    find<Button>("suitIcon2").setClick([this] {
        if (shenCf_) RoleView::ShowSuitShen(&worn_, playerData_.job);
    });
}

void OtherPlayerPanel::setData(std::string_view name, int sex, int job, int lv,
                               const std::vector<EquipSlot>& list, std::int64_t wingId) {
    playerData_ = {.name = std::string(name),
                   .level = lv,
                   .job = static_cast<Job>(job),
                   .sex = static_cast<Sex>(sex),
                   .wingId = static_cast<int>(wingId)};
    worn_ = makeItems(list);
    // The name is drawn as it was typed: the template takes no markup from it.
    find<Text>("txtUserName").setText(name);
    find<Text>("txtGrade").setText(fmt::format("{}级", lv));
    slots_.fill(worn_, {this, &OtherPlayerPanel::onSlot});
    model_->onInit(&worn_, playerData_.sex, playerData_.job);
    // This must follow the model's onInit, which ends by taking the wing off.
    model_->updateWingMode(playerData_.wingId, playerData_.sex);

    // The class arrives as a plain number, so its range is checked before the suit tables are
    // asked.
    if (job >= JOB_WARRIOR && job <= JOB_TAOIST) {
        const SuitTiers tiers = PlayerManager::Suit(playerData_.job, &worn_);
        shenCf_ = tiers.god;
        baiEquipCf_ = tiers.epic;
    } else {
        Log::error("another player's class {} is none of the three; no suit is shown", job);
        // Both tiers are cleared, or the icons would still show the suits of the player seen
        // before.
        shenCf_ = baiEquipCf_ = nullptr;
    }
    showSuitIcons(node(), baiEquipCf_, shenCf_);
}

void OtherPlayerPanel::onSlot(Grid& slot) {
    // An empty slot has no data to open a tip for.
    if (!slot.data()) return;
    ItemPanel::open({.itemData = makeItem(*slot.data()),
                     .tipType = TipType::otherPlayerBody,
                     .equipList = worn_,
                     .job = playerData_.job});
}

} // namespace jade
