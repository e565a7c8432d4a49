/*
 * Closes the window when its `bg` button is clicked.
 */
#include "module/captureTheFlag/CaptureTheFlagTip.h"

#include "component/Widgets.h"

namespace jade {

void CaptureTheFlagTip::onInit() {
    find<Button>("bg").setClick(this, &CaptureTheFlagTip::hide);
}

} // namespace jade
