#include "module/rolePanel/Inside/InsideMsg.h"

#include "engine/core/Log.h"

namespace jade {

void InsideMsg::init() {
    notBuiltYet("InsideMsg.init");
}

} // namespace jade
