#include "module/Mars/MarsMsg.h"

#include "engine/core/Log.h"

namespace jade {

void MarsMsg::init() {
    notBuiltYet("MarsMsg.init");
}

} // namespace jade
