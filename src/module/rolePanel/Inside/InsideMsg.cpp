/*
 * Passes the server's inner-power figures to InsideProxy and sends the request to raise the level.
 */
#include "module/rolePanel/Inside/InsideMsg.h"

#include "manager/EventManager.h"
#include "module/rolePanel/Inside/InsideEvents.h"
#include "module/rolePanel/Inside/InsideProxy.h"
#include "wire/Msg.h"

namespace jade {
namespace {

void S_Inside_Update(std::int64_t neigongLv, std::int64_t neigongExp) {
    InsideProxy::setInsideAttr(neigongLv, neigongExp);
    // The event carries no figures, so the proxy must be set before listeners hear of the change.
    EventManager::Notify(events::insideUpdateInfo);
}

} // namespace

void InsideMsg::init() {
    EventManager::AddListener(events::insideChange, &S_Inside_Update);
}

void InsideMsg::C_Inside_Up() {
    Msg::neigongUp();
}

} // namespace jade
