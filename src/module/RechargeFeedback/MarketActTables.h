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

/// The daily top-up gift: the top-up that earns a gift, how many may be taken, and the bag of each day.
struct ChargeGiftRow {
    std::int64_t base_num = 0;
    std::string channel; ///< The server's.
    int max_num = 0;
    std::vector<std::string> gift_bag;
    ROW_FIELDS(base_num, channel, max_num, gift_bag)
};

/// The investment plan of a platform: its price, its days and the bag of each day in claim order.
struct InvestRow {
    int RMB = 0; ///< The server's.
    int day = 0;
    std::vector<std::string> giftList;
    ROW_FIELDS(RMB, day, giftList)
};

/// The prizes of a day of the super boss, and where the server puts the player.
struct SuperBossRow {
    std::string itemId1, itemId2, itemId3;
    int mapId = 0, humanX = 0, humanZ = 0;
    ROW_FIELDS(itemId1, itemId2, itemId3, mapId, humanX, humanZ)
};

/// When the super boss appears; the client reads none of it.
struct SuperBossFlushRow {
    int day = 0;
    std::string monsterId;
    int cnt = 0, mapId = 0, monsterX = 0, monsterZ = 0, hour = 0, min = 0;
    ROW_FIELDS(day, monsterId, cnt, mapId, monsterX, monsterZ, hour, min)
};

/// A tier of the god of wealth: the top-up that opens it, its price, and the range of what a draw wins.
struct GodOfWealthRow {
    std::int64_t base_num = 0;
    std::int64_t cost = 0;
    std::int64_t sectionL = 0, sectionR = 0;
    ROW_FIELDS(base_num, cost, sectionL, sectionR)
};

/// A tier of a collection race.
struct CollectTierRow {
    std::string name;
    int places = 0; ///< The server's.
    std::string reward;
    std::int64_t targetNum = 0; ///< The server's.
    ROW_FIELDS(name, places, reward, targetNum)
};

/// A good that the mystery shop may offer.
struct MysteryShopRow {
    std::string itemId;
    std::int64_t cnt = 0;
    std::int64_t oldPrice = 0;
    std::string currency;
    std::int64_t price = 0;
    std::string newcurrency;
    int weight = 0; ///< The server's.
    ROW_FIELDS(itemId, cnt, oldPrice, currency, price, newcurrency, weight)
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
inline constexpr Table<int, ChargeGiftRow> ChargeGift{"marketAct/ChargeGift"};
inline constexpr Table<int, ChargeGiftRow> ChargeGiftAndroid{"marketAct/ChargeGiftAndroid"};
inline constexpr Table<std::string, InvestRow> Invest{"marketAct/Invest"};
inline constexpr Table<int, SuperBossRow> superBoss{"marketAct/superBoss"};
inline constexpr Table<int, SuperBossFlushRow> superBossFlush{"marketAct/superBossFlush"};
inline constexpr Table<int, GodOfWealthRow> GodOfWealth{"marketAct/GodOfWealth"};
inline constexpr Table<int, CollectTierRow> CollectCompetitionYm{"marketAct/CollectCompetitionYm"};
inline constexpr Table<int, CollectTierRow> CollectCompetitionBs{"marketAct/CollectCompetitionBs"};
inline constexpr Table<int, CollectTierRow> CollectCompetitionHz{"marketAct/CollectCompetitionHz"};
inline constexpr Table<int, CollectTierRow> CollectCompetitionTj{"marketAct/CollectCompetitionTj"};
inline constexpr Table<int, CollectTierRow> CollectCompetitionLl{"marketAct/CollectCompetitionLl"};
inline constexpr Table<int, MysteryShopRow> MysteryShop{"marketAct/MysteryShop"};
} // namespace excel::marketAct

/// The claim states of a collection race's tier, as the server reports them.
enum CollectTaken : int { NotClaimable = 0, Claimed = 1, Claimable = 2 };

/// The table of a collection race; null for another id.
inline const Table<int, CollectTierRow>* collectTableOf(std::string_view actId) {
    namespace tables = excel::marketAct;
    if (actId == "collectYM") return &tables::CollectCompetitionYm;
    if (actId == "collectBS") return &tables::CollectCompetitionBs;
    if (actId == "collectHZ") return &tables::CollectCompetitionHz;
    if (actId == "collectTJ") return &tables::CollectCompetitionTj;
    if (actId == "collectLL") return &tables::CollectCompetitionLl;
    return nullptr;
}

} // namespace jade
