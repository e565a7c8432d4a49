/*
 * Shows one boss as a cell of the list and reports a tap on it by event. viewItemData has to come
 * first, since the count, the selection colour and the tap all use the entry or the name that it
 * stores.
 */
#include "module/battleBoos/BoosItem.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"

namespace jade {

void BoosItem::onInit() {
    find<Button>("repulse").setClick(this, &BoosItem::onClick);
}

void BoosItem::viewItemData(const BossListEntry& entry) {
    entry_ = entry;
    find<Node>("repulse/total").SetActive(false);
    const std::string boss = entry.boss();
    node().setName(boss);
    bossName_ = BattleBoosProxy::getBoosName(boss);
    find<Text>("repulse/bossName").setText(literal(bossName_));
}

void BoosItem::viewResidueState() {
    Text& total = find<Text>("repulse/total");
    total.SetActive(true);
    const int cap = BattleBoosProxy::getFubenCap(entry_.fubenId);
    // Green while entries are left, red at none: 0 of 2 reads (0/2) in red.
    total.setText(fmt::format("<color=#{}>({})</color>", entry_.num != 0 ? "00FF00FF" : "FF0000FF",
                              fmt::format("{}/{}", entry_.num, cap)));
}

void BoosItem::setSelectState(bool selected) {
    find<Node>("repulse/select").SetActive(selected);
    find<Text>("repulse/bossName")
        .setText(fmt::format("<color=#{}>{}</color>", selected ? "cba961" : "846b43", literal(bossName_)));
}

void BoosItem::onClick() {
    // The cell sends itself along, so that the listener can mark it as selected.
    EventManager::Notify(events::updateBoosInfo, this, entry_);
}

} // namespace jade
