#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

#include <fmt/format.h>

namespace jade {

/// One level of inner power.
struct RoleInsideRow {
    std::int64_t needExp = 0; ///< Towards the next level; 0 on the top level.
    std::int64_t maxNeigong1 = 0, maxNeigong2 = 0, maxNeigong3 = 0; ///< The pool of each class.
    int neimian = 0;                                                ///< Damage taken off, in parts per 10000.
    std::int64_t recover_1 = 0, recover_2 = 0, recover_3 = 0;       ///< For the server.
    ROW_FIELDS(needExp, maxNeigong1, maxNeigong2, maxNeigong3, neimian, recover_1, recover_2, recover_3)

    /// 0 for a class outside the three.
    std::int64_t poolOf(int job) const {
        switch (job) {
        case 1: return maxNeigong1;
        case 2: return maxNeigong2;
        case 3: return maxNeigong3;
        default: return 0;
        }
    }
};

/// The cultivation that a rebirth takes from the one before.
struct ZhuanshengRow {
    std::int64_t exp = 0;
    ROW_FIELDS(exp)
};

/// What one exchange of bound money gives at a level, and what it costs.
struct XiuweiGetRow {
    std::int64_t xiuwei = 0, bindmoney = 0;
    ROW_FIELDS(xiuwei, bindmoney)
};

/// One stage of samsara.
struct LunhuiRow {
    std::int64_t consume = 0; ///< The karma that reaching it takes.
    int groupId = 0;          ///< Its realm, from 1 to 6.
    int lv = 0;               ///< Within the realm, from 1 to 6.
    std::string name;
    ROW_FIELDS(consume, groupId, lv, name)
};

struct YehuoGetRow {
    std::int64_t yehuo = 0, bindmoney = 0;
    ROW_FIELDS(yehuo, bindmoney)
};

namespace excel {
inline constexpr Table<int, RoleInsideRow> RoleInside{"RoleInside"};
/// By the rebirth that is reached.
inline constexpr Table<int, ZhuanshengRow> Zhuansheng{"Zhuansheng"};
/// What a rebirth grants a class; see `zhuanshengKey`.
inline constexpr Table<std::string, AttrRow> ZhuanshengAttr{"ZhuanshengAttr"};
/// By level, from 81.
inline constexpr Table<int, XiuweiGetRow> ZhuanshengXiuweiGet{"ZhuanshengXiuweiGet"};
inline constexpr Table<int, LunhuiRow> Lunhui{"Lunhui"};
/// What a stage grants a class; see `lunhuiKey`.
inline constexpr Table<std::string, AttrRow> LunhuiAttr{"LunhuiAttr"};
/// By level, from 111.
inline constexpr Table<int, YehuoGetRow> LunhuiYehuoiGet{"LunhuiYehuoiGet"};
/// A whole set of attributes for each class, for balancing; nothing reads it in play.
inline constexpr Table<int, AttrRow> JobTest{"JobTest"};
} // namespace excel

inline std::string zhuanshengKey(int job, std::int64_t turn) {
    return fmt::format("zhuansheng_{}_{}", job, turn);
}
inline std::string lunhuiKey(int job, std::int64_t stage) {
    return fmt::format("lunhui_{}_{}", job, stage);
}

} // namespace jade
