#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// The rules of the diamond mine.
struct KuangdongRow {
    RewardItem consume; ///< What one exchange costs.
    ROW_FIELDS(consume)
};

namespace excel::huodong {
/// Its one key is "kuangdong".
inline constexpr Table<std::string, KuangdongRow> kuangdong{"huodong/kuangdong"};
} // namespace excel::huodong

} // namespace jade
