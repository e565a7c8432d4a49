// Top-up, VIP and month cards.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void chargestepInfo(const server::chargestepInfo&) {
    notBuiltYet("Handle.chargestepInfo");
}

void investInfo(const server::investInfo&) {
    notBuiltYet("Handle.investInfo");
}

void monthCardBuy(const server::monthCardBuy&) {
    notBuiltYet("Handle.monthCardBuy");
}

void monthCardQuery(const server::monthCardQuery&) {
    notBuiltYet("Handle.monthCardQuery");
}

void monthCardReward(const server::monthCardReward&) {
    notBuiltYet("Handle.monthCardReward");
}

void specialchargeInfo(const server::specialchargeInfo&) {
    notBuiltYet("Handle.specialchargeInfo");
}

void specialchargeShowInfo(const server::specialchargeShowInfo&) {
    notBuiltYet("Handle.specialchargeShowInfo");
}

void vipDailyChargeInfo(const server::vipDailyChargeInfo&) {
    notBuiltYet("Handle.vipDailyChargeInfo");
}

void vipTakeDailyChargeGift(const server::vipTakeDailyChargeGift&) {
    notBuiltYet("Handle.vipTakeDailyChargeGift");
}

void vipTakeVipGift(const server::vipTakeVipGift&) {
    notBuiltYet("Handle.vipTakeVipGift");
}

void vipVipExp(const server::vipVipExp&) {
    notBuiltYet("Handle.vipVipExp");
}

void vipVipInfo(const server::vipVipInfo&) {
    notBuiltYet("Handle.vipVipInfo");
}

void vipVipLvChange(const server::vipVipLvChange&) {
    notBuiltYet("Handle.vipVipLvChange");
}

// The client has no use for this one.
void chargeRe(const server::chargeRe&) {}

} // namespace jade::Handle
