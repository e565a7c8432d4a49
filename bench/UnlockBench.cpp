/*
 * Hands STAYS_FLAT three actions that have no time budget here: showing two panels, and raising an
 * event followed by a wait for its effects.
 */
#include "StaysFlat.h"
#include "manager/EventManager.h"
#include "module/strengthen/StrengthenPanel.h"
#include "module/systemOpen/SystemOpenEvents.h"
#include "module/systemSet/SystemSetPanel.h"

namespace jade {
namespace {

STAYS_FLAT(settings, SystemSetPanel::instance().show())
STAYS_FLAT(becomeStronger, StrengthenPanel::instance().show(); StrengthenPanel::instance().selectTypeItem(2))
STAYS_FLAT(featureOpened, EventManager::Notify(events::gmOpenSystem, "Mars"); client.wait(2.5))

} // namespace
} // namespace jade
