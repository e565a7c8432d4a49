// Castle siege and worship.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void sbkQueryApply(const server::sbkQueryApply&) {
    notBuiltYet("Handle.sbkQueryApply");
}

void sbkQueryApplyDetail(const server::sbkQueryApplyDetail&) {
    notBuiltYet("Handle.sbkQueryApplyDetail");
}

void sbkQueryLord(const server::sbkQueryLord&) {
    notBuiltYet("Handle.sbkQueryLord");
}

void sbkQueryPrize(const server::sbkQueryPrize&) {
    notBuiltYet("Handle.sbkQueryPrize");
}

void worshipUpdateInfo(const server::worshipUpdateInfo&) {
    notBuiltYet("Handle.worshipUpdateInfo");
}

} // namespace jade::Handle
