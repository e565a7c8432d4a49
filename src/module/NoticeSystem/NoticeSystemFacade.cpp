/*
 * Routes two sources of notice text into the queue and wakes the banner whenever a text joins it.
 */
#include "module/NoticeSystem/NoticeSystemFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/NoticeSystem/NoticeSystemEvents.h"
#include "module/NoticeSystem/NoticeSystemModel.h"
#include "module/NoticeSystem/NoticeSystemPanel.h"

namespace jade {

void NoticeSystemFacade::init() {
    EventManager::AddListener(events::S_SetMsg, &NoticeSystemModel::serverAddMsg);
    EventManager::AddListener(events::S_SetNotice, &NoticeSystemModel::setMessage);
    EventManager::AddListener(events::showNotice, [] { NoticeSystemPanel::instance().showNotice(); });
    EventManager::AddListener(events::gameClearData, [] {
        // When no banner has been built there is nothing to switch off, so the null result is
        // passed over.
        if (NoticeSystemPanel* banner = NoticeSystemPanel::ifBuilt()) banner->clearData();
    });
}

} // namespace jade
