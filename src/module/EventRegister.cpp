/*
 * Starts the message modules one after another by calling the init of each.
 */
#include "module/EventRegister.h"

#include "module/Mars/MarsMsg.h"
#include "module/chat/ChatMsg.h"
#include "module/rolePanel/Inside/InsideMsg.h"
#include "module/rolePanel/Recycle/RecycleMsg.h"

namespace jade {

void EventRegister::init() {
    InsideMsg::init();
    RecycleMsg::init();
    MarsMsg::init();
    ChatMsg::init();
}

} // namespace jade
