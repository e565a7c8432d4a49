/*
 * Raises and lowers the function menu by moving its node up to 130 units above the position read
 * in onInit. A toggle flips isRaised_ first, and the slide, the mini chat and the red effect then
 * follow that flag. Once the menu is up, a one-second timer counts down and lowers it through
 * MainUI. Events decide which buttons are visible and which features are flagged.
 */
#include "module/mainUI/MainUIBtns.h"

#include "component/UISprite.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/mainUI/HomeProxy.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "store/PlayerManager.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

#include <algorithm>

namespace jade {

namespace {

constexpr float raise = 130;
constexpr double slideSeconds = 0.3;
constexpr int secondsUntilCollapse = 12;

} // namespace

void MainUIBtns::onInit() {
    equipBranch_ = find<Node>("equipBranch");
    socialBranch_ = find<Node>("socialBranch");
    bindEntries();
    btnName_ = HomeProxy::menuSystems();
    // Read while the menu is down. Each slide step is computed from this point, so repeated slides
    // do not drift.
    restPosition_ = getPos();

    // The effect hangs on the parent's expBar, not on the menu, so it does not move with the
    // slide.
    redEffect_ = UISprite::playOn(node().parent()->find<Node>("expBar"), "UI/Effect/10037");
    redEffect_->setPos(2.5f, -308);
    redEffect_->SetActive(false);

    EventManager::AddListener(events::btnUpdate, {this, &MainUIBtns::btnUpdate});
    EventManager::AddListener(events::updateBtnSprite, {this, &MainUIBtns::updateBtnSprite});
    EventManager::AddListener(events::allowShrink, {this, [this] { shrink_ = true; }});
    EventManager::AddListener(events::notAllowShrink, {this, [this] { shrink_ = false; }});
}

void MainUIBtns::btnUpdate() {
    // Without player data the buttons keep their present state.
    if (!PlayerManager::getPlayerData()) return;
    for (const std::string& id : btnName_) {
        Node* group = find("left/" + id);
        if (!group) group = find("right/" + id);
        if (group) group->SetActive(HomeProxy::isShownOnHud(id));
    }
}

void MainUIBtns::updateBtnSprite(const ButtonRemindStates& list) {
    redList_ = list;
    changeSprite();
}

void MainUIBtns::changeSprite() {
    const auto isFlagged = [this](const std::string& id) {
        const auto entry = redList_.find(id);
        return entry != redList_.end() && entry->second.state;
    };
    // The effect stands in for the buttons' own marks while the menu is down. Flags for features
    // that are not in btnName_ do not count.
    redEffect_->SetActive(!isRaised_ && std::ranges::any_of(btnName_, isFlagged));
}

void MainUIBtns::onTelescopic() {
    isRaised_ = !isRaised_;
    checkMiniChat();
    if (isRaised_)
        EventManager::Notify(events::closeChatPanel);
    else
        hideSecMenu();
    SetActive(true);
    // Stops the old countdown for the time of the slide; startCountdown sets a new one when an
    // upward slide ends.
    Timer::remove({this, &MainUIBtns::clock});
    Tweener::add(slideSeconds, {this, &MainUIBtns::slide}, {this, &MainUIBtns::startCountdown},
                 Tweener::QUAD_EASE_IN_OUT);
    changeSprite();
}

void MainUIBtns::slide(float progress) {
    // On the way down the progress is reversed: 0.25 gives a share of 0.75, which is 97.5 units
    // above rest.
    setRaise(isRaised_ ? progress : 1 - progress);
}

void MainUIBtns::setRaise(float share) {
    setPos(restPosition_ + Vec2(0, raise * share));
}

void MainUIBtns::openMenu() {
    // A slide that is still running would overwrite the position set below.
    Tweener::remove({this, &MainUIBtns::slide});
    isRaised_ = true;
    setRaise(1);
    SetActive(true);
    startCountdown();
    checkMiniChat();
}

void MainUIBtns::startCountdown() {
    // A downward slide ends here too and needs no countdown.
    if (!isRaised_) return;
    second_ = secondsUntilCollapse;
    Timer::add({this, &MainUIBtns::clock}, 1);
}

void MainUIBtns::clock() {
    // The order of the tests matters: while the tutorial holds the menu or the fixed layout
    // applies, second_ is not decremented. A count held at 5 goes on from 5. Undisturbed, the
    // twelfth tick brings it to 0 and lowers the menu.
    if (isOut_ || !shrink_ || --second_ > 0) return;
    MainUI::instance().onBtnUIFunc();
}

void MainUIBtns::checkMiniChat() {
    EventManager::Notify(events::viewMiniChat, !isRaised_);
}

void MainUIBtns::toggleBranch(Node& branch) {
    branch.SetActive(!branch.GetActive());
    // Using a branch gives the menu its full time again.
    second_ = secondsUntilCollapse;
}

void MainUIBtns::hideSecMenu() {
    onEquipBranchClose();
    onSocialBranchClose();
}

// Runs on each show for a shielded channel. The positions are absolute, so repeating it gives the
// same layout.
void MainUIBtns::chargeBtnParent() {
    Tweener::remove({this, &MainUIBtns::slide});
    isOut_ = true;
    isRaised_ = true;
    find<Node>("left").setPos(-55, -220);
    find<Node>("right").setPos(55, -220);
    setPos(0, -45);
}

} // namespace jade
