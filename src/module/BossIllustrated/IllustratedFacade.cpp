#include "module/BossIllustrated/IllustratedFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedModel.h"
#include "module/BossIllustrated/IllustratedMsg.h"
#include "module/BossIllustrated/IllustratedPanel.h"

namespace jade {

void IllustratedFacade::init() {
    IllustratedMsg::init();
    EventManager::AddListener(events::openIllustratedPanel, [] { IllustratedPanel::instance().show(); });
    EventManager::AddListener(events::closeIllustratedPanel, [] { IllustratedPanel::destroy(); });
    EventManager::AddListener(events::gameClearData, [] { IllustratedModel::clearData(); });
}

} // namespace jade
