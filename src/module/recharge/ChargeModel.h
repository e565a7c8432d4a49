#pragma once

#include "engine/core/Context.h"

namespace jade {

/// The state of the player's top-ups. Every login overwrites all of it but the special packs' switch.
class ChargeModel : public Singleton<ChargeModel> {
public:
    /// 1 once the gift for the first top-up is taken.
    static int getNum() { return instance().first_; }
    /// Also redraws the first top-up button and the list of what to do next, which both read it.
    static void setFirstCharge(int flag);
    /// All that the player has topped up, in gold.
    static std::int64_t getChargeCnt() { return instance().chargeCnt_; }
    static void setChargeCnt(std::int64_t cnt) { instance().chargeCnt_ = cnt; }
    static int getVipLv() { return instance().vipLv_; }
    static void setVipLv(int vipLv) { instance().vipLv_ = vipLv; }
    /// The seconds left of the VIP trial as last received; 0 when none runs.
    static std::int64_t getIsVipExp() { return instance().vipExp_; }
    static void setIsVipExp(std::int64_t vipExp) { instance().vipExp_ = vipExp; }
    /// 1 while experience refining is offered. Setting it, or the day, redraws the list of what to do next.
    static int getExpRefineStat() { return instance().expRefineStat_; }
    static void setExpRefineStat(int state);
    /// The server day.
    static std::int64_t getCrossDay() { return instance().serverDays_; }
    static void setCrossDay(std::int64_t serverDay);
    /// 1 while the special packs are on sale.
    static int getSpecialShow() { return instance().isShow_; }
    static void setSpecialShow(int show) { instance().isShow_ = show; }

private:
    int first_ = 0;
    std::int64_t chargeCnt_ = 0;
    int vipLv_ = 0;
    std::int64_t vipExp_ = 0;
    int expRefineStat_ = 0;
    std::int64_t serverDays_ = 0;
    int isShow_ = 0;
};

} // namespace jade
