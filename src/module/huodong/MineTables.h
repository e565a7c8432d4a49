#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// The rules of the diamond mine.
struct KuangdongRow {
    RewardItem consume; ///< What one exchange costs.
    /// What the map window marks; empty unless the server names it.
    std::string collectId;
    ROW_FIELDS(consume, collectId)
};

namespace excel::huodong {
/// Its one key is "kuangdong".
inline constexpr Table<std::string, KuangdongRow> kuangdong{"huodong/kuangdong"};
} // namespace excel::huodong

} // namespace jade
