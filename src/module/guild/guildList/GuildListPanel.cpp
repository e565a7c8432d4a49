/*
 * Connects the tab to the guild list in GuildProxy. recovery empties the stored list and asks for
 * it again, and the updateGuildList event then has GuildPages build the rows.
 */
#include "module/guild/guildList/GuildListPanel.h"

#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"

namespace jade {

void GuildListPanel::onInit() {
    pages_ = std::make_unique<GuildPages<GuildListItem>>(node(), TYPE_GUILD_LIST_ITEM,
                                                         GuildPagesLayout{"guildList", 92, -9.73f, 6});
    EventManager::AddModuleListener(events::updateGuildList, {this, &GuildListPanel::updateGuildList});
    GuildProxy::addModelView(*this);
}

void GuildListPanel::recovery() {
    GuildProxy::clearAllGuildData();
    GuildMsg::C_AllGuildQuery();
}

void GuildListPanel::hide() {
    pages_->clear();
}

void GuildListPanel::clearData() {
    pages_->stop();
    // Names the same object and method as the AddModuleListener call in onInit, so the two must
    // change together.
    EventManager::RemoveModuleListener(events::updateGuildList, {this, &GuildListPanel::updateGuildList});
}

void GuildListPanel::updateGuildList() {
    pages_->fill();
}

} // namespace jade
