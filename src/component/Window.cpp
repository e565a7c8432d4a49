#include "component/Window.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"

namespace jade {

void Panel::install() {
    SetActive(false);
    UIManager::layer(UILayer::uiLayer).addChild(*this);
    onInit();
}

void Panel::show() {
    node().bringToFront();
    SetActive(true);
    onShow();
    EventManager::Notify(events::openSystemGuide, std::string(templatePath()), node().name());
    EventManager::Notify(events::hideUI, node().name());
}

void Panel::hide() {
    SetActive(false);
    onHide();
    raiseClosed();
    EventManager::Notify(events::showUI, node().name());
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
