#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

enum TaskType : int { TTYPE_MAIN = 1, TTYPE_BRANCH };

/// What a task asks for.
enum TaskOrderType : int {
    OTYPE_FIGHT = 1,
    OTYPE_CONVERSATION,
    OTYPE_DIG,
    OTYPE_FUBEN, ///< Clear a dungeon.
    OTYPE_LEVEL,
    OTYPE_EQUIPSTRENG,
    OTYPE_EQUIPLV, ///< Wear pieces of a level.
    OTYPE_TEAM,
    OTYPE_EQUIPREC,
    OTYPE_EQUIPDON,
    OTYPE_NORMALFUBEN,
    OTYPE_NORMALZHUAN, ///< Reach a number of rebirths.
};

/// Whether the NPC of a talk gives the task, or takes it in.
enum TalkType : int { STATE_NONE, STATE_RECEIVE, STATE_COMPLETE };

/// The `taskState` of a record from the server.
enum TaskState : int { TASK_IN_PROGRESS, TASK_COMPLETE, TASK_ACCEPTABLE };

/// Each order type has the fields that it needs.
struct TaskObjective {
    std::string monsterRefId, area, npcRefId, collectId;
    TalkType type = STATE_NONE;
    int mapId = 0;
    int level = 0; ///< Of the equipment.
    int count = 0; ///< How many; or the level, the strengthening or the rebirths to reach.
    ROW_FIELDS(monsterRefId, area, npcRefId, collectId, type, mapId, level, count)
};

/// One step of the main story or of a branch.
struct TaskRow {
    /// Written "id|count|bound".
    struct Item : RewardItem {
        static Item fromLiteral(const Literal& value);
    };

    std::string name;
    std::string desc;   ///< What the NPC says.
    std::string target; ///< The objective's line, as a format.
    TaskType taskType = TTYPE_MAIN;
    TaskOrderType orderType = OTYPE_CONVERSATION;
    int acceptLeve = 0;
    int stageLev = 0; ///< Its place along the main story.
    int sceneRefId = 0;
    TaskObjective taskData;
    std::int64_t exp = 0, bindmoney = 0;
    /// Under 0 for everyone, and under class * 10 + sex for those alone.
    std::map<int, std::vector<Item>> reward;
    std::string nextQuestId;
    bool isClick = false; ///< Only the player may click it.
    ROW_FIELDS(name, desc, target, taskType, orderType, acceptLeve, stageLev, sceneRefId, taskData, exp,
               bindmoney, reward, nextQuestId, isClick)

    /// All that such a hero gets: experience, bound money, everyone's items, and then its own.
    RewardList rewardsFor(Job job, Sex sex) const;
};

/// The only daily type there is: slaying demons.
inline constexpr std::string_view slayerType = "Chumo";
inline constexpr int mostTaskStars = 10;

struct DailyTypeRow {
    std::string name;
    std::string xmlName; ///< What records call the type.
    int lv = 0;
    int num = 0;    ///< Free runs a day.
    int buynum = 0; ///< Further runs that can be bought, for `gold` each.
    int gold = 0;
    RewardItem upFinish; ///< The price of finishing at once.
    ROW_FIELDS(name, xmlName, lv, num, buynum, gold, upFinish)
};

struct DailyTaskRow {
    struct Spot {
        int X = 0, Y = 0;
        ROW_FIELDS(X, Y)
    };

    std::string name, desc, target;
    TaskOrderType orderType = OTYPE_FIGHT;
    TaskObjective taskData;
    // For the server.
    int group = 0;
    int sceneRefId = 0;
    Spot pos;
    ROW_FIELDS(name, desc, target, orderType, taskData, group, sceneRefId, pos)
};

/// What a daily task pays within a range of levels.
struct DailyRewardRow {
    int group = 0;
    std::string name;
    std::array<int, 2> lv{}; ///< Both included; a negative upper end is none.
    int exp = 0, feats = 0;
    std::vector<int> expRatio, featsRatio; ///< By stars, in percent.
    ROW_FIELDS(group, name, lv, exp, feats, expRatio, featsRatio)

    bool covers(int level) const { return level >= lv[0] && (lv[1] < 0 || level <= lv[1]); }
    /// Both are 0 for a number of stars that has no ratio.
    std::int64_t expFor(int stars) const;
    std::int64_t featsFor(int stars) const;
};

/// A multiple of the reward, and its price.
struct RewardRateRow {
    std::string name;
    int rate = 1;
    std::int64_t bindMoney = 0;
    ROW_FIELDS(name, rate, bindMoney)
};

/// For the server's roll of the stars.
struct StarsRow {
    int num = 0, rate = 0;
    ROW_FIELDS(num, rate)
};

namespace excel {
inline constexpr Table<std::string, TaskRow> Task{"Task"};
}

namespace excel::dailyTask {
inline constexpr Table<int, DailyTypeRow> dailyType{"dailyTask/dailyType"};
inline constexpr Table<std::string, DailyTaskRow> dailyTask{"dailyTask/dailyTask"};
inline constexpr Table<int, DailyRewardRow> Chumo{"dailyTask/Chumo"};
inline constexpr Table<int, RewardRateRow> rewardRate{"dailyTask/rewardRate"};
inline constexpr Table<int, StarsRow> starsRate{"dailyTask/starsRate"};
inline constexpr Table<int, StarsRow> starsRef{"dailyTask/starsRef"};
} // namespace excel::dailyTask

/// Null for a type that the table lacks.
RowPtr<DailyTypeRow> findDailyType(std::string_view type);
/// Null for a level in no range; and for a type without a table of rewards, which is logged.
RowPtr<DailyRewardRow> findDailyReward(std::string_view type, int level);

} // namespace jade
