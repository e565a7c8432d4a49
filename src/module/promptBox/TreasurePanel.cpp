/*
 * Remembers the id and stack key of one map, shows its icon and name, and asks the server to lead
 * the way when the button is pressed. The place of the treasure stays hidden until updatgeView
 * supplies it. The remembered map outlives the prompt, so useItem can still spend it after hiding.
 */
#include "module/promptBox/TreasurePanel.h"

#include "common/SceneTables.h"
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "store/BagManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {

void TreasurePanel::open(const std::string& itemId, const std::string& grid) {
    instance().setData(itemId, grid);
    instance().show();
}

void TreasurePanel::checkHas() {
    TreasurePanel* self = ifShown();
    if (!self) return;
    // When the remembered stack is used up, another stack of the same item takes its place.
    if (const ItemPtr stack = BagManager::getItemById(self->itemId_))
        self->grid_ = stack->grid;
    else
        self->hide();
}

void TreasurePanel::useItem() {
    if (const TreasurePanel* self = ifBuilt()) BagManager::itemUse(self->grid_, self->itemId_, 1);
}

void TreasurePanel::onInit() {
    // Closing all windows spares this one.
    EventManager::AddListener(events::gameClearData, {this, &TreasurePanel::hide});
    // The id is read at the press, so this one handler serves each map opened later.
    find<Button>("TreasurePanelBg/treasure").setClick(this, [this] { Msg::itemTreasureGo(itemId_); });
    find<Button>("TreasurePanelBg/Close").setClick(this, &TreasurePanel::hide);
}

void TreasurePanel::onShow() {
    // Clears away the place that belonged to an earlier map.
    hideTarget();
}

void TreasurePanel::setData(const std::string& itemId, const std::string& grid) {
    const auto row = excel::Item.at(itemId);
    itemId_ = itemId;
    grid_ = grid;
    find<Image>("TreasurePanelBg/icon").setUrl(row->iconPath());
    find<Text>("TreasurePanelBg/name").setText(colored(row->name, BagManager::colorValue(row->quality)));
}

void TreasurePanel::updatgeView(std::int64_t mapId, std::int64_t x, std::int64_t z) {
    const auto scene = excel::Scene.findOrLog(mapId);
    // An unknown map leaves the target line as it was.
    if (!scene) return;
    Text& target = find<Text>("TreasurePanelBg/target");
    target.setText(fmt::format("({} {},{} )", scene->name, x, z));
    target.SetActive(true);
}

void TreasurePanel::hideTarget() {
    find<Node>("TreasurePanelBg/target").SetActive(false);
}

} // namespace jade
