#pragma once

#include "common/RewardItem.h"
#include "common/RewardTables.h"
#include "engine/core/Context.h"
#include "manager/EventManager.h"
#include "module/activity/ServerActivityTables.h"

namespace jade {

/// A tier of a tiered activity as the server reports it.
struct TierEntry {
    int index = 0; ///< The tier's key in the activity's table.
    int taken = 0; ///< 1 once the player has claimed or bought it.
    std::int64_t leftNum =
        0; ///< The level race alone: how many of its rewards the whole server may still claim.
};

/// Which bosses of a group the player has killed.
struct BossKillState {
    int index = 0;                 ///< The group that the state is about.
    int takeFlag = 0;              ///< 1 once the group's reward is taken.
    std::vector<std::string> list; ///< The monsters killed.
    std::int64_t remainSec = 0;
    int page = 0; ///< The group that the server chose to show.
};

struct ServerChargeState {
    std::int64_t charge_num = 0; ///< Gold topped up during the activity.
    std::int64_t remainSec = 0;
    std::vector<int> list; ///< The tiers already claimed.
};

/// The race kinds.
inline constexpr std::string_view TYPE_ATHLETICS_LV = "TYPE_ATHLETICS_LV";
inline constexpr std::string_view TYPE_ATHLETICS_GEM = "TYPE_ATHLETICS_GEM";
inline constexpr std::string_view TYPE_ATHLETICS_SOUL = "TYPE_ATHLETICS_SOUL";
inline constexpr std::string_view TYPE_ATHLETICS_WING = "TYPE_ATHLETICS_WING";

namespace events {
inline constexpr Event<> giftBagUpdateInfo{"[GiftBag]updateInfo"};
inline constexpr Event<> athleticsLvUpdateInfo{"[AthleticsLv]updateInfo"};
inline constexpr Event<> athleticsLvCountDown{"[AthleticsLv]countDown"};
inline constexpr Event<> athleticsGodWingUpdateInfo{"[AthleticsGodWing]updateInfo"};
inline constexpr Event<> athleticsGodWingCountDown{"[AthleticsGodWing]countDown"};
inline constexpr Event<> athleticsGemUpdateInfo{"[AthleticsGem]updateInfo"};
inline constexpr Event<> athleticsGemCountDown{"[AthleticsGem]countDown"};
inline constexpr Event<> athleticsSoulBeadUpdateInfo{"[AthleticsSoulBead]updateInfo"};
inline constexpr Event<> athleticsSoulBeadCountDown{"[AthleticsSoulBead]countDown"};
inline constexpr Event<> selectBossKill{"[AllPeopleBoss]selectBossKill"};
inline constexpr Event<> bossKillCountDown{"[AllPeopleBoss]countDown"};
inline constexpr Event<> shabakeCountDown{"[Shabake]countDown"};
inline constexpr Event<> serverChargeRefreshUI{"[ServerCharge]refreshUI"};
} // namespace events

/// The activities of a new or a merged server: which set of tables is in force, the day since the merge, and
/// the last state that the server sent of each activity. The state outlives a logout; each reply replaces it.
class ActivityModel : public Singleton<ActivityModel> {
public:
    // The tables of the set in force.
    static Table<int, ActTimeMgrRow> getActivityConf() { return set().ActTimeMgr; }
    /// Indexed on first use, and then again only when the set changes.
    static const std::map<std::string, RowPtr<ActTimeMgrRow>>& getMergeMgrByKey();
    /// Looked up afresh.
    static RowPtr<ActTimeMgrRow> getNewServerSelfCfg(std::string_view keyEnum);
    static Table<int, ServerChargeRow> getChargeCfg() { return set().Charge; }
    static Table<int, TopRankRow> getChargeTop() { return set().ChargeTop; }
    static Table<int, TopRankRow> getConsumeTop() { return set().ConsumeTop; }
    static Table<int, CreateGuildRow> getCreateGuildConf() { return set().CreateGuild; }
    static Table<int, FurnaceRaceRow> getDiamondConfig() { return set().Diamond; }
    static Table<int, GiftBagRow> getGiftBagConfig() { return set().GiftBag; }
    static Table<int, LevelRaceRow> getLevelConfig() { return set().Level; }
    static Table<std::string, RaceRankRow> getRankConf() { return set().Rank; }
    static Table<int, ShobakRow> getShobakConfig() { return set().Shobak; }
    static Table<int, FurnaceRaceRow> getSoulBallConfig() { return set().SoulBall; }
    static Table<int, WingRaceRow> getWingConfig() { return set().Wing; }
    /// The tiers of the gem or the soul-bead race, which share a form; none for another race.
    static std::optional<Table<int, FurnaceRaceRow>> getCfgByType(std::string_view type);
    /// Whether a race's table has the tier, with an error line when it has not.
    static bool hasTier(std::string_view type, int index);
    static Table<int, BossGroupRow> getBossCfg() { return excel::openServer::Boss; }
    static Table<int, CjlcRow> getCjlcCfg() { return excel::openServer::cjlc; }
    static Table<std::string, CndRewardRow> getCndRewardConfig() { return excel::CndReward; }

    /// The reward list of a row, without the entries of the other classes; none when the row has no entries.
    static std::optional<RewardList> getCndRewardById(std::string_view key);
    /// The `level` of a god-wing tier, 0 for none.
    static int getCfgWingLevel(int index);
    static int getWingLevel();
    /// The step of the gem or soul bead worn in that area, none when nothing is.
    static std::optional<int> getGemOrSoulBead(Area area);
    static std::optional<int> getGemLevel(int index);
    static std::optional<int> getSoulBallLevel(int index);
    /// What a race's tier asks for, in words; none for the level race.
    static std::optional<std::string> getStratumByIndex(std::string_view type, int index);
    static std::string getTimeFormat(std::int64_t seconds);

    // The state, each setter raising its events after storing.
    static void setGiftBagInfo(std::vector<TierEntry> list, std::int64_t remainSec);
    static void setLevelRankInfo(std::vector<TierEntry> list, std::int64_t remainSec);
    static void setWingRankInfo(int wingId, std::vector<TierEntry> list, std::int64_t remainSec);
    static void setDiamondRankInfo(std::vector<TierEntry> list, std::int64_t remainSec);
    static void setSoulBallInfo(std::vector<TierEntry> list, std::int64_t remainSec);
    static void setBossKillInfo(BossKillState state);
    static void setShobakInfo(std::int64_t remainSec);
    static void setServerChargeData(ServerChargeState state);
    static void setMergeDay(std::int64_t day) { instance().mergeDay_ = day; }

    static const std::vector<TierEntry>& getGiftBagInfo() { return instance().giftBags_.list; }
    static const std::vector<TierEntry>& getLevelRankInfo() { return instance().levelRace_.list; }
    static std::int64_t getLevelRankSec() { return instance().levelRace_.remainSec; }
    static const std::vector<TierEntry>& getWingRankInfo() { return instance().wingRace_.list; }
    static std::int64_t getWingRankSec() { return instance().wingRace_.remainSec; }
    static int getServerWingId() { return instance().serverWingId_; }
    static const std::vector<TierEntry>& getDiamondRankInfo() { return instance().gemRace_.list; }
    static std::int64_t getDiamondRankSec() { return instance().gemRace_.remainSec; }
    static const std::vector<TierEntry>& getSoulBallInfo() { return instance().soulRace_.list; }
    static std::int64_t getSoulBallSec() { return instance().soulRace_.remainSec; }
    static const BossKillState& getBossKillInfo() { return instance().bossKill_; }
    static std::int64_t getBossKillSec() { return instance().bossKill_.remainSec; }
    static std::int64_t getShobakSec() { return instance().shobakSec_; }
    static const ServerChargeState& getServerChargeData() { return instance().serverCharge_; }
    static std::int64_t getMergeDay() { return instance().mergeDay_; }
    static bool getMergeDayBool() { return instance().mergeDay_ >= 1; }

    /// Whether the merged server's tables are in force.
    static bool isMergedSet() { return instance().merged_; }
    /// Puts the merged server's tables in force, or the new server's. Stored states stay as they are.
    static void setConfig(bool merged = true);

private:
    struct Tiers {
        std::vector<TierEntry> list;
        std::int64_t remainSec = 0;
    };

    static const ServerActivitySet& set() { return instance().merged_ ? mergeServerSet : openServerSet; }

    bool merged_ = false;
    std::optional<std::map<std::string, RowPtr<ActTimeMgrRow>>> byKey_;
    Tiers giftBags_, levelRace_, wingRace_, gemRace_, soulRace_;
    int serverWingId_ = 0;
    BossKillState bossKill_;
    std::int64_t shobakSec_ = 0;
    ServerChargeState serverCharge_;
    std::int64_t mergeDay_ = 0;
};

} // namespace jade
