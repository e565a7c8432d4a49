// Table overrides. The tables are those of the events, so their menu is asked for again after each.

#include "Handle.h"

#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/update/UpdateExcel.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade::Handle {

void marketActMgrCnfList(const server::marketActMgrCnfList& message) {
    UpdateExcel::init(message);
    Msg::marketActMgrOpenList();
}

void marketActMgrCnfRecord(const server::marketActMgrCnfRecord& message) {
    UpdateExcel::update(message.name, message.stamp, message.cnf);
    RechargeFeedback::clearData();
    Msg::marketActMgrOpenList();
}

} // namespace jade::Handle
