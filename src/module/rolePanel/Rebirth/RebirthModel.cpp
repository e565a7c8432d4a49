/*
 * Stores the three figures of a samsara reply together, and looks up the karma exchange row for a
 * level, which callers must check for null.
 */
#include "module/rolePanel/Rebirth/RebirthModel.h"

#include "module/rolePanel/RoleTables.h"

namespace jade {

void RebirthModel::setRebirthData(std::int64_t jinshen, std::int64_t yehuo, std::int64_t exchangeCntLeft) {
    RebirthModel& self = instance();
    self.stratum_ = jinshen;
    self.karma_ = yehuo;
    self.exchangeTime_ = exchangeCntLeft;
}

RowPtr<YehuoGetRow> RebirthModel::getStratumInfo(int level) {
    return excel::LunhuiYehuoiGet.find(level);
}

} // namespace jade
