#pragma once

#include "engine/core/Context.h"
#include "store/Attributes.h"
#include "utils/Table.h"

#include <utility>

namespace jade {

struct XiuweiGetRow;

/// The rebirths, the cultivation and the exchanges left that the server last pushed, kept across logouts.
class RecycleProxy : public Singleton<RecycleProxy> {
public:
    static constexpr int notPushed = -1;

    static void setZhuansheng(std::int64_t zhuan, std::int64_t xiuwei, std::int64_t exchangeCntLeft);
    /// The rebirths, -1 before the first push, and the cultivation.
    static std::pair<std::int64_t, std::int64_t> getZhuansheng();
    static std::int64_t getExchangeTime() { return instance().exchangeTime_; }
    static int getLevel();
    static int getMaxLv();
    /// The cultivation of the next rebirth; 0 at the top, and before the first push.
    static std::int64_t getRecycleNeedExp();
    /// What the present rebirth grants the player's class, and what the next grants; the next repeats the
    /// present one at the top.
    static std::pair<AttrRow, AttrRow> getRecycleAttr();
    static RowPtr<XiuweiGetRow> getStrengthInfo(int level);

private:
    std::int64_t turn_ = notPushed;
    std::int64_t selfStrength_ = 0;
    std::int64_t exchangeTime_ = 0;
};

} // namespace jade
