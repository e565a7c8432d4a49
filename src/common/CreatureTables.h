#pragma once

#include "utils/Table.h"

namespace jade {

/// A monster's kind. Every value below `Boss` is an ordinary monster.
enum class MonsterQuality { Ordinary = 1, Elite, Boss, BossWithSureDrop, PurpleBoss, Pet, WarGod, Named };

/// The scale that a table gives in percent, where 0 means 100.
constexpr float scaleOfPercent(int percent) {
    return percent == 0 ? 1 : static_cast<float>(percent) / 100;
}

struct MonsterRow {
    /// Names below "Audio/"; an empty one is silence.
    struct Sounds {
        std::string die, attack, run;
        ROW_TUPLE(die, attack, run)
    };
    struct Offset {
        float x = 0, y = 0;
        ROW_FIELDS(x, y)
    };

    std::string name;
    MonsterQuality quality = MonsterQuality::Ordinary;
    std::string body;
    int modelScale = 0;
    bool isFriend = false;
    std::string dieEffect;
    Sounds audios;
    int bubbleGroupId = 0;
    int level = 0;
    int head = 0;
    std::vector<std::string> drop;
    int dropKind = 0; ///< Other than 0: the head frame names who owns the drop.
    int reviveSec = 0;
    int sort = 0;
    float jzsize = 0; ///< The scale of the boss window's preview, where 0 means 1.
    Offset offsetPos; ///< Of that preview.

    // For the server.
    std::int64_t maxHp = 0, dropExp = 0;
    int speed = 0, wugongMin = 0, wugongMax = 0, radiusAlert = 0, radiusPatrol = 0, attackDistance = 0;
    bool showTomb = false;
    std::vector<int> skill, aiBag;

    ROW_FIELDS(name, quality, body, modelScale, isFriend, dieEffect, audios, bubbleGroupId, level, head, drop,
               dropKind, reviveSec, sort, jzsize, offsetPos, maxHp, dropExp, speed, wugongMin, wugongMax,
               radiusAlert, radiusPatrol, attackDistance, showTomb, skill, aiBag)

    bool isBoss() const { return quality >= MonsterQuality::Boss && quality <= MonsterQuality::PurpleBoss; }
    bool isSummoned() const { return quality == MonsterQuality::Pet || quality == MonsterQuality::WarGod; }
    float scale() const { return scaleOfPercent(modelScale); }
    float previewScale() const { return jzsize == 0 ? 1 : jzsize; }
    std::string bodyPath() const { return "Model/Monster/" + body; }
    std::string headPath() const { return "UI/Icon/monsterIcon/" + std::to_string(head); }
};

/// The look of a monster that is drawn as a player.
struct PlayerMonsterRow {
    int cloth = 0;
    int weapon = 0; ///< 0 or less for none.
    std::string wing;
    std::vector<int> title;
    ROW_FIELDS(cloth, weapon, wing, title)
};

/// What a tap on an NPC opens when neither a task nor its `cmd` claims it.
enum class NpcJob { Talk = 0, Recycle, Warehouse, MazeDescription, MazeRanking };

/// An NPC's part in the six-samsara event.
enum class NpcType { Ordinary = 0, SamsaraEntry, SamsaraFloor };

struct NpcRow {
    /// A model id that the table writes as a number or a text. Empty for none, which is written 0 or "".
    struct ModelId : std::string {
        static ModelId fromLiteral(const Literal& value) {
            if (value.isText()) return {value.text()};
            return {value.integer() == 0 ? "" : std::to_string(value.integer())};
        }
    };
    /// The window that a tap opens; `word` is empty for most.
    struct Command {
        std::string word, argument;
        ROW_TUPLE(word, argument)
    };

    std::string name, headTitle, description;
    int body = 0;
    bool npcBodyType = false; ///< Drawn and animated as a player.
    ModelId weapon;
    std::string wing;
    int modelScale = 0;
    int bubbleGroupId = 0;
    std::string sight; ///< Its label on the map window.
    NpcJob job = NpcJob::Talk;
    NpcType npcType = NpcType::Ordinary;
    Command cmd;
    ROW_FIELDS(name, headTitle, description, body, npcBodyType, weapon, wing, modelScale, bubbleGroupId,
               sight, job, npcType, cmd)

    float scale() const { return scaleOfPercent(modelScale); }
    std::string bodyPath() const {
        return (npcBodyType ? "Model/Hero/" : "Model/Npc/") + std::to_string(body);
    }
};

struct CollectRow {
    std::string name;
    int body = 0;
    // For the server.
    std::string collectId;
    int collectSec = 0, reviveSec = 0;
    ROW_FIELDS(name, body, collectId, collectSec, reviveSec)

    std::string bodyPath() const { return "Model/Collect/" + std::to_string(body); }
};

/// Monsters that the server places on one map, besides those of the map's module.
struct CreateMonsterRow {
    int mapId = 0;
    std::string monsterId;
    int cnt = 1;
    int x = 0, z = 0, rangeWidth = 0, rangeHeight = 0;
    int orientation = -1;
    ROW_FIELDS(mapId, monsterId, cnt, x, z, rangeWidth, rangeHeight, orientation)
};

struct BubbleMsgRow {
    int groupID = 0;
    std::string msg;
    ROW_FIELDS(groupID, msg)
};

namespace excel {
inline constexpr Table<std::string, MonsterRow> Monster{"Monster"};
/// By monster id.
inline constexpr Table<std::string, PlayerMonsterRow> playerMonster{"playerMonster"};
inline constexpr Table<std::string, NpcRow> Npc{"Npc"};
inline constexpr Table<std::string, CollectRow> Collect{"Collect"};
inline constexpr Table<int, BubbleMsgRow> BubbleMsg{"BubbleMsg"};
inline constexpr Table<int, CreateMonsterRow> createMonster{"createMonster"};
/// For the server: who takes a monster's place at each stage of a server's life; empty keeps it.
inline constexpr Table<std::string, std::array<std::string, 6>> MonsterOpenServer{"MonsterOpenServer"};
} // namespace excel

} // namespace jade
