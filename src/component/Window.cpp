/*
 * Takes a window through install, show, hide and uninstall, and raises the events that go with
 * them. What is subscribed while it shows is kept as undo steps, which `hide` runs before
 * `onHide`.
 */
#include "component/Window.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "utils/Timer.h"

#include <algorithm>

namespace jade {

void Panel::install() {
    SetActive(false);
    UIManager::layer(UILayer::uiLayer).addChild(*this);
    onInit();
}

void Panel::show() {
    node().bringToFront();
    SetActive(true);
    if (const auto layer = layerWhenShown()) UIManager::layer(*layer).addChild(*this);
    onShow();
    EventManager::Notify(events::openSystemGuide, std::string(templatePath()), node().name());
    EventManager::Notify(events::hideUI, node().name());
}

void Panel::hide() {
    SetActive(false);
    // The list is emptied before the first undo runs, so a step that changes `subscriptions_`
    // cannot disturb this loop.
    for (const Subscription& subscription : std::exchange(subscriptions_, {})) subscription.undo();
    onHide();
    raiseClosed();
    EventManager::Notify(events::showUI, node().name());
}

void Panel::repeatWhileShown(const Callback<>& callback, double seconds) {
    // The undo step keeps its own copy of the callback, because it runs long after this call has
    // returned.
    undoOnHide({{}, callback.key(), [callback] { Timer::remove(callback); }});
    Timer::add(callback, seconds);
}

// Event name and key must both match for a duplicate, so one listener can be held for two events.
bool Panel::undoOnHide(Subscription subscription) {
    const bool isNew = std::ranges::none_of(subscriptions_, [&](const Subscription& held) {
        return held.eventName == subscription.eventName && held.key == subscription.key;
    });
    if (isNew) subscriptions_.push_back(std::move(subscription));
    return isNew;
}

void Panel::uninstall() {
    EventManager::Notify(events::showUI, node().name());
    raiseClosed();
    node().destroy();
}

void Panel::raiseClosed() {
    EventManager::Notify(events::closeSystemGuide, std::string(templatePath()), node().name());
}

} // namespace jade
