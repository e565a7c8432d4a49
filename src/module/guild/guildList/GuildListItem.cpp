/*
 * Fills the text fields of a guild row from its record; the row must hold the four text nodes
 * named here.
 */
#include "module/guild/guildList/GuildListItem.h"

#include "component/Widgets.h"

namespace jade {

void showGuildRecord(Node& row, const GuildListRecord& record) {
    row.find<Text>("txtGuildLv").setText(record.guildLv);
    row.find<Text>("txtGuildName").setText(literal(record.guildName));
    row.find<Text>("txtLeaderName").setText(literal(record.leaderName));
    row.find<Text>("txtPlayerTotal").setText(record.memberCnt);
}

} // namespace jade
