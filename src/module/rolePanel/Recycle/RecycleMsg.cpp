#include "module/rolePanel/Recycle/RecycleMsg.h"

#include "engine/core/Log.h"

namespace jade {

void RecycleMsg::init() {
    notBuiltYet("RecycleMsg.init");
}

} // namespace jade
