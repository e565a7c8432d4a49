/*
 * Keeps at most one guide panel up and walks along the chain of nodes. `start` closes the old
 * panel, has the new node's actions performed and then builds its panel; a tap on the control
 * comes back through `onTap` and starts the row's `nextNode`. `guideId_` outlives the panel
 * because the next node is derived from it, whereas the guiding flag in `UserGuideProxy` and the
 * UI state follow the panel.
 */
#include "module/userGuide/UserGuideFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/userGuide/UserGuideController.h"
#include "module/userGuide/UserGuideEvents.h"
#include "module/userGuide/UserGuideFubenExit.h"
#include "module/userGuide/UserGuideProxy.h"
#include "module/userGuide/UserGuideRootPanel.h"

namespace jade {

void UserGuideFacade::init() {
    UserGuideController::instance().init();
    UserGuideFubenExit::instance().init();
    UserGuideProxy::readGuideConfig();

    using Self = UserGuideFacade;
    Self* self = &instance();
    EventManager::AddListener(events::startGuide, {self, &Self::startGuide});
    EventManager::AddListener(events::startGuideAt, {self, &Self::start});
    EventManager::AddListener(events::closeTaskGuide, {self, &Self::closeTaskGuide});
    EventManager::AddListener(events::checkGuideState, {self, &Self::checkGuideState});
    EventManager::AddListener(events::updateTimeOutAction, {self, &Self::updateTimeOutAction});
    EventManager::AddListener(events::enterNewScene, {self, &Self::enterNewScene});
    EventManager::AddListener(events::gameClearData, {self, &Self::gameClearData});
    // The controller must be listening by now, or this first request for the watch would be lost.
    EventManager::Notify(events::startCheckTask);
}

void UserGuideFacade::start(std::optional<int> id, const std::optional<std::string>& guideCom) {
    if (!isEnabled) return;
    // The lock is lifted for every start, because the chain may end here or lead to the tracker.
    // Any other node sets it again at the end.
    EventManager::Notify(events::allowShrink);
    closeGuideRoot();
    EventManager::Notify(events::stopCheckTaskTimtOut);

    // Closing the panel has left `guideId_` untouched, so the successor can still be found.
    if (!id) id = nextGuide();
    const auto config = id ? UserGuideProxy::getGuideConfig(*id) : nullptr;
    if (!config) {
        guideId_.reset();
        UIManager::instance().uiState = UIState::normal;
        // A chain need not end with a window's closing, which would do this.
        return EventManager::Notify(events::startCheckTask);
    }

    EventManager::Notify(events::closeCheckTask);
    EventManager::Notify(events::parseEventData, *id);
    closeGuideRoot(); // A window that an action has opened may have started a node of its own.

    guideId_ = id;
    guideRoot_ = UserGuideRootPanel::create(*id, config, guideCom.value_or(config->guideCom),
                                            {this, &UserGuideFacade::onTap, *id});
    UserGuideProxy::setGuideing(true);
    guideRoot_->startWaitGuideCom();
    UIManager::instance().uiState = UIState::userGuide;
    if (id != trackerGuide) EventManager::Notify(events::notAllowShrink);
}

std::optional<int> UserGuideFacade::nextGuide() const {
    // A `nextNode` without a row of its own ends the chain: `start` finds no config for it and
    // clears `guideId_`.
    const auto last = guideId_ ? UserGuideProxy::getGuideConfig(*guideId_) : nullptr;
    return last ? std::optional(last->nextNode) : std::nullopt;
}

void UserGuideFacade::onTap(int id) {
    // The control's own handler has run first. If that has started another node, this tap is not for it.
    if (id != guideId_) return;
    EventManager::Notify(events::taskClickEvent, id);
    startGuide(std::nullopt);
}

void UserGuideFacade::closeGuideRoot() {
    // The flag decides here, not `guideRoot_`. The panel may already have been destroyed with its
    // control's window, and the flag and the UI state must be reset even then.
    if (!UserGuideProxy::getGuideing()) return;
    if (const auto root = std::exchange(guideRoot_, nullptr)) root->close();
    UserGuideProxy::setGuideing(false);
    UIManager::instance().uiState = UIState::normal;
}

void UserGuideFacade::closeTaskGuide() {
    if (guideId_ == trackerGuide) closeGuideRoot();
}

void UserGuideFacade::checkGuideState() {
    if (!guideRoot_ || guideRoot_->hasLostControl()) closeGuideRoot();
}

void UserGuideFacade::updateTimeOutAction(bool isStanding) {
    if (guideRoot_) guideRoot_->setTimeOutAction(isStanding);
}

void UserGuideFacade::enterNewScene() {
    closeGuideRoot();
    EventManager::Notify(events::resetCheckToal);
}

void UserGuideFacade::gameClearData() {
    guideId_.reset();
    // This must come before `clearGameData`, which turns the guiding flag off. With the flag off,
    // `closeGuideRoot` would return early and leave the panel up.
    closeGuideRoot();
    UserGuideProxy::clearGameData();
}

} // namespace jade
