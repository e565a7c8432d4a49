#include "module/guild/guildActivity/GuildFireDecPanel.h"

#include "component/Widgets.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "store/BagManager.h"

namespace jade {

void GuildFireDecPanel::onInit() {
    find<Button>("compound").setClick(&GuildMsg::C_GuildGoToCompound);
    find<Button>("Close").setClick(this, &GuildFireDecPanel::hide);
}

void GuildFireDecPanel::onShow() {
    wines_.clear();
    find<Text>("txtUseTotal")
        .setText(fmt::format("{}/{}", GuildActivityProxy::getGuildFireTotal(),
                             GuildActivityProxy::getPropMaxCap()));
    Node& list = find<Node>("propList/Viewport/Content");
    for (const std::string_view wine : GuildActivityProxy::wines)
        wines_.add(list).onInit(
            GridSlotData{.id = std::string(wine), .cnt = BagManager::getPropExistTotal(wine)});
}

void GuildFireDecPanel::onHide() {
    wines_.clear();
}

} // namespace jade
