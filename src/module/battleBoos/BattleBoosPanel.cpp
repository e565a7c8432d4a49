/*
 * Runs the boss hub's five tabs, building each view when its tab is first chosen. onTabClick hides
 * the old view, gets the new one from buildTab, prepares it and shows it. Closing goes through an
 * event, so that the facade clears the model before it destroys the hub.
 */
#include "module/battleBoos/BattleBoosPanel.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BattleBoosScorePanel.h"
#include "module/battleBoos/BattleBoosViewPanel.h"
#include "module/battleBoos/BattleBossElitePanel.h"
#include "utils/Timer.h"

namespace jade {
namespace {

// In the order of the tab numbers, which start at 1: tab 1 is "kill", tab 5 "elite".
constexpr std::array<const char*, 5> toggles{"kill", "field", "user", "score", "elite"};
/// A closing-all hides the hub; it is destroyed this long after.
constexpr double destroyDelay = 0.1;

std::optional<BoosShowType> showTypeOf(int index) {
    // The cast relies on BoosShowType using the same numbers as the list tabs.
    if (index >= BattleBoosPanel::Kill && index <= BattleBoosPanel::User) return BoosShowType(index);
    return std::nullopt;
}

void closeWindow() {
    EventManager::Notify(events::closeBattleBoss);
}

} // namespace

void BattleBoosPanel::onInit() {
    for (int index = Kill; index <= Elite; ++index)
        tabs_.add(index, find<Toggle>(fmt::format("toggleGroup/{}", toggles.at(std::size_t(index - 1)))));
    find<Button>("Close").setClick(&closeWindow);
}

void BattleBoosPanel::recoverFirst() {
    tabs_.select(Kill);
}

void BattleBoosPanel::onHide() {
    // Drops a timer still pending, so that the delay counts from the latest hiding.
    Timer::remove(this, &BattleBoosPanel::closeIfHidden);
    Timer::once({this, &BattleBoosPanel::closeIfHidden}, destroyDelay);
}

void BattleBoosPanel::closeIfHidden() {
    // The hub may have been shown again within the delay, and must then stay.
    if (!GetActive()) closeWindow();
}

void BattleBoosPanel::onTabClick(int index) {
    if (!GetActive() || index == selectIndex_) return;
    BattleBoosTab* view = buildTab(index);
    if (!view) return;
    // 0 means that no tab has been chosen yet.
    if (selectIndex_ > 0) {
        if (const Ref<BattleBoosTab>& previous = views_.at(std::size_t(selectIndex_ - 1))) {
            previous->hide();
            previous->SetActive(false);
        }
    }
    selectIndex_ = index;
    // Comes after the hiding above, because both tabs may share one view. From Kill to Field the
    // same view is hidden, refitted for Field and shown again; in the reverse order it would end
    // up hidden.
    view->recovery(showTypeOf(index));
    view->SetActive(true);
}

/// The list tabs share the view that the first of them builds.
BattleBoosTab* BattleBoosPanel::buildTab(int index) {
    Ref<BattleBoosTab>& slot = views_.at(std::size_t(index - 1));
    if (slot) return slot.get();
    BattleBoosTab* view = nullptr;
    if (showTypeOf(index))
        view = &BattleBoosViewPanel::create();
    else if (index == Score)
        view = &BattleBoosScorePanel::create();
    else
        view = &BattleBossElitePanel::create();
    node().addChild(*view);
    view->onInit();
    if (!showTypeOf(index)) {
        slot = Ref<BattleBoosTab>(*view);
        return view;
    }
    // Fills all three list slots at once, so a later tap on Field finds the view built for Kill.
    for (int list = Kill; list <= User; ++list) views_.at(std::size_t(list - 1)) = Ref<BattleBoosTab>(*view);
    return view;
}

} // namespace jade
