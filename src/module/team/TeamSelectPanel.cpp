/*
 * Fills a shared MenuBox with the actions for a player, and tells listeners to hide the head
 * whenever the menu is closed through onClose.
 */
#include "module/team/TeamSelectPanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/team/TeamEvents.h"

namespace jade {
namespace {

constexpr Vec2 emptyFrame{215, 90};
constexpr Vec2 buttonPlace{166, 70};

} // namespace

void TeamSelectPanel::onInit() {
    box_ = MenuBox(node(), {this, &TeamSelectPanel::onClose});
    find<Button>("Bg/close").setClick(this, &TeamSelectPanel::onClose);
}

void TeamSelectPanel::showMenu(const MenuUserData& data, RelationType sType,
                               std::vector<MenuAction> customButList) {
    std::vector<MenuAction> actions = MenuBox::actionsFor(sType, std::move(customButList));
    std::erase(actions, MenuAction::Trade);
    box_.fill(data, actions);
}

// Call it after showMenu, since the height comes from the buttons then shown: three buttons make a
// column of 3 * 70 = 210 and a frame of 215 by 300.
void TeamSelectPanel::setPanelHeight() {
    const float column = buttonPlace.y * static_cast<float>(box_.shownButtons());
    box_.resize(emptyFrame + Vec2(0, column), {buttonPlace.x, column});
}

void TeamSelectPanel::onClose() {
    EventManager::Notify(events::hideHead);
    hide();
}

} // namespace jade
