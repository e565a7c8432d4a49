/*
 * Follows a link to an NPC or a feature window, and keeps the strengthen table grouped by tab
 * until `cleanUp` empties the cache.
 */
#include "store/StrengthenManager.h"

#include "module/misc/Tip.h"
#include "module/strengthen/PanelFunction.h"
#include "module/strengthen/StrengthenTables.h"
#include "module/systemOpen/SystemOperMediator.h"
#include "wire/Msg.h"

namespace jade {

void StrengthenManager::gotoFun(OpenType openType, const OpenData& openData) {
    if (openType == TYPE_DELIVERY) return Msg::sceneFlyToNpc(openData.mapId, openData.npcRefId);
    if (openType != TYPE_OPEN) return;
    if (SystemOperMediator::isOpenSystem(openData.openKey))
        PanelFunction::open(openData.openKey, openData.tab.value_or(0));
    else
        Tip::show("此功能未开放");
}

const std::map<int, StrengthenGroup>& StrengthenManager::getStrengthenList() {
    std::map<int, StrengthenGroup>& groups = instance().groups_;
    if (!groups.empty()) return groups;
    // The first row of a tab creates its group and gives it its name; later rows of that tab just
    // join the list under their own id.
    for (const auto& [id, row] : excel::strengthen)
        groups.try_emplace(row->tab, StrengthenGroup{row->tab, row->desc, {}}).first->second.list[id] = row;
    return groups;
}

void StrengthenManager::cleanUp() {
    // This empties the very map that `getStrengthenList` returned by reference, so callers must
    // not keep its entries.
    instance().groups_.clear();
}

} // namespace jade
