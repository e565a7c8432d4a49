/*
 * Draws a guild member as a row of coloured texts and a head image. A member with a logout time
 * gets the texts in absentColor, the others take the colour of their office, and logoutText
 * colours the state by itself. A tap sends the member's id on with the showPlayerMenu event.
 */
#include "module/guild/guildMember/GuildMemberItem.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/friend/PlayerLook.h"
#include "module/guild/GuildEvents.h"

namespace jade {
namespace {

constexpr auto absentColor = "7A787BFF";

std::string coloured(std::string_view color, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

} // namespace

// The limits are exclusive and the division drops the remainder: 59 stays in minutes, 60 becomes 1
// hour and 150 gives 2 hours. A month counts as four weeks, so 28 days or more read as one month
// ago.
std::string logoutText(std::int64_t minutes) {
    constexpr std::int64_t hour = 60, day = 24 * hour, week = 7 * day, month = 4 * week;
    if (minutes <= 0) return "<color=#00FF00FF>在线</color>";
    if (minutes < hour) return coloured(absentColor, fmt::format("{}分钟前", minutes));
    if (minutes < day) return coloured(absentColor, fmt::format("{}小时前", minutes / hour));
    if (minutes < week) return coloured(absentColor, fmt::format("{}天前", minutes / day));
    if (minutes < month) return coloured(absentColor, "1周前");
    return coloured(absentColor, "1个月前");
}

void GuildMemberItem::onInit(const GuildMemberRecord& record) {
    id_ = record.id;
    const std::string color =
        record.logoutMinute != 0 ? absentColor : GuildProxy::getOfficeColor(record.guildOffice);
    find<Text>("txtName").setText(coloured(color, literal(record.name)));
    find<Text>("txtOffice").setText(coloured(color, GuildProxy::getOfficeName(record.guildOffice)));
    find<Text>("txtLv").setText(coloured(color, std::to_string(record.lv)));
    find<Text>("txtJob").setText(coloured(color, PlayerLook::jobName(record.job)));
    find<Text>("txtDonate").setText(coloured(color, std::to_string(record.guildDonate)));
    find<Text>("txtState").setText(logoutText(record.logoutMinute));
    PlayerLook::showHead(find<Image>("headIcon"), record.job, record.sex);
    find<Button>("bg").setClick(this, &GuildMemberItem::onClick);
}

void GuildMemberItem::onClick() const {
    EventManager::Notify(events::showPlayerMenu, id_);
}

} // namespace jade
