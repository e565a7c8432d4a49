#pragma once

#include "utils/Table.h"

namespace jade {

struct DefineRow {
    Literal val;
    ROW_FIELDS(val)
};

namespace excel {
inline constexpr Table<std::string, DefineRow> Define{"Define"};
}

/// A row of the table Define, read with its type: `Define::bagCap()`. Each call gives the current value,
/// which the server may have overridden.
template <class T>
class Constant {
public:
    constexpr explicit Constant(std::string_view key) : key_(key) {}

    T operator()() const { return readAs<T>(excel::Define.at(key_)->val); }
    void checkShipped() const { (*this)(); }

private:
    std::string_view key_;
};

/// The constants that the client reads.
namespace Define {

/// The map of the main town, where the recycling and the warehouse keep their NPCs.
inline constexpr Constant<int> zhucheng{"zhucheng"};
/// In bytes.
inline constexpr Constant<int> nameCap{"nameCap"};
/// What an input for a name takes: a Chinese character is three bytes.
inline int nameCharacters() {
    return nameCap() / 3;
}
inline constexpr Constant<int> bagCap{"bagCap"};
inline constexpr Constant<int> storeCap{"storeCap"};
inline constexpr Constant<int> digsStoreCap{"digsStoreCap"};
/// The farthest two players may stand apart in a trade, in world units.
inline constexpr Constant<int> dealDist{"dealDist"};

/// Divides the duration of a diagonal run.
inline constexpr Constant<double> diagonalRate{"diagonalRate"};
/// Multiplies the x component of a run's duration.
inline constexpr Constant<double> roleXzRate{"roleXzRate"};

/// War-god summons added per day.
inline constexpr Constant<int> callZhanshenCnt{"callZhanshenCnt"};
/// How many worn pieces make a washing suit.
inline constexpr Constant<int> baptizeEquipNum{"baptizeEquipNum"};
/// The number of god-suit tiers.
inline constexpr Constant<int> shenSuitNum{"shenSuitNum"};
/// The levels from which the rebirth window and the samsara window offer their daily exchange.
inline constexpr Constant<int> recycleView{"recycleView"};
inline constexpr Constant<int> rebirthPanel{"rebirthPanel"};
/// For each soul-stone slot, the shop rows that sell its material.
inline constexpr Constant<std::vector<std::vector<int>>> soulStoneBuyProp{"soulStoneBuyProp"};

inline constexpr Constant<int> guildCreateGold{"guildCreateGold"};
inline constexpr Constant<int> guildNoticeCap{"guildNoticeCap"};
inline constexpr Constant<int> guildBagCap{"guildBagCap"};
inline constexpr Constant<std::vector<int>> guildRedCnt{"guildRedCnt"};
inline constexpr Constant<std::vector<int>> guildRedPrice{"guildRedPrice"};
/// The choices for a guild's automatic admission.
inline constexpr Constant<std::vector<int>> audoEnterGuildLv{"audoEnterGuildLv"};
inline constexpr Constant<std::vector<int>> audoEnterGuildVip{"audoEnterGuildVip"};
inline constexpr Constant<int> worshipOpenLv{"worshipOpenLv"};

/// Main tasks up to this accept level run on their own.
inline constexpr Constant<int> autoTaskLv{"autoTaskLv"};
/// The level from which the daily-task NPC opens the daily task directly.
inline constexpr Constant<int> dailyTaskAuto{"dailyTaskAuto"};
/// The level from which the task tracker lists the activity entry.
inline constexpr Constant<int> activeTaskLevel{"activeTaskLevel"};
/// Seconds after which a tutorial step times out.
inline constexpr Constant<int> guideTimeOut{"guideTimeOut"};
/// The least seconds between two chat messages.
inline constexpr Constant<int> chatTimeCap{"chatTimeCap"};

/// The items that summon one's team, and one's guild (plain and advanced).
inline constexpr Constant<std::string> teamCallItem{"teamCallItem"};
inline constexpr Constant<std::string> teamCallIguild{"teamCallIguild"};
inline constexpr Constant<std::string> teamCallIguildH{"teamCallIguildH"};
inline constexpr Constant<std::string> templeExchangeItemId{"templeExchangeItemId"};
/// The blacksmith trial's points: the gain at each refresh, and the cap.
inline constexpr Constant<int> equipFubenUpdateScore{"equipFubenUpdateScore"};
inline constexpr Constant<int> equipFubenMaxScore{"equipFubenMaxScore"};

/// The VIP level that the investment plan asks for.
inline constexpr Constant<int> cjlcBuyVipLv{"cjlcBuyVipLv"};
/// The last server day of experience refining.
inline constexpr Constant<int> expRefineOpenDay{"expRefineOpenDay"};
inline constexpr Constant<int> expRefineOpenLv{"expRefineOpenLv"};
inline constexpr Constant<int> expRefineMaxLevel{"expRefineMaxLevel"};
/// The wheels: the top-up that opens each, and the price of one draw.
inline constexpr Constant<int> mysteryTurnBaseChargeNum{"mysteryTurnBaseChargeNum"};
inline constexpr Constant<int> mysteryTurnRate{"mysteryTurnRate"};
inline constexpr Constant<int> luckTurnBaseChargeNum{"luckTurnBaseChargeNum"};
inline constexpr Constant<int> luckTurnX{"luckTurnX"};
inline constexpr Constant<int> luckTurnY{"luckTurnY"};
inline constexpr Constant<int> mysteryShopUpdateGold{"mysteryShopUpdateGold"};

} // namespace Define
} // namespace jade
