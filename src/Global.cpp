#include "Global.h"

#include "Handle.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "manager/UIManager.h"
#include "utils/Loader.h"

namespace jade {

void Global::init() {
    Random::instance().seed(static_cast<std::uint64_t>(Clock::instance().unixTime()));
    Device::keepAwake();
    Loader::init();
    Handle::setup();
    UIManager::init();
}

} // namespace jade
