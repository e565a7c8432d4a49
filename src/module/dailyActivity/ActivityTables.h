#pragma once

#include "store/StrengthenManager.h"
#include "utils/Table.h"

namespace jade {

/// A time of day.
struct ClockTime {
    int hour = 0, min = 0;
    ROW_FIELDS(hour, min)

    auto operator<=>(const ClockTime&) const = default;
};

/// The calendar's tabs, by the activities that they list.
enum class ActivityTab { Daily = 1, Limited = 2, Senior = 3, Online = 4 };

/// A daily or timed activity. The server keeps its schedule: the times here only order and describe it.
struct ActivityMgrRow {
    ActivityTab atype = ActivityTab::Daily;
    std::string name;
    int level = 0; ///< The least level.
    int zhuan = 0; ///< The least number of rebirths.
    int times = 0; ///< How often a day it counts.
    int score = 0; ///< The activity points of each time.
    int order = 0;
    int sale = 0;           ///< 1 marks it as on sale.
    std::string icon;       ///< Under "UI/Icon/acvivityIcon/".
    std::string backGround; ///< Under "UI/activity/", for the senior and online tabs.
    std::string desc, desc1, desc2;
    std::string rule_desc, time_desc;
    std::string showGift; ///< Item ids, separated by commas.
    std::string npcId;    ///< Who leads into it, and on which map.
    int npcMap = 0;
    int npcpage = 0;
    int mapId = 0;
    std::vector<int> mapList;
    std::optional<ClockTime> open_time, limit_time, close_time, cast_time;
    std::vector<int> open_week;
    int server_day = 0;
    std::optional<OpenData> openData; ///< For those that open a window rather than lead to an NPC.
    ROW_FIELDS(atype, name, level, zhuan, times, score, order, sale, icon, backGround, desc, desc1, desc2,
               rule_desc, time_desc, showGift, npcId, npcMap, npcpage, mapId, mapList, open_time, limit_time,
               close_time, cast_time, open_week, server_day, openData)
};

/// A chest of the day's activity points.
struct ActiveRewardRow {
    int active = 0; ///< The points that open it.
    std::string itemId;
    std::int64_t cnt = 0;
    ROW_FIELDS(active, itemId, cnt)
};

/// What the calendar's detail says of an activity.
struct ActivityTipRow {
    std::string name, npc, time, desc;
    std::vector<std::string> gift;
    ROW_FIELDS(name, npc, time, desc, gift)
};

namespace excel {
inline constexpr Table<std::string, ActivityMgrRow> ActivityMgr{"ActivityMgr"};
inline constexpr Table<int, ActiveRewardRow> ActiveReward{"ActiveReward"};
inline constexpr Table<std::string, ActivityTipRow> ActivityTip{"ActivityTip"};
} // namespace excel

} // namespace jade
