/*
 * Passes rebirth requests to the server and handles its pushes.
 */
#include "module/rolePanel/Recycle/RecycleMsg.h"

#include "manager/EventManager.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "module/rolePanel/Recycle/RecycleProxy.h"
#include "wire/Msg.h"

namespace jade {
namespace {

void S_Recycle_Update(std::int64_t zhuan, std::int64_t xiuwei, std::int64_t exchangeCntLeft) {
    // The proxy is filled first, since the listeners read it; it raises the exchange event itself,
    // ahead of the general one sent here.
    RecycleProxy::setZhuansheng(zhuan, xiuwei, exchangeCntLeft);
    EventManager::Notify(events::recycleUpdateInfo);
}

} // namespace

void RecycleMsg::init() {
    EventManager::AddListener(events::recycleChange, &S_Recycle_Update);
}

void RecycleMsg::C_Recycle_Up() {
    Msg::zhuanshengUp();
}

void RecycleMsg::C_Recycle_Buy() {
    Msg::zhuanshengBuy();
}

} // namespace jade
