/*
 * Keeps the last inner-power level and experience, and whether the latest update raised the level.
 */
#include "module/rolePanel/Inside/InsideProxy.h"

#include "module/rolePanel/RoleTables.h"

namespace jade {

void InsideProxy::setInsideAttr(std::int64_t lv, std::int64_t exp) {
    InsideProxy& self = instance();
    // Compared before the old level is overwritten; the first update does not count as a rise.
    self.isUp_ = self.insideLv_ < lv && !self.firstShow_;
    self.firstShow_ = false;
    self.insideLv_ = lv;
    self.insideExp_ = exp;
}

std::pair<std::int64_t, std::int64_t> InsideProxy::getInsideAttr() {
    return {instance().insideLv_, instance().insideExp_};
}

bool InsideProxy::isMaxLv() {
    const auto row = excel::RoleInside.find(static_cast<int>(instance().insideLv_));
    // A needExp of 0 marks the top level; a level without a row does not count as one.
    return row && row->needExp == 0;
}

} // namespace jade
