#pragma once

#include "common/CreatureTables.h"
#include "common/SceneTables.h"
#include "engine/core/Context.h"
#include "module/battleBoos/BattleBoosModelView.h"
#include "module/battleBoos/BattleBoosTables.h"
#include "store/Attributes.h"
#include "wire/ServerMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace jade {

/// The three tabs of the boss hub that share one list view.
enum class BoosShowType { kill = 1, field = 2, user = 3 };

/// A boss-score level as its tab shows it.
enum class BoosScoreState {
    normal = 1,   ///< Above the current level, and the score is short of it.
    complete = 2, ///< Above the current level, and the score is enough for it.
    enable = 3,   ///< The current level or one below it.
};

/// One boss of a hub list, as the server sent it. Which fields are set depends on the list.
struct BossListEntry {
    std::string monsterId;  ///< Kill and elite lists.
    std::vector<int> mapId; ///< Kill list: its maps, in display order. Elite list: its one map.
    std::string bossId;     ///< Field list.
    std::int64_t num = 0;   ///< Field list: kills towards the higher boss. Personal list: entries left.
    std::int64_t maxNum = 0;
    int fubenId = 0;            ///< Personal list: the dungeon.
    std::int64_t remainSec = 0; ///< Elite list: seconds of life left, 0 for no limit.
    std::string caller;         ///< Elite list: who summoned it.

    static BossListEntry of(const server::bossQueryKill::ListEntry& entry);
    static BossListEntry of(const server::bossforeshowWorldBoss::BossListEntry& entry);
    static BossListEntry of(const server::bossforeshowFubenInfo::InfoListEntry& entry);
    static BossListEntry of(const server::bossQueryVariable::ListEntry& entry);

    /// The monster that the entry is about: its own, or its dungeon's.
    std::string boss() const;

    bool operator==(const BossListEntry&) const = default;
};

/// The player's boss-score level and score.
struct BossScoreRecord {
    int id = 0;
    std::int64_t score = 0;
};

/// The character levels before and after one trade of a level for boss score.
struct BossConvertRecord {
    int curLv = 0;
    int nextLv = 0;
};

/// The drops shown for a boss, under their title.
struct BossDrop {
    std::string title;
    std::vector<std::string> items;
};

/// The entry item of a personal boss: what the bag holds beyond the need (negative when short), and the
/// line that says so.
struct BossNeedProp {
    std::int64_t balance = 0;
    std::string text;
};

/// The month card that a personal boss asks for.
struct BossMonthCard {
    int tier = 0;
    std::string itemId;
};

/// What the boss hub knows: the lists that the server sent, sorted, and the answers that its windows look
/// up in the tables. It lives as long as the client; closing the hub forgets most of it.
class BattleBoosProxy : public Singleton<BattleBoosProxy> {
public:
    using List = std::vector<BossListEntry>;

    BattleBoosProxy();

    static std::size_t getKillDataLen();
    static std::size_t getFieldDataLen();
    static std::size_t getUserBossDataLen();
    static std::size_t getEliteBossDataLen();
    /// From 1, in display order; null past the end.
    static const BossListEntry* getKillDataByIndex(std::size_t index);
    static const BossListEntry* geFieldDataByIndex(std::size_t index);
    static const BossListEntry* geUserBossDataByIndex(std::size_t index);
    static const BossListEntry* getEliteBossDataByIndex(std::size_t index);
    static bool isExistKillData() { return getKillDataLen() > 0; }
    static bool isExistFieldData() { return getFieldDataLen() > 0; }
    static bool isExistUserBossData() { return getUserBossDataLen() > 0; }
    static bool isExistEliteBossData() { return getEliteBossDataLen() > 0; }
    static void clearkillData();
    static void clearFieldData();
    static void clearUserBossData();
    static void clearEliteBossData();
    /// Each stores the list and sorts it: the stronger boss first, then by its rank, else as sent.
    static void setKillData(List list);
    static void setFieldData(List list);
    static void setUserBossData(List list);
    static void setEliteBossData(List list);

    static void setBossScoreData(int id, std::int64_t score);
    /// Changes the score of the record that there is; without one, nothing.
    static void updateBossScore(std::int64_t score);
    static const BossScoreRecord* getBossScoreData();
    static void setBossScrorConvertData(int curLv, int nextLv);
    static const BossConvertRecord* getBossScrorConvertData();

    static std::string getBoosName(const std::string& monsterId);
    static int getBoosLv(const std::string& monsterId);
    static std::string getBossBody(const std::string& monsterId);
    static BossDrop getBoosDrop(const std::string& monsterId);
    /// In minutes.
    static int getBoosUpdateTime(const std::string& monsterId);
    static float getBossUIScale(const std::string& monsterId);
    static MonsterRow::Offset getMonsterOffsetPos(const std::string& monsterId);

    /// None, with a log line, for a map that has no row.
    static std::optional<std::string> getMapName(int mapId);
    /// The names of the maps where a field boss comes back, each followed by a space.
    static std::string getAllExistMaps(const std::string& monsterId);
    static bool isExistSuperBoss(const std::string& monsterId);
    /// A map that is in no table is logged, and cannot be entered.
    static MapEntry getSceneEnterType(int mapId);
    /// The NPC through which a map is entered, and the map that NPC stands on. None without a row.
    struct TransData {
        int transNpcMap = 0;
        std::string transNpc;
    };
    static std::optional<TransData> getSceneTransData(int mapId);

    /// 0, or empty, with a log line, for a dungeon that has no row.
    static int getFubenMapId(int fubenId);
    static std::string getFubenMonsterId(int fubenId);
    /// Entries a day; -1 for a dungeon that has no row.
    static int getFubenCap(int fubenId);
    /// The level and the rebirths that the dungeon's map asks; 0 when the dungeon or its map has no row.
    static int getFubenLvCap(int fubenId);
    static int getFubenZhuanshenLvCap(int fubenId);
    /// Whether the player falls short of that level, or of those rebirths.
    static bool isUserBossLvCap(int fubenId);
    static bool isUserBossZhuanshenLvCap(int fubenId);
    static std::optional<std::string> getNeedPropId(int fubenId);
    static BossNeedProp getNeedPropInfo(int fubenId);
    static std::string getFubenEnterDec(int fubenId);
    static std::optional<BossMonthCard> getFubenCarpId(int fubenId);

    static std::string getHelpDec();

    /// The series of the current score level; -1 without a score.
    static int getCurScoreType();
    static std::int64_t getCurScore();
    /// The score that the next level costs; 0 at the top.
    static std::int64_t getNextScoreLv();
    static RowPtr<LordScoreRow> getScoreConfig(int id);
    static BoosScoreState getScoreState(int id);
    static AttrLines getScoreLvAttr();

    /// The least character level that may trade a level for score, looked up once.
    static int getConvertMinLv();
    /// Whether the player may trade a level for score, and why not.
    static std::pair<bool, std::string> isCanConvert();
    static std::int64_t getConvertGainVal();
    static std::int64_t getConvertExpend();

    static void addModelView(BattleBoosModelView& view);
    /// The hub closes: its views let go, and the lists and the score are forgotten.
    static void clearData();

private:
    List killData_, fieldData_, userBossData_, eliteBossData_;
    std::optional<BossScoreRecord> scoreData_;
    std::optional<BossConvertRecord> convertData_;
    std::optional<int> convertMinLv_;
    std::vector<Ref<BattleBoosModelView>> modelViews_;
};

} // namespace jade
