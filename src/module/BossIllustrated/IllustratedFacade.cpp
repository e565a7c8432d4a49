#include "module/BossIllustrated/IllustratedFacade.h"

#include "common/CreatureTables.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedModel.h"
#include "module/BossIllustrated/IllustratedMsg.h"
#include "module/BossIllustrated/IllustratedPanel.h"

namespace jade {

void IllustratedFacade::init() {
    IllustratedMsg::init();
    // The handbook's table is the largest of all, its icons come from the monsters' table and its totals from
    // the class's bonus table: all are read at start-up, so that the window's first opening stays short.
    excel::handbook.find("");
    excel::Monster.find("");
    for (const Job job : allJobs) IllustratedModel::getAttrTab(job).find(0);
    EventManager::AddListener(events::openIllustratedPanel, [] { IllustratedPanel::instance().show(); });
    EventManager::AddListener(events::closeIllustratedPanel, [] { IllustratedPanel::destroy(); });
    EventManager::AddListener(events::gameClearData, [] { IllustratedModel::clearData(); });
}

} // namespace jade
