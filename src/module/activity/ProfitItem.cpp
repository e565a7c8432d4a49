#include "module/activity/ProfitItem.h"

#include "component/Widgets.h"

namespace jade {

void ProfitItem::onInit(const std::string& itemId, std::int64_t count) {
    // The count is written once, below the slot.
    slot_.in(find<Node>("gridBg")).onInit({.id = itemId});
    find<Text>("txtCont").setText(fmt::format("X{}", count));
}

} // namespace jade
