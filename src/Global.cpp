#include "Global.h"

#include "Handle.h"
#include "component/Grid.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/templates/Templates.h"
#include "manager/UIManager.h"
#include "module/EventRegister.h"
#include "module/bag/Tips/ItemPanel.h"
#include "store/BagManager.h"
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
    Templates::instance().registerScript<Grid>("component.Grid");
    BagManager::init();
    Grids::instance().showItemTips = [](const GridSlotData& slot) { ItemPanel::showItemTips(slot); };
    EventRegister::init();
}

} // namespace jade
