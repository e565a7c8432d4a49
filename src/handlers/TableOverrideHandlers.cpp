// Table overrides.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void marketActMgrCnfList(const server::marketActMgrCnfList&) {
    notBuiltYet("Handle.marketActMgrCnfList");
}

void marketActMgrCnfRecord(const server::marketActMgrCnfRecord&) {
    notBuiltYet("Handle.marketActMgrCnfRecord");
}

} // namespace jade::Handle
