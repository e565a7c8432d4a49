#pragma once

#include "utils/Table.h"

namespace jade {

/// How far the hero sees on a dark map.
enum class MapLight { Daylight = 0, Narrow = 1, Wide = 2 };

/// How the boss windows send the player to a map. Any other value is refused.
enum class MapEntry { None = 0, ToBoss = 1, ThroughNpc = 2 };

/// What the revive dialog offers: `{"normal", gold, hpRate, mpRate, second}` or `{"cbtx", second}`.
struct ReviveRule {
    std::string kind;      ///< Names the dialog's layout.
    std::int64_t gold = 0; ///< The price of rising on the spot; 0 when that is not offered.
    double hpRate = 1, mpRate = 1;
    int second = 0; ///< Until the dialog answers by itself.

    bool isKillRanking() const { return kind == "cbtx"; }

    void readFields(RowReader& reader) {
        reader.field(1, kind);
        if (isKillRanking())
            reader.positional(kind, second);
        else
            reader.positional(kind, gold, hpRate, mpRate, second);
    }
};

struct SceneRow {
    std::string name;
    std::string mapFile;      ///< The name of its MapModule.
    std::string taskViewType; ///< The map's kind, which picks the tracker; empty for an ordinary map.
    MapLight light = MapLight::Daylight;
    MapLight mapLight = MapLight::Daylight; ///< The same for the map window.
    std::string audio;
    bool canPK = true;            ///< Without it the whole map counts as a safe zone.
    bool canFlyShoe = false;      ///< An automatic walk may be cut short by a teleport.
    bool destinationName = false; ///< Portals show where they lead.
    bool isAutoBattle = false;    ///< The tracked task does not go on by itself here.
    ReviveRule revive;
    int lv = 0, zhuan = 0; ///< The lowest level and rebirth count that may enter.
    MapEntry transTyoe = MapEntry::None;
    std::string transNpc;
    int transNpcMap = 0;
    int huntRadius = 0;          ///< For the server.
    bool canCallZhanshen = true; ///< For the server: whether a war god fights here.
    ROW_FIELDS(name, mapFile, taskViewType, light, mapLight, audio, canPK, canFlyShoe, destinationName,
               isAutoBattle, revive, lv, zhuan, transTyoe, transNpc, transNpcMap, huntRadius, canCallZhanshen)
};

/// A destination of the teleporter.
struct TransferRow {
    struct Requirement {
        enum class Type { Level = 1, Rebirth = 2 };

        Type type = Type::Level;
        int num = 0;
        ROW_FIELDS(type, num)

        bool isMetBy(int level, int zhuan) const { return (type == Type::Rebirth ? zhuan : level) >= num; }
    };

    std::string name;
    Requirement con;
    // For the server: the map, and there either an NPC or an arrival point.
    int sceneRefId = 0;
    std::string npcId, destinations;
    ROW_FIELDS(name, con, sceneRefId, npcId, destinations)
};

/// An NPC that stands on one map only, of several that share a module.
struct CreateNpcRow {
    int mapId = 0;
    std::string npcId;
    int orientation = -1;
    double x = 0, z = 0;
    ROW_FIELDS(mapId, npcId, orientation, x, z)
};

namespace excel {
/// By map id.
inline constexpr Table<int, SceneRow> Scene{"Scene"};
/// Keys 1 to 4 are the towns, those up to 100 the dungeons, and 101 to 104 the temples.
inline constexpr Table<int, TransferRow> transfer{"transfer"};
inline constexpr Table<int, CreateNpcRow> createNpc{"createNpc"};
} // namespace excel

} // namespace jade
