/*
 * Shows the player menu in a window of its own, leaving the choice of actions and the layout to
 * MenuBox.
 */
#include "module/friend/FriendInfoPanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/team/TeamEvents.h"

namespace jade {

void FriendInfoPanel::onInit() {
    box_ = MenuBox(node());
    find<Button>("Bg/close").setClick(this, &FriendInfoPanel::onClose);
}

void FriendInfoPanel::showMenu(const MenuUserData& data, RelationType sType,
                               std::vector<MenuAction> customButList) {
    box_.fill(data, MenuBox::actionsFor(sType, std::move(customButList)));
}

void FriendInfoPanel::onClose() {
    hide();
    // Sent from the close button's handler alone: hiding the window by another path does not pass
    // here.
    EventManager::Notify(events::hideHead);
}

} // namespace jade
