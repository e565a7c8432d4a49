/*
 * Fills the window of bonfire wines from GuildActivityProxy's wine list and the counts in the bag.
 * Showing the window reads all the figures anew, and hiding it drops the slots.
 */
#include "module/guild/guildActivity/GuildFireDecPanel.h"

#include "component/Widgets.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "store/BagManager.h"
#include "utils/Text.h"

namespace jade {

void nameWines(const Node& names, bool held) {
    for (std::size_t index = 0; index < GuildActivityProxy::wines.size(); ++index) {
        const std::string_view wine = GuildActivityProxy::wines[index];
        const auto row = BagManager::getItemDataById(wine);
        // An id with no item data gets an empty name, yet with `held` the count line still follows
        // it.
        std::string line = row ? colored(row->name, BagManager::getItemColor(wine).hex) : "";
        if (held) line += fmt::format("\n拥有：{}", BagManager::getPropExistTotal(wine));
        // The text widgets are numbered from 1, so index 0 writes to "wineName1".
        names.find<Text>(fmt::format("wineName{}", index + 1)).setText(line);
    }
}

void GuildFireDecPanel::onInit() {
    find<Button>("compound").setClick(&GuildMsg::C_GuildGoToCompound);
    find<Button>("Close").setClick(this, &GuildFireDecPanel::hide);
}

void GuildFireDecPanel::onShow() {
    // Slots are added to the list below, so those of an earlier showing must go first or the wines
    // would appear twice.
    wines_.clear();
    find<Text>("txtUseTotal")
        .setText(fmt::format("{}/{}", GuildActivityProxy::getGuildFireTotal(),
                             GuildActivityProxy::getPropMaxCap()));
    Node& list = find<Node>("propList/Viewport/Content");
    for (const std::string_view wine : GuildActivityProxy::wines)
        wines_.add(list).onInit(
            GridSlotData{.id = std::string(wine), .cnt = BagManager::getPropExistTotal(wine)});
    nameWines(find<Node>("wineNames"), true);
}

void GuildFireDecPanel::onHide() {
    wines_.clear();
}

} // namespace jade
