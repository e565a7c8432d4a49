#pragma once

#include "utils/Table.h"

namespace jade {

struct ActTimeMgrRow {
    std::string keyEnum, name, explain;
    int level = 0;
    int open_day = 0, close_day = 0; ///< The first and the last day on which it runs, both included.
    int limit_day = 0;
    std::string rule_desc, rankDesc;
    ROW_FIELDS(keyEnum, name, explain, level, open_day, close_day, limit_day, rule_desc, rankDesc)
};

/// A tier of the cumulative top-up.
struct ServerChargeRow {
    std::int64_t base_num = 0; ///< The gold topped up during the activity that it needs.
    std::string gift_bag;
    ROW_FIELDS(base_num, gift_bag)
};

/// A place of the top-up or the spending ranking.
struct TopRankRow {
    std::int64_t base_num = 0;
    std::string gift_bag;
    std::string icon; ///< Below "UI/Icon/kaifuhuodong/".
    ROW_FIELDS(base_num, gift_bag, icon)
};

struct GuildCondition {
    int type = 0; ///< 1 founding, 2 vice leaders, 3 elders, 4 members, 5 guild level.
    int cnt = 0;
    ROW_FIELDS(type, cnt)
};

struct CreateGuildRow {
    std::string name, reward;
    int rewardNum = 0;
    std::vector<GuildCondition> conditions;
    ROW_FIELDS(name, reward, rewardNum, conditions)
};

/// A tier of the gem or the soul-bead race: `level` names the piece whose step it needs.
struct FurnaceRaceRow {
    std::string level, icon, reward;
    ROW_FIELDS(level, icon, reward)
};

struct GiftBagRow {
    std::string id, name;
    std::int64_t price = 0;
    std::string desc, reward_id;
    ROW_FIELDS(id, name, price, desc, reward_id)
};

/// A tier of the level race; a condition of 0 asks for nothing.
struct LevelRaceRow {
    int level = 0, zhuan = 0;
    int num = 0; ///< The server's count of rewards is shown instead.
    std::string reward;
    ROW_FIELDS(level, zhuan, num, reward)
};

struct RaceRankRow {
    std::vector<std::string> rewardTbl; ///< For places 1, 2 and 3.
    int baseNum = 0;
    std::string name;
    ROW_FIELDS(rewardTbl, baseNum, name)
};

struct ShobakRow {
    std::string reward;
    ROW_FIELDS(reward)
};

struct WingRaceRow {
    int level = 0; ///< The wing tier that it needs.
    std::string icon, reward;
    ROW_FIELDS(level, icon, reward)
};

struct BossGroupRow {
    std::string name;
    std::vector<std::string> boss; ///< The monsters, in the order shown.
    std::string reward;
    int mapId = 0; ///< 0 when the group leads to the boss hub instead.
    std::string npcId;
    int whether = 0;
    ROW_FIELDS(name, boss, reward, mapId, npcId, whether)
};

/// A payout of the growth fund.
struct CjlcRow {
    int lv = 0, zhuan = 0;
    std::string itemId1, itemId2, itemId3;
    std::int64_t itemCnt1 = 0, itemCnt2 = 0, itemCnt3 = 0;
    ROW_FIELDS(lv, zhuan, itemId1, itemId2, itemId3, itemCnt1, itemCnt2, itemCnt3)
};

/// The list of activities that came before the present one. Nothing reads it.
struct OldActivityRow {
    int day = 0, level = 0;
    std::string name;
    ROW_FIELDS(day, level, name)
};

/// The tables that a server's activities are drawn from: those of a new server, or of a merged one.
struct ServerActivitySet {
    Table<int, ActTimeMgrRow> ActTimeMgr;
    Table<int, ServerChargeRow> Charge;
    Table<int, TopRankRow> ChargeTop, ConsumeTop;
    Table<int, CreateGuildRow> CreateGuild;
    Table<int, FurnaceRaceRow> Diamond;
    Table<int, GiftBagRow> GiftBag;
    Table<int, LevelRaceRow> Level;
    Table<std::string, RaceRankRow> Rank;
    Table<int, ShobakRow> Shobak;
    Table<int, FurnaceRaceRow> SoulBall;
    Table<int, WingRaceRow> Wing;
};

namespace excel::openServer {
inline constexpr Table<int, ActTimeMgrRow> ActTimeMgr{"openServer/ActTimeMgr"};
inline constexpr Table<int, ServerChargeRow> Charge{"openServer/Charge"};
inline constexpr Table<int, TopRankRow> ChargeTop{"openServer/ChargeTop"};
inline constexpr Table<int, TopRankRow> ConsumeTop{"openServer/ConsumeTop"};
inline constexpr Table<int, CreateGuildRow> CreateGuild{"openServer/CreateGuild"};
inline constexpr Table<int, FurnaceRaceRow> Diamond{"openServer/Diamond"};
inline constexpr Table<int, GiftBagRow> GiftBag{"openServer/GiftBag"};
inline constexpr Table<int, LevelRaceRow> Level{"openServer/Level"};
inline constexpr Table<std::string, RaceRankRow> Rank{"openServer/Rank"};
inline constexpr Table<int, ShobakRow> Shobak{"openServer/Shobak"};
inline constexpr Table<int, FurnaceRaceRow> SoulBall{"openServer/SoulBall"};
inline constexpr Table<int, WingRaceRow> Wing{"openServer/Wing"};
/// These two serve a merged server too.
inline constexpr Table<int, BossGroupRow> Boss{"openServer/Boss"};
inline constexpr Table<int, CjlcRow> cjlc{"openServer/cjlc"};
} // namespace excel::openServer

namespace excel::mergeServer {
inline constexpr Table<int, ActTimeMgrRow> ActTimeMgr{"mergeServer/ActTimeMgr"};
inline constexpr Table<int, ServerChargeRow> Charge{"mergeServer/Charge"};
inline constexpr Table<int, TopRankRow> ChargeTop{"mergeServer/ChargeTop"};
inline constexpr Table<int, TopRankRow> ConsumeTop{"mergeServer/ConsumeTop"};
inline constexpr Table<int, CreateGuildRow> CreateGuild{"mergeServer/CreateGuild"};
inline constexpr Table<int, FurnaceRaceRow> Diamond{"mergeServer/Diamond"};
inline constexpr Table<int, GiftBagRow> GiftBag{"mergeServer/GiftBag"};
inline constexpr Table<int, LevelRaceRow> Level{"mergeServer/Level"};
inline constexpr Table<std::string, RaceRankRow> Rank{"mergeServer/Rank"};
inline constexpr Table<int, ShobakRow> Shobak{"mergeServer/Shobak"};
inline constexpr Table<int, FurnaceRaceRow> SoulBall{"mergeServer/SoulBall"};
inline constexpr Table<int, WingRaceRow> Wing{"mergeServer/Wing"};
} // namespace excel::mergeServer

namespace excel {
inline constexpr Table<int, OldActivityRow> Activity{"Activity"};
} // namespace excel

inline constexpr ServerActivitySet openServerSet{
    excel::openServer::ActTimeMgr, excel::openServer::Charge,      excel::openServer::ChargeTop,
    excel::openServer::ConsumeTop, excel::openServer::CreateGuild, excel::openServer::Diamond,
    excel::openServer::GiftBag,    excel::openServer::Level,       excel::openServer::Rank,
    excel::openServer::Shobak,     excel::openServer::SoulBall,    excel::openServer::Wing};
inline constexpr ServerActivitySet mergeServerSet{
    excel::mergeServer::ActTimeMgr, excel::mergeServer::Charge,      excel::mergeServer::ChargeTop,
    excel::mergeServer::ConsumeTop, excel::mergeServer::CreateGuild, excel::mergeServer::Diamond,
    excel::mergeServer::GiftBag,    excel::mergeServer::Level,       excel::mergeServer::Rank,
    excel::mergeServer::Shobak,     excel::mergeServer::SoulBall,    excel::mergeServer::Wing};

} // namespace jade
