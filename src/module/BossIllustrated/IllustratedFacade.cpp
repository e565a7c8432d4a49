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
    // The handbook's icons come from the monsters' table and its totals from the class's bonus table: both
    // are read at start-up. The handbook's own table, the largest of all, is read at the first opening: at
    // start-up it would stay in memory in every fight.
    excel::Monster.find("");
    for (const Job job : allJobs) IllustratedModel::getAttrTab(job).find(0);
    EventManager::AddListener(events::openIllustratedPanel, [] { IllustratedPanel::instance().show(); });
    EventManager::AddListener(events::closeIllustratedPanel, [] { IllustratedPanel::destroy(); });
    EventManager::AddListener(events::gameClearData, [] { IllustratedModel::clearData(); });
}

} // namespace jade
