/*
 * Closes the rules when the window's root node is tapped.
 */
#include "module/expMission/ExpMissionTip.h"

#include "component/Widgets.h"

namespace jade {

void ExpMissionTip::onInit() {
    node().get<Button>().setClick(this, &ExpMissionTip::hide);
}

} // namespace jade
