/*
 * Switches the character window between its five tab views and passes the player's attribute and
 * equipment changes on to the role view. Showing the window, setTabIndex and tabClick go through
 * tabs_, whose handler selectTab hides the views built so far, builds the wanted one if needed and
 * shows it. Changes are forwarded only while the window is shown and stype_ is TYPE_HERO; whatever
 * is missed meanwhile is made up by dressing the role view from PlayerManager whenever its tab is
 * selected.
 */
#include "module/rolePanel/RolePanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/bag/Tips/SuitTips.h"
#include "module/fashion/FashionPanel.h"
#include "module/rolePanel/Inside/InsideView.h"
#include "module/rolePanel/Rebirth/RebirthPanel.h"
#include "module/rolePanel/Recycle/RecycleView.h"
#include "module/rolePanel/RoleEvents.h"
#include "module/rolePanel/RoleView.h"
#include "module/rolePanel/SettingSkillPanel.h"
#include "module/rolePanel/SkillPanel.h"
#include "module/shop/ShopEvents.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

// Null also when the role view exists but the window is hidden, since the views stay in views_
// after their first selection.
RoleView* builtRoleView() {
    RolePanel* window = RolePanel::ifShown();
    return window ? RoleView::ifBuilt() : nullptr;
}

void dressRoleView(RoleView& view) {
    const PlayerRecord& player = PlayerManager::player();
    view.updateWingMode(player.wingId, player.sex);
    view.updateView(&player, PlayerManager::equipList(), player.roleAttr ? &*player.roleAttr : nullptr);
}

} // namespace

void RolePanel::openOnHero() {
    RolePanel& window = instance();
    window.show();
    window.updateRolwView(TYPE_HERO);
}

// The order matters: onShow selects the role tab, so the skill tab is chosen after show(), and the
// slot is stored before onSetting because the editor reads it when it offers the skills.
void RolePanel::showSkillSetting(int index) {
    RolePanel& window = instance();
    window.show();
    window.setTabIndex(SKILL);
    SettingSkillPanel::lastSkillSelectIndex() = index;
    SkillPanel::instance().onSetting();
}

void RolePanel::updteProperty(const AttrBlock& attr) {
    // A view that is not null implies a shown window, which is why ifShown() can be dereferenced
    // on the right of the test.
    if (RoleView* view = builtRoleView(); view && ifShown()->stype_ == TYPE_HERO) view->updteProperty(&attr);
}

void RolePanel::updateEquip(const ItemList& changed) {
    if (RoleView* view = builtRoleView(); view && ifShown()->stype_ == TYPE_HERO) view->updateEquip(changed);
}

void RolePanel::delEquip(const ItemList& removed) {
    if (RoleView* view = builtRoleView(); view && ifShown()->stype_ == TYPE_HERO) view->delEquip(removed);
}

void RolePanel::onInit() {
    for (const TabEntry& entry : tabList) tabs_.add(entry.id, find<Toggle>(entry.tabName));
    find<Button>("Close").setClick(this, &RolePanel::onClose);
    stype_ = TYPE_HERO;
    selectIndex_ = ROLE;
    tabs_.select(ROLE);
}

void RolePanel::onShow() {
    selectIndex_ = ROLE;
    tabs_.select(ROLE);
}

void RolePanel::onHide() {
    if (RoleView* view = RoleView::ifBuilt()) view->recoveryItem();
}

void RolePanel::onClose() {
    EventManager::Notify(events::reolePanelClose);
    EventManager::Notify(events::ShortcutHide);
    // The fashion panel puts back what was tried on as it hides.
    FashionPanel::hideIfShown();
    hide();
}

// Any other type is only recorded, and from then on the three static updates are dropped until
// TYPE_HERO is set again.
void RolePanel::updateRolwView(int stype) {
    stype_ = stype;
    if (stype != TYPE_HERO) return;
    for (const TabEntry& entry : tabList) find<Node>(entry.tabName).SetActive(true);
    if (RoleView* view = RoleView::ifBuilt()) dressRoleView(*view);
}

void RolePanel::setTabIndex(int index) {
    if (index >= ROLE && index <= RETURN) tabs_.select(index);
}

void RolePanel::tabClick(int index, bool flag) {
    if (flag && index >= ROLE && index <= RETURN) tabs_.select(index);
}

void RolePanel::selectTab(int index) {
    selectIndex_ = index;
    if (RoleView* view = RoleView::ifBuilt()) view->resetRoleView();
    // A tab that is selected again also hides first, so that its view runs through hiding and showing.
    for (int other = ROLE; other <= RETURN; ++other)
        if (Panel* view = viewOf(other)) view->hide();
    Panel& view = buildView(index);
    // buildView returns the RoleView for ROLE, so the cast holds. Dressing comes before show().
    if (index == ROLE) dressRoleView(static_cast<RoleView&>(view));
    view.show();
    SuitTips::hideIfShown();
    EventManager::Notify(events::ShortcutHide);
}

// Tabs count from 1 and places from 0: RECYCLE is 4 and sits at place 3. An index outside the five
// makes at() throw.
Panel* RolePanel::viewOf(int index) const {
    return views_.at(static_cast<std::size_t>(index - 1)).get();
}

// The first call for a tab attaches its view to this window and keeps a reference; later calls
// return the held view without attaching it twice. RETURN takes the default branch.
Panel& RolePanel::buildView(int index) {
    Ref<Panel>& held = views_.at(static_cast<std::size_t>(index - 1));
    if (held) return *held;
    Panel* view = nullptr;
    switch (index) {
    case ROLE: view = &RoleView::instance(); break;
    case SKILL: view = &SkillPanel::instance(); break;
    case INSIDE: view = &InsideView::instance(); break;
    case RECYCLE: view = &RecycleView::instance(); break;
    default: view = &RebirthPanel::instance(); break;
    }
    node().addChild(*view);
    held = *view;
    return *view;
}

} // namespace jade
