/*
 * Passes samsara requests to the server and turns its reply into local events. Nothing is received
 * until init has added the listener.
 */
#include "module/rolePanel/Rebirth/RebirthMsg.h"

#include "manager/EventManager.h"
#include "module/rolePanel/Rebirth/RebirthEvents.h"
#include "module/rolePanel/Rebirth/RebirthModel.h"
#include "wire/Msg.h"

namespace jade {
namespace {

void S_Rebirth_Update(std::int64_t jinshen, std::int64_t yehuo, std::int64_t exchangeCntLeft) {
    // Stored before the two events go out, because their listeners take no arguments and read the
    // model instead.
    RebirthModel::setRebirthData(jinshen, yehuo, exchangeCntLeft);
    EventManager::Notify(events::rebirthUpdateInfo);
    EventManager::Notify(events::rebirthKarmaUpdate);
}

} // namespace

void RebirthMsg::init() {
    EventManager::AddListener(events::rebirthUpdate, &S_Rebirth_Update);
}

void RebirthMsg::C_Rebirth_Query() {
    Msg::lunhuiQuery();
}

void RebirthMsg::C_Rebirth_Up() {
    Msg::lunhuiUp();
}

void RebirthMsg::C_Rebirth_Buy() {
    Msg::lunhuiBuy();
}

} // namespace jade
