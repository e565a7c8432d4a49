#pragma once

#include <type_traits>

/// The codes that the tables, the server and every feature share. The plain enums compare with the numbers of
/// a message as they are. A code from outside may be none of those named here.
namespace jade {

/// A character's class. JOB_ANY occurs only in tables.
enum Job : int { JOB_ANY, JOB_WARRIOR, JOB_MASTER, JOB_TAOIST };
inline constexpr Job allJobs[] = {JOB_WARRIOR, JOB_MASTER, JOB_TAOIST};
/// SEX_ANY occurs only in tables.
enum Sex : int { SEX_ANY, SEX_MAN, SEX_WOMAN };

/// Where a piece is worn. Rings and bracelets have the positions 1 and 2, all others only 1.
enum Area : int {
    AREA_NONE,
    AREA_WEAPON,
    AREA_HELMET,
    AREA_NECKLACE,
    AREA_RING,
    AREA_MEDAL,
    AREA_CLOTHING,
    AREA_SHOES,
    AREA_WAISTBAND,
    AREA_BRACELET,
    AREA_SHOULDER,
    AREA_KNEECAP,
    AREA_VIZARD,
    AREA_PENDANT,
    AREA_SOUL_BEAD,
    AREA_BLOOD_CHIT,
    AREA_SHIELD,
    AREA_GEM,
    AREA_JADE,
    AREA_TOJUE,  ///< The paralysis ring or the protection ring.
    AREA_TOJUE2, ///< The revival ring.
    AREA_FASHION,
};

constexpr int positionsOf(Area area) {
    return area == AREA_RING || area == AREA_BRACELET ? 2 : 1;
}

enum Quality : int {
    QUALITY_WHITE = 1,
    QUALITY_GREEN,
    QUALITY_BLUE,
    QUALITY_PURPLE,
    QUALITY_RED,
    QUALITY_ORANGE,
};

enum ItemType : int { TYPE_PROP = 1, TYPE_EQUIP = 2, TYPE_USE = 3, TYPE_DRUGS = 5 };

/// What a row of the recycling list selects pieces by.
enum RecycleCondition : int { REC_CONDITION_LEVEL = 1, REC_CONDITION_ZHUAN, REC_CONDITION_ITEMTYPE };

/// The suit that a piece belongs to. Bai, Shen and Zhu are the epic suit's families, in rising order.
enum class EquipType { Ordinary, God, Bai, Shen, Zhu };

/// Precious is the warehouse of treasure digging.
enum class BagKind { Bag = 1, Warehouse, Precious };

enum class GuildOffice { None, Leader, ViceLeader, Elder, Member };

/// Lets fmt print a plain enum as its number, for the keys and paths that are made from one.
template <class Code>
    requires(std::is_enum_v<Code> && std::is_convertible_v<Code, int>)
constexpr int format_as(Code code) {
    return code;
}

/// The largest count of items that a request to use, buy or offer them can carry.
inline constexpr int mostPerRequest = 1023;

} // namespace jade
