/*
 * The root node is itself the button that hides the window, and setText turns written line breaks
 * into real ones.
 */
#include "module/common/CommonTip.h"

#include "component/Widgets.h"
#include "utils/Text.h"

namespace jade {

void CommonTip::onInit() {
    node().get<Button>().setClick(this, &CommonTip::hide);
}

void CommonTip::setText(std::string_view text) {
    find<Text>("Content/Text").setText(unescapeLineBreaks(text));
}

} // namespace jade
