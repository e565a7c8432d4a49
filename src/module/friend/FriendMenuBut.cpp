#include "module/friend/FriendMenuBut.h"

#include "component/Widgets.h"
#include "store/FriendManager.h"

namespace jade {

void FriendMenuBut::onInit(const MenuEntry& entry) {
    action_ = entry.id;
    find<Text>("txtButton").setText(entry.name);
    node().get<Button>().setClick(this, &FriendMenuBut::onClick);
}

void FriendMenuBut::onClick() const {
    // A copy, as the action may fill the menu for someone else.
    if (const auto player = userData_) FriendManager::menuClickById(action_, *player);
}

} // namespace jade
