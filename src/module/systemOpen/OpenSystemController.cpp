/*
 * Reacts to game events by locking and freeing controls and by driving the celebration and the
 * notice. `HomeProxy` holds the list of closed features, and each entry carries the lock of its
 * own control, so the locks last only as long as the entries. The list has to be read before
 * anything can be locked; `firstReadSystemOpen` does both in that order.
 */
#include "module/systemOpen/OpenSystemController.h"

#include "common/SkillTables.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/mainUI/HomeProxy.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/Tip.h"
#include "module/systemOpen/SystemOpenNoticePanel.h"
#include "module/systemOpen/SystemOpenPanel.h"
#include "store/StoreEvents.h"

namespace jade {
namespace {

void celebrate(const std::string& id) {
    const auto row = HomeProxy::getSystemOpenConfig(id);
    if (!row) return;
    SystemOpenPanel::instance().show();
    SystemOpenPanel::instance().viewData(id, *row);
}

} // namespace

void OpenSystemController::init() {
    using Self = OpenSystemController;
    EventManager::AddListener(events::firstReadSystemOpen, {this, &Self::firstReadSystemOpen});
    EventManager::AddListener(events::checkOpenSystem, {this, &Self::checkOpenSystem});
    EventManager::AddListener(events::checkSystemOpenNotice, {this, &Self::checkSystemOpenNotice});
    EventManager::AddListener(events::checkShowSystemNotice, {this, &Self::checkShowSystemNotice});
    // Openings are handled first, so that the next feature to announce is chosen after the list
    // has been brought up to date.
    EventManager::AddListener(events::lvUp, {this, [this] {
                                                 checkOpenSystem();
                                                 checkSystemOpenNotice();
                                             }});
    // A window builds and binds its controls as it opens.
    EventManager::AddListener(events::openSystemGuide, {this, &Self::tacklClick});
    EventManager::AddListener(events::newSkill, {this, &Self::newSkill});
    EventManager::AddListener(events::gmOpenSystem, {this, &celebrate});
    EventManager::AddListener(events::openAllSystem, {this, &Self::openAllSystem});
}

// The locks are reached through the closed list, so this has to run while that list still exists.
// The celebration is cancelled only if its window was ever built.
void OpenSystemController::gameClearData() {
    showOpenNotice_ = false;
    releaseLocks();
    SystemOpenNoticePanel::hideIfShown();
    if (auto* flyIn = SystemOpenPanel::ifBuilt()) flyIn->cancel();
}

void OpenSystemController::newSkill(std::int64_t skillId) {
    const auto skill = excel::skill::Skill.findOrLog(skillId);
    if (!skill) return;
    SystemOpenPanel::instance().show();
    SystemOpenPanel::instance().viewData(skillId, *skill);
}

void OpenSystemController::firstReadSystemOpen() {
    // A list that is already there means that this is not the first call, and nothing is read or
    // locked again.
    if (HomeProxy::getOpenSystem()) return;
    HomeProxy::readOpenSystem();
    tacklClick();
    checkSystemOpenNotice();
}

// Every feature that has opened is released, but at most one is celebrated: if three open
// together, three locks go and `flyIn` names one feature or none.
void OpenSystemController::checkOpenSystem() {
    HomeProxy::Opening opening = HomeProxy::checkNewSystemOpen();
    for (auto& [id, entry] : opening.opened) entry.lock.release();
    if (opening.flyIn) celebrate(*opening.flyIn);
}

void OpenSystemController::checkSystemOpenNotice() {
    const std::optional<UpcomingSystem> next = HomeProxy::isExistSystemOpenNotice();
    // Remembered so that `checkShowSystemNotice` can bring the notice back without choosing again.
    showOpenNotice_ = next.has_value();
    if (next) {
        SystemOpenNoticePanel::instance().show();
        SystemOpenNoticePanel::instance().viewData(next->id, next->gap, next->openType);
    } else {
        SystemOpenNoticePanel::hideIfShown();
    }
}

void OpenSystemController::checkShowSystemNotice() {
    if (showOpenNotice_) SystemOpenNoticePanel::instance().show();
}

// Releasing leaves the entries in the list, so switching the gating on again can lock the same
// controls. The menus are told last, once the locks are settled.
void OpenSystemController::openAllSystem() {
    if (HomeProxy::isCheckSystemOpen())
        tacklClick();
    else
        releaseLocks();
    EventManager::Notify(events::btnUpdate);
    EventManager::Notify(events::btnActivityUpdate);
}

// Runs again whenever a window opens, since a control that was not found earlier may have been
// built by now. Features without a row or a control path are skipped.
void OpenSystemController::tacklClick() {
    HomeProxy::ClosedList* closed = HomeProxy::getOpenSystem();
    if (!closed || !HomeProxy::isCheckSystemOpen()) return;
    for (auto& [id, entry] : *closed) {
        const auto row = HomeProxy::getSystemOpenConfig(id);
        if (!row || row->selfCom.empty()) continue;
        if (const Node* control = UIManager::canvas().find(row->selfCom))
            entry.lock.lock(*control, [system = id] { Tip::show(HomeProxy::getLockDec(system)); });
    }
}

void OpenSystemController::releaseLocks() {
    if (HomeProxy::ClosedList* closed = HomeProxy::getOpenSystem())
        for (auto& [id, entry] : *closed) entry.lock.release();
}

} // namespace jade
