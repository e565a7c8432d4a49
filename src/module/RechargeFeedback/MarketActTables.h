#pragma once

#include "module/activity/ServerActivityTables.h"
#include "utils/Table.h"

namespace jade {

/// The days of one run of an event, counted from the server's opening.
struct ServerDaySpan {
    int open = 0, limit = 0, close = 0;
    ROW_TUPLE(open, limit, close)
};

/// An event of the events window. Its key is the id that the server opens it by.
struct MarketActMgrRow {
    std::string name; ///< Its menu label.
    int order = 0;    ///< Its place in the menu.
    std::string rule_desc;
    std::string conditio; ///< What a tier asks for, with one number to fill in; empty for none.
    // The schedule is the server's: the client carries these and reads none of them.
    std::string icon, time_desc;
    int start_day = 0, stop_day = 0, limit_day = 0;
    std::vector<ServerDaySpan> serverDay;
    std::string timeTbl, open_time1, limit_time1, close_time1, open_time2, limit_time2, close_time2;
    ROW_FIELDS(name, order, rule_desc, conditio, icon, time_desc, start_day, stop_day, limit_day, serverDay,
               timeTbl, open_time1, limit_time1, close_time1, open_time2, limit_time2, close_time2)
};

/// A tier of a point page: the progress that it needs, and its reward.
struct PointTierRow {
    std::int64_t base_num = 0;
    std::string gift_bag;
    ROW_FIELDS(base_num, gift_bag)
};

/// A tier whose reward depends on the event: a set chosen by the server, or the day of the event.
struct PointTierSetRow {
    std::int64_t base_num = 0;
    std::vector<std::string> gift_bag;
    ROW_FIELDS(base_num, gift_bag)
};

/// The prize that a sector of a wheel shows.
struct TurnIconRow {
    std::string itemId;
    ROW_FIELDS(itemId)
};

/// A prize of a wheel as the server draws it; the client reads none of it.
struct TurnPrizeRow {
    std::string itemId;
    std::int64_t cnt = 0;
    int bind = 1;
    int pos = 0; ///< The sector that it lies on.
    int weight = 0;
    int show = 0;
    ROW_FIELDS(itemId, cnt, bind, pos, weight, show)
};

namespace excel::marketAct {
inline constexpr Table<std::string, MarketActMgrRow> Mgr{"marketAct/Mgr"};
inline constexpr Table<int, PointTierSetRow> TotalCharge{"marketAct/TotalCharge"};
inline constexpr Table<int, PointTierSetRow> TotalConsume{"marketAct/TotalConsume"};
inline constexpr Table<int, PointTierRow> TotalDigs{"marketAct/TotalDigs"};
inline constexpr Table<int, PointTierRow> TotalDigsTwo{"marketAct/TotalDigsTwo"};
inline constexpr Table<int, PointTierRow> TotalActive{"marketAct/TotalActive"};
inline constexpr Table<int, PointTierRow> OnlineGift{"marketAct/OnlineGift"};
inline constexpr Table<int, PointTierRow> ResHunZhu{"marketAct/ResHunZhu"};
inline constexpr Table<int, PointTierRow> ResYumao{"marketAct/ResYumao"};
inline constexpr Table<int, PointTierRow> ResBaoShi{"marketAct/ResBaoShi"};
inline constexpr Table<int, PointTierRow> ResTeJie{"marketAct/ResTeJie"};
inline constexpr Table<int, PointTierSetRow> ChargeRebateAndroid{"marketAct/ChargeRebateAndroid"};
inline constexpr Table<int, PointTierSetRow> ChargeRebateIOS{"marketAct/ChargeRebateIOS"};
inline constexpr Table<int, TopRankRow> ChargeRank{"marketAct/ChargeRank"};
inline constexpr Table<int, TopRankRow> ConsumeRank{"marketAct/ConsumeRank"};
inline constexpr Table<int, TopRankRow> DigsRank{"marketAct/DigsRank"};
inline constexpr Table<int, TurnIconRow> LuckyTurnicon{"marketAct/LuckyTurnicon"};
inline constexpr Table<int, TurnIconRow> MysteryTurnicon{"marketAct/MysteryTurnicon"};
inline constexpr Table<int, TurnPrizeRow> LuckyTurnTable{"marketAct/LuckyTurnTable"};
inline constexpr Table<int, TurnPrizeRow> MysteryTurnTable{"marketAct/MysteryTurnTable"};
} // namespace excel::marketAct

} // namespace jade
