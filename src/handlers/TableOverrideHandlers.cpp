// Table overrides.

#include "Handle.h"

#include "module/update/UpdateExcel.h"
#include "wire/ServerMessages.h"

namespace jade::Handle {

void marketActMgrCnfList(const server::marketActMgrCnfList& message) {
    UpdateExcel::init(message);
}

void marketActMgrCnfRecord(const server::marketActMgrCnfRecord& message) {
    UpdateExcel::update(message.name, message.stamp, message.cnf);
}

} // namespace jade::Handle
