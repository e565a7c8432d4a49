#include "module/chat/ChatMsg.h"

#include "engine/core/Log.h"

namespace jade {

void ChatMsg::init() {
    notBuiltYet("ChatMsg.init");
}

} // namespace jade
