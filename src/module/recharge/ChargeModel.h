#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The state of the player's top-ups.
class ChargeModel {
public:
    static void setCrossDay(std::int64_t) { notBuiltYet("ChargeModel.setCrossDay"); }
    static void setFirstCharge(int) { notBuiltYet("ChargeModel.setFirstCharge"); }
    static void setChargeCnt(std::int64_t) { notBuiltYet("ChargeModel.setChargeCnt"); }
    static std::int64_t getChargeCnt() {
        notBuiltYet("ChargeModel.getChargeCnt");
        return 0;
    }
    static void setVipLv(int) { notBuiltYet("ChargeModel.setVipLv"); }
    static void setExpRefineStat(int) { notBuiltYet("ChargeModel.setExpRefineStat"); }
    static void setIsVipExp(std::int64_t) { notBuiltYet("ChargeModel.setIsVipExp"); }
};

} // namespace jade
