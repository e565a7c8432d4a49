/*
 * Runs the refining window: it builds the shared piece picker, then switches between three tabs
 * that are built when first selected. A toggle click reaches `onTabClick`, which hides the old
 * view, builds or finds the new one, and calls its `recovery` before showing it. `selectIndex_`
 * holds the current tab. Closing clears the proxy first and destroys the window last.
 */
#include "module/equipBaptize/EquipBaptizePanel.h"

#include "component/Widgets.h"
#include "manager/AudioManager.h"
#include "manager/CommonEvents.h"
#include "module/equipBaptize/EquipBaptize.h"
#include "module/equipBaptize/EquipBaptizeMsg.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"
#include "module/equipBaptize/EquipResolve.h"
#include "module/equipBaptize/EquipShift.h"
#include "module/forging/EquipSelectView.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr Color otherColor{0.51f, 0.41f, 0.27f};
constexpr Color selectedColor{0.79f, 0.66f, 0.37f};

struct TabRow {
    int id;
    std::string_view viewName;
};

// Lookups go by id, so the order of the rows does not matter. The name is also the toggle's node:
// BAPTIZE gives "toggleGroup/equipBaptize".
constexpr TabRow tabList[] = {
    {EquipBaptizePanel::BAPTIZE, "equipBaptize"},
    {EquipBaptizePanel::RESOLVE, "equipResolve"},
    {EquipBaptizePanel::SHIFT, "equipShift"},
};

std::string togglePath(const TabRow& row) {
    return fmt::format("toggleGroup/{}", row.viewName);
}

} // namespace

EquipBaptizePanel::EquipBaptizePanel() = default;
EquipBaptizePanel::~EquipBaptizePanel() = default;

void EquipBaptizePanel::onInit() {
    EquipBaptizeMsg::load();
    // Has to differ from BAPTIZE, or the selection at the end of `onInit` would return at once as
    // already made.
    selectIndex_ = 0;
    picker_ = EquipSelectView::create();
    find<Node>("equipSelectNode").addChild(*picker_);
    picker_->onInit();
    picker_->onShow();
    // Must come before the first tab is built: the refine tab fetches the picker from the proxy in
    // its own `onInit`.
    EquipBaptizeProxy::setEquipSelectView(picker_.get());

    find<Button>("baptizeClose").setClick(this, &EquipBaptizePanel::onCloseClick);
    for (const TabRow& row : tabList) {
        Toggle& toggle = find<Toggle>(togglePath(row));
        toggle.setIsOnWithoutNotify(false);
        toggle.find<Text>("txtType").setColor(otherColor);
        toggle.setClick(this, [this, id = row.id](bool isOn) { onTabClick(id, isOn); });
    }
    // A role that logs out leaves nothing of its choices to the next one.
    EventManager::AddModuleListener(events::gameClearData, {this, &EquipBaptizePanel::onCloseClick});
    onTabClick(BAPTIZE, true);
}

void EquipBaptizePanel::onHide() {
    // Closing all windows only hides this one; it opens again as it was left, but no wash goes on.
    if (baptize_) baptize_->windowHidden();
}

// Ignores the report of a toggle going off and a click on the current tab. An unknown index
// returns before the sound and before anything changes.
void EquipBaptizePanel::onTabClick(int index, bool flag) {
    if (!flag || index == selectIndex_) return;
    const auto row = std::ranges::find(tabList, index, &TabRow::id);
    if (row == std::end(tabList)) return;
    AudioManager::playUI("Audio/pageTurn");
    if (const auto previous = std::ranges::find(tabList, selectIndex_, &TabRow::id);
        previous != std::end(tabList)) {
        // The old view goes first, because the refine tab's `hideView` clears the prepared piece
        // that the tabs share through the proxy. After the new view's `recovery` it could wipe
        // what that one had set up.
        if (BaptizeTabView* view = viewOf(previous->id)) view->hideView();
        Toggle& toggle = find<Toggle>(togglePath(*previous));
        toggle.setIsOnWithoutNotify(false);
        toggle.find<Text>("txtType").setColor(otherColor);
    }
    selectIndex_ = index;
    BaptizeTabView& view = buildView(index);
    view.recovery();
    view.SetActive(true);
    Toggle& toggle = find<Toggle>(togglePath(*row));
    // Set without notice, so a selection made by code, like the first one, lights the toggle and
    // does not come back here.
    toggle.setIsOnWithoutNotify(true);
    toggle.find<Text>("txtType").setColor(selectedColor);
}

void EquipBaptizePanel::onCloseClick() {
    EventManager::RemoveModuleListener(events::gameClearData, {this, &EquipBaptizePanel::onCloseClick});
    // The proxy is cleared while the picker and the tabs still exist, since clearing a tab still
    // touches them.
    EquipBaptizeProxy::clearData();
    destroy();
}

BaptizeTabView* EquipBaptizePanel::viewOf(int index) const {
    switch (index) {
    case BAPTIZE: return baptize_.get();
    case RESOLVE: return resolve_.get();
    case SHIFT: return shift_.get();
    default: return nullptr;
    }
}

// A tab already built is returned as it is, so its `onInit` runs once. For a new one the member is
// set before `place` attaches and initialises it, so `viewOf` finds it from then on.
BaptizeTabView& EquipBaptizePanel::buildView(int index) {
    if (BaptizeTabView* view = viewOf(index)) return *view;
    const auto place = [this](BaptizeTabView& view) -> BaptizeTabView& {
        node().addChild(view);
        view.onInit();
        return view;
    };
    switch (index) {
    case BAPTIZE: return place(*(baptize_ = EquipBaptize::create()));
    case RESOLVE: return place(*(resolve_ = EquipResolve::create()));
    // Reached with SHIFT alone, as `onTabClick` lets through just the ids in `tabList`.
    default: return place(*(shift_ = EquipShift::create()));
    }
}

} // namespace jade
