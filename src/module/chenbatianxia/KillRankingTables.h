#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// How long a run of kills of this length lasts to be counted, in seconds. The server's.
struct CbtxKillTimeRow {
    int time = 0;
    ROW_FIELDS(time)
};

/// What taking part in the battle earns. The server's.
struct ChengBaiTianXiaRow {
    RewardList participation;
    ROW_FIELDS(participation)
};

namespace excel {
inline constexpr Table<int, CbtxKillTimeRow> CbtxKillTime{"CbtxKillTime"};
} // namespace excel

namespace excel::huodong {
inline constexpr Table<std::string, ChengBaiTianXiaRow> ChengBaiTianXia{"huodong/ChengBaiTianXia"};
} // namespace excel::huodong

} // namespace jade
