/*
 * Lists the guilds that can be applied to and opens the dialog for founding one. Building the
 * window asks for the guild list; the update event then fills the pages, and addRow notes the rows
 * by guild name. That map lets a later answer to an application find the row it belongs to.
 */
#include "module/guild/guildApply/GuildApplyPanel.h"

#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/guildApply/GuildApplyCreatePanel.h"
#include "module/misc/Tip.h"

namespace jade {

void GuildApplyPanel::onInit() {
    // The pages must exist before the listeners are added, because updateGuildList uses them
    // without a check.
    pages_ = std::make_unique<GuildPages<GuildApplyItem>>(
        node(), TYPE_GUILD_APPLY_ITEM, GuildPagesLayout{"applyList", 111, -7.3f, 5},
        Callback<GuildApplyItem&>{this, &GuildApplyPanel::addRow});
    find<Button>("Close").setClick([] { EventManager::Notify(events::closeApplyPanel); });
    find<Button>("CreateGuild").setClick(this, &GuildApplyPanel::onCreate);
    EventManager::AddModuleListener(events::updateGuildList, {this, &GuildApplyPanel::updateGuildList});
    EventManager::AddModuleListener(events::updateGuildApplyState,
                                    {this, &GuildApplyPanel::updateGuildApplyState});
    GuildProxy::setShowApplyPanel(true);
    // Old data is dropped before the request, so an update that comes before the reply finds
    // nothing to draw.
    GuildProxy::clearAllGuildData();
    GuildMsg::C_AllGuildQuery();
}

void GuildApplyPanel::clearData() {
    // The making of rows stops first, since a row made after the map was emptied would be entered
    // in it again.
    pages_->clear();
    items_.clear();
    EventManager::RemoveModuleListener(events::updateGuildList, {this, &GuildApplyPanel::updateGuildList});
    EventManager::RemoveModuleListener(events::updateGuildApplyState,
                                       {this, &GuildApplyPanel::updateGuildApplyState});
}

void GuildApplyPanel::updateGuildList() {
    if (!GuildProxy::isExistAllGuildData()) return;
    // The map is emptied before the fill, because the fill enters the new rows through addRow.
    items_.clear();
    pages_->fill();
}

void GuildApplyPanel::addRow(GuildApplyItem& row) {
    items_.insert_or_assign(row.viewData().guildName, Ref<GuildApplyItem>(row));
}

void GuildApplyPanel::updateGuildApplyState(const std::string& guildName) {
    const auto found = items_.find(guildName);
    // The guild may have no row in the map, and then there is nothing to mark.
    if (found != items_.end() && found->second) found->second->setApplied();
}

void GuildApplyPanel::onCreate() {
    if (!GuildProxy::isCreateGuildMoneyAmple())
        return Tip::show(fmt::format("元宝不足{}!", GuildProxy::getGuildCreateGold()));
    // The dialog is built at the first click that passes the money check and kept; later clicks
    // just show it again.
    if (!createPanel_) {
        createPanel_ = GuildApplyCreatePanel::create();
        addChild(*createPanel_);
        createPanel_->onInit();
    }
    createPanel_->SetActive(true);
}

} // namespace jade
