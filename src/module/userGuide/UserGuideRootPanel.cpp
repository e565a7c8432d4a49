/*
 * Puts a guide's displays on the control that is to be tapped and passes the tap on. After its
 * creation the panel waits until the control can be found and is shown; then it becomes the
 * control's child, hooks the tap callback and arms the timeout click. As a child it can vanish
 * together with the control's window, while a control that lives on must be unhooked when the
 * panel closes.
 */
#include "module/userGuide/UserGuideRootPanel.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/task/TaskPanel.h"
#include "module/userGuide/UserGuideEvents.h"
#include "module/userGuide/UserGuideProxy.h"
#include "module/userGuide/displayAction/DisplayActions.h"
#include "utils/Timer.h"

namespace jade {
namespace {

/// For a toggle, any change counts as a tap.
Callback<bool> onAnyChange(const Callback<>& onTap) {
    return [onTap] { onTap(); };
}

} // namespace

UserGuideRootPanel& UserGuideRootPanel::create(int guideId, RowPtr<UserGuideRow> config, std::string guideCom,
                                               Callback<> onTap) {
    const auto* uiPath =
        config->isTop == 1 ? "UI/Prefab/UserGuide/GuideRootNormal" : "UI/Prefab/UserGuide/GuideRootTop";
    auto& root = Templates::instance().instantiate(uiPath).addComponent<UserGuideRootPanel>();
    root.guideId_ = guideId;
    root.config_ = std::move(config);
    root.guideCom_ = std::move(guideCom);
    root.onTap_ = std::move(onTap);
    root.createDisplay();
    return root;
}

void UserGuideRootPanel::createDisplay() {
    Node& holder = node().getChild(0);
    for (const GuideDisplayType& entry : config_->display) {
        DisplayActionBase* display = UserGuideProxy::creatAction(entry.type);
        // An entry of an unknown kind is skipped, and the node's other displays still appear.
        if (!display) continue;
        holder.addChild(*display);
        display->initDisplay(entry);
        displays_.emplace_back(display);
    }
}

void UserGuideRootPanel::startWaitGuideCom() {
    setEnabled(true);
    setGuideParent();
}

void UserGuideRootPanel::setGuideParent() {
    Node* control = guideCom_.empty() ? nullptr : UIManager::canvas().find(guideCom_);
    // Until the control is there and shown, the component stays enabled and `control_` stays null.
    if (!control || !control->isShown()) return;

    control_ = control;
    control->addChild(*this);
    node().setAnchoredPosition(Vec2(0));
    setEnabled(false);
    // The hook must come before the timeout is armed, because `setTimeOutAction` arms nothing for
    // a control without one.
    hook();
    setTimeOutAction(true);
    EventManager::Notify(events::checkStartTaskTimeOut, guideId_);
}

void UserGuideRootPanel::hook() {
    // A button takes precedence over a toggle. A control with neither is logged and stays
    // unhooked, so it gets no timeout click either.
    if (auto* button = control_->getComponent<Button>())
        button->addClick(onTap_);
    else if (auto* toggle = control_->getComponent<Toggle>())
        toggle->addClick(onAnyChange(onTap_));
    else
        return Log::error("引导组件不是可以点击的按钮[id:{}][path:{}]", guideId_, guideCom_);
    isHooked_ = true;
}

void UserGuideRootPanel::unhook() {
    if (auto* button = control_->getComponent<Button>()) button->removeClick(onTap_);
    if (auto* toggle = control_->getComponent<Toggle>()) toggle->removeClick(onAnyChange(onTap_));
}

void UserGuideRootPanel::setTimeOutAction(bool isArmed) {
    // Removing the old timer first makes each arming start the full time afresh, and is all that
    // disarming needs.
    Timer::remove({this, &UserGuideRootPanel::onTimeOut});
    if (isArmed && isHooked_ && config_->isTimeOut != 0 && UserGuideProxy::isAutoClickGuide())
        Timer::once({this, &UserGuideRootPanel::onTimeOut}, UserGuideProxy::getTimeOutTime());
}

void UserGuideRootPanel::onTimeOut() {
    // The simulated click goes to the control itself, so its own handler runs as it does for a
    // player's tap.
    Input::simulateClick(*control_);
}

bool UserGuideRootPanel::hasLostControl() const {
    // The task dialog is never hidden, only parked off the screen.
    const TaskPanel* dialog = TaskPanel::ifBuilt();
    return !node().isShown() || (dialog && !dialog->isShow() && node().isInside(*dialog));
}

void UserGuideRootPanel::close() {
    // `control_` is set whenever `isHooked_` is. Without the unhooking, the control would go on
    // reporting taps for a node that has been closed.
    if (isHooked_) unhook();
    for (const Ref<DisplayActionBase>& display : displays_) display->clearData();
    node().destroy();
}

} // namespace jade
