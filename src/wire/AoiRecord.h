#pragma once

#include "engine/net/Bytes.h"
#include "wire/Action.h"

#include <array>
#include <string_view>
#include <variant>
#include <vector>

namespace jade {

/// The server's id of an object, unique within its scene. 0 is no object.
using ObjId = std::int64_t;
/// The number of a server tick. There are 20 to a second.
using Tick = std::int64_t;

/// The raw blocks of `sceneSync`: one record for each thing that happened near the hero in a tick. Points are
/// on the ground, in world units. A record does not own its texts; those that were read point into its bytes.
namespace aoi {

enum SyncType : std::uint8_t {
    syncTypeDel = 1,
    syncTypeState,
    syncTypeAddHuman,
    syncTypeAddCollect,
    syncTypeAddMonster,
    syncTypeAddDrop,
    syncTypeAddSkillMagic,
    syncTypeAttr,
    syncTypeSkillHit,
    syncTypeBuffEffect,
    syncTypeAddMagic,
    syncTypeAudio,
    syncTypeAddTomb,
};

struct StateBlock {
    /// Start x and z, then target x and z, for a move. Otherwise x, z and the way, and for ACTION_COLLECT the
    /// milliseconds that it takes. ACTION_HIT has none.
    using Arguments = std::array<double, 4>;

    static StateBlock at(double x, double z, Way way = Way::Down, Action action = ACTION_STAND,
                         Tick startFrame = 0) {
        return {STATE_NORMAL, action, startFrame, {x, z, static_cast<double>(way), 0}};
    }
    static StateBlock move(double sx, double sz, double tx, double tz, Action action = ACTION_RUN,
                           Tick startFrame = 0) {
        return {STATE_NORMAL, action, startFrame, {sx, sz, tx, tz}};
    }
    /// How many of the arguments travel. Throws for a code that is no action.
    static std::size_t argumentCount(Action action);

    StateCode state = STATE_NORMAL;
    Action action = ACTION_STAND;
    Tick startFrame = 0;
    Arguments arguments{};
};

/// A monster's has only the first three. An empty text is "none".
struct AttrBlock {
    std::int64_t maxHp = 0, hp = 0;
    int speed = 0; ///< World units a second, up to 2047.
    std::int64_t maxNeigong = 0, neigong = 0;
    std::string_view bodyModleId, weaponModleId, wingModleId;
    std::string_view title, guildName, teamId, chenghaoID, taozhuangId;
    std::int64_t maxMp = 0, mp = 0;
    std::int64_t jymodelId = 0; ///< The effect left as footprints, or 0.
};

enum class AttrChangeEnum : std::uint8_t {
    maxHp = 1,
    hp,
    speed,
    maxNeigong,
    neigong,
    bodyId,
    weaponId,
    wingId,
    title,
    guildName,
    teamId,
    chenghaoID,
    taozhuangId,
    maxMp,
    mp,
    jymodelId,
};

struct AttrChange {
    AttrChangeEnum index = AttrChangeEnum::hp;
    std::int64_t number = 0;
    std::string_view text;

    bool isText() const { return index >= AttrChangeEnum::bodyId && index <= AttrChangeEnum::taozhuangId; }
};

/// The tint of a poisoned figure.
enum class Toxic : std::uint8_t { None, Green, Red, Frozen };

/// Always all that an object has, never a difference.
struct BuffBlock {
    /// On the wire the two states are a list of keys and values.
    enum Key { toxicKey = 1, hideKey = 2 };

    std::vector<std::int64_t> effects; ///< Below "Effect/".
    Toxic toxic = Toxic::None;
    bool isHidden = false;
};

struct Del {
    ObjId id = 0;
};

struct State {
    ObjId id = 0;
    StateBlock state;
};

struct AddHuman {
    ObjId id = 0;
    std::string_view name;
    int job = 1, sex = 1;
    StateBlock state;
    AttrBlock attr;
    BuffBlock buffs;
};

struct AddCollect {
    ObjId id = 0;
    std::string_view collectId;
    StateBlock state;
};

struct AddMonster {
    ObjId id = 0;
    std::string_view monsterId;
    StateBlock state;
    AttrBlock attr;
    BuffBlock buffs;
    ObjId ownerId = 0; ///< The player who summoned it.
};

struct AddDrop {
    ObjId id = 0;
    std::string_view itemId;
    std::int64_t cnt = 1;
    Tick startFrame = 0;
    double sx = 0, sz = 0; ///< Where it fell from.
    double x = 0, z = 0;
};

struct AddSkillMagic {
    enum class Type : std::uint8_t { Cast, Flight, Impact };

    ObjId senderId = 0;
    std::int64_t id = 0; ///< A skill for a cast, otherwise a utility.
    Type type = Type::Cast;
    double x = 0, z = 0, tx = 0, tz = 0; ///< The caster's point and the target's; they travel as whole units.
    ObjId targetId = 0;                  ///< Of a flight.
};

struct Attr {
    ObjId id = 0;
    std::vector<AttrChange> changes; ///< In no fixed order.
};

struct SkillHit {
    ObjId senderId = 0, targetId = 0;
    std::int64_t hp = 0; ///< Damage is negative.
    std::int64_t utilityId = 0;
    bool isDodge = false, isCritical = false, isSide = false, isSpacing = false;
};

struct BuffEffect {
    ObjId id = 0;
    BuffBlock buffs;
};

struct AddMagic {
    ObjId id = 0;
    double x = 0, z = 0;
    int magicType = 0;
    std::int64_t effectID = 0;
};

struct Audio {
    enum class Type : std::uint8_t { SkillCast, UtilityImpact };

    ObjId id = 0;
    std::int64_t soundId = 0;
    Type audioType = Type::SkillCast;
};

struct AddTomb {
    ObjId id = 0;
    std::string_view reviveMonsterId;
    std::int64_t tombeffectID = 0; ///< 0 for the tombstone with its countdown.
    double x = 0, z = 0;
    std::int64_t lifeTime = 0; ///< Seconds until the monster is back.
};

/// In the order of `SyncType`.
using Record = std::variant<Del, State, AddHuman, AddCollect, AddMonster, AddDrop, AddSkillMagic, Attr,
                            SkillHit, BuffEffect, AddMagic, Audio, AddTomb>;

/// Throws a CodecError unless the bytes are exactly one record.
Record readRecord(ByteView bytes);

} // namespace aoi
} // namespace jade
