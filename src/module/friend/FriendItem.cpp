/*
 * Draws one row of the friends window from a record and opens the player menu when the row is
 * clicked. Rows are filled again with other records as pages turn, so onInit sets each state both
 * ways.
 */
#include "module/friend/FriendItem.h"

#include "component/Widgets.h"
#include "module/friend/FriendPanel.h"
#include "module/friend/PlayerLook.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr Color onlineColor = Color::rgb(0xfff3cd);
constexpr Color offlineColor = Color::rgb(0xa6a6a6);
constexpr Color onlineStateColor = Color::rgb(0x00ff00);

std::string timeAway(std::int64_t seconds) {
    constexpr std::int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
    // Minutes round up, hours and days down: 61 seconds give 2 minutes, 7199 seconds give 1 hour.
    // From 7 days up to 30 the text is one week, and beyond that one month.
    if (seconds < hour) return fmt::format("{}分钟前", (seconds + minute - 1) / minute);
    if (seconds < day) return fmt::format("{}小时前", seconds / hour);
    if (seconds < 7 * day) return fmt::format("{}天前", seconds / day);
    return seconds < 30 * day ? "1周前" : "1个月前";
}

std::string stateOf(const FriendRecord& record) {
    if (record.isOnline != 0) return "在线";
    // Without a positive time away, the plain offline word stands alone.
    return record.offlineSec > 0 ? colored(timeAway(record.offlineSec), "7A787BFF") : "离线";
}

} // namespace

void FriendItem::onInit(const FriendRecord& record) {
    const bool isOnline = record.isOnline != 0;
    // This colours the state text as well, so the green for online players has to be set after it.
    for (Text* text : node().getComponentsInChildren<Text>(true))
        text->setColor(isOnline ? onlineColor : offlineColor);
    Text& state = find<Text>("txtState");
    state.setText(stateOf(record));
    if (isOnline) state.setColor(onlineStateColor);

    PlayerLook::showHead(find<Image>("playerIcon"), record.job, record.sex);
    find<Text>("txtRoleName").setText(literal(record.name));
    find<Text>("txtLevel").setText(fmt::format("LV.{}", record.lv));
    find<Text>("txtJobName").setText(PlayerLook::jobName(record.job));
    find<Text>("txtGuildName").setText(record.guildName.empty() ? "暂无行会" : literal(record.guildName));
    Text& kills = find<Text>("txtKillNum");
    // Records without a count hide the text rather than show 0.
    kills.SetActive(record.times.has_value());
    kills.setText(record.times.value_or(0));

    // The uid and name are copied, so the click does not depend on the record still existing.
    node().get<Button>().setClick([player = MenuUserData{.uid = record.uid, .name = record.name}] {
        FriendPanel::instance().showFriendInfo(player);
    });
}

} // namespace jade
