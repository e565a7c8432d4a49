#include "module/mainUI/HomeFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/mainUI/HomeProxy.h"
#include "module/systemOpen/OpenSystemController.h"

namespace jade {

void HomeFacade::init() {
    OpenSystemController::instance().init();
    EventManager::AddListener(events::gameClearData, [] {
        OpenSystemController::instance().gameClearData(); // It needs the list to undo the locks.
        HomeProxy::gameClearData();
    });
}

} // namespace jade
