/*
 * Draws a guild's record with its apply button and remembers whether an application was made. A
 * click sends the guild's name as an event, and the window calls setApplied once the application
 * is taken.
 */
#include "module/guild/guildApply/GuildApplyItem.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/guildList/GuildListItem.h"

namespace jade {

void GuildApplyItem::onInit(const GuildListRecord& record) {
    viewData_ = record;
    showGuildRecord(node(), record);
    find<Button>("ApplyGuide").setClick(this, &GuildApplyItem::onApply);
    // The flag and the label are set for both cases, so a row used again keeps nothing from its
    // former guild.
    isApply_ = record.hasApply != 0;
    find<Text>("ApplyGuide/txtState").setText(isApply_ ? "已申请" : "申请");
}

void GuildApplyItem::setApplied() {
    isApply_ = true;
    find<Text>("ApplyGuide/txtState").setText("已申请");
}

/// The button changes only when the server has taken the application.
void GuildApplyItem::onApply() const {
    if (!isApply_) EventManager::Notify(events::C_ApplyEnterGuild, viewData_.guildName);
}

} // namespace jade
