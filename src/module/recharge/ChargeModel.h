#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The state of the player's top-ups.
class ChargeModel : public Singleton<ChargeModel> {
public:
    static void setCrossDay(std::int64_t) { notBuiltYet("ChargeModel.setCrossDay"); }
    static void setFirstCharge(int) { notBuiltYet("ChargeModel.setFirstCharge"); }
    static void setChargeCnt(std::int64_t) { notBuiltYet("ChargeModel.setChargeCnt"); }
    static std::int64_t getChargeCnt() {
        notBuiltYet("ChargeModel.getChargeCnt");
        return 0;
    }
    static void setExpRefineStat(int) { notBuiltYet("ChargeModel.setExpRefineStat"); }

    static int getVipLv() { return instance().vipLv_; }
    static void setVipLv(int vipLv) { instance().vipLv_ = vipLv; }
    /// The seconds left of the VIP trial as last received; 0 when none runs.
    static std::int64_t getIsVipExp() { return instance().vipExp_; }
    static void setIsVipExp(std::int64_t vipExp) { instance().vipExp_ = vipExp; }
    /// 1 once the first top-up has been made.
    static int getNum() {
        notBuiltYet("ChargeModel.getNum");
        return 0;
    }

private:
    int vipLv_ = 0;
    std::int64_t vipExp_ = 0;
};

} // namespace jade
