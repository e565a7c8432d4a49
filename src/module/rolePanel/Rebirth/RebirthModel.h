#pragma once

#include "engine/core/Context.h"
#include "utils/Table.h"

#include <cstdint>

namespace jade {

struct YehuoGetRow;

/// The stage of samsara, the karma and the exchanges left that the server last sent, kept across logouts.
class RebirthModel : public Singleton<RebirthModel> {
public:
    /// The login's figure stands until the view's first query is answered.
    static void setYehuo(std::int64_t value) { instance().karma_ = value; }
    static void setRebirthData(std::int64_t jinshen, std::int64_t yehuo, std::int64_t exchangeCntLeft);
    static std::int64_t getClass() { return instance().stratum_; }
    static std::int64_t getYeli() { return instance().karma_; }
    static std::int64_t getExchangeTime() { return instance().exchangeTime_; }
    static RowPtr<YehuoGetRow> getStratumInfo(int level);

private:
    std::int64_t stratum_ = 0;
    std::int64_t karma_ = 0;
    std::int64_t exchangeTime_ = 0;
};

} // namespace jade
