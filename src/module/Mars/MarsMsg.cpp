/*
 * Passes the server's war god data on in two steps, from the incoming event to MarsProxy and from
 * there to the views.
 */
#include "module/Mars/MarsMsg.h"

#include "manager/EventManager.h"
#include "module/Mars/MarsEvents.h"
#include "module/Mars/MarsProxy.h"
#include "wire/Msg.h"

namespace jade {
namespace {

void C_MarsInfo(std::int64_t cntLeft, std::int64_t secLeft, const std::vector<int>& state) {
    // Stored before the notice goes out, since MarsView reads the proxy when it hears it.
    MarsProxy::setMarsInfo(cntLeft, secLeft, state);
    EventManager::Notify(events::marsUpdateInfo);
}

} // namespace

void MarsMsg::init() {
    EventManager::AddListener(events::marsInfo, &C_MarsInfo);
}

void MarsMsg::C_Mars_Query() {
    Msg::zhanshenQuery();
}

} // namespace jade
