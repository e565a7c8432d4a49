#include "Global.h"

#include "Handle.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "manager/UIManager.h"
#include "module/EventRegister.h"
#include "utils/Loader.h"
#include "utils/Tweener.h"

namespace jade {

void Global::init() {
    Random::instance().seed(static_cast<std::uint64_t>(Clock::instance().unixTime()));
    Device::keepAwake();
    Loader::init();
    Tweener::instance(); // Starts the timer service too.
    Handle::setup();
    UIManager::init();
    EventRegister::init();
}

} // namespace jade
