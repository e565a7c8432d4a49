/*
 * Draws one tier of a chain with its icon and coloured name, either covered or marked as obtained.
 */
#include "module/furnace/FurnaceItem.h"

#include "component/Widgets.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"

namespace jade {

void FurnaceItem::onInit(const FurnaceRow& data, const std::string& equipId) {
    slot_.in(find<Node>("gridBg")).onInit({.id = equipId, .cnt = 0});
    auto& name = find<Text>("txtName");
    if (const auto piece = BagManager::getItemDataById(equipId)) {
        name.setText(piece->name);
        name.setColor(BagManager::getItemColor(equipId).color);
    }
    name.SetActive(true);
    // The cover and the obtained mark exclude each other. The comparison is by tier, so a one-star
    // piece of a tier already uncovers it.
    const bool reached = FurnaceChain::reached(static_cast<Area>(data.bodyId), data.type);
    find<Node>("Block").SetActive(!reached);
    find<Node>("txtGet").SetActive(reached);
}

} // namespace jade
