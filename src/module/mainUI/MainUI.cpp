/*
 * Builds the main screen's parts once, some as components on its own nodes and some as child
 * views, and passes most calls on to them. onInit has to run first, because nearly all other
 * methods dereference the parts it creates. Each show attaches the screen to its layer, refreshes
 * it and starts a position report once a second. Windows listed in the MainUIsh table move the
 * screen aside and back through the hideUI and showUI events. The head of another player is the
 * exception to the building order: it is made when one is first selected.
 */
#include "module/mainUI/MainUI.h"

#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/bossHead/BossHeadEvents.h"
#include "module/chat/ChatEvents.h"
#include "module/joystick/Joystick.h"
#include "module/mainUI/BaseAttackButton.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/MainUITables.h"
#include "module/mainUI/OtherPlayerHend.h"
#include "module/mainUI/Steering.h"
#include "module/mainUI/btnActivity.h"
#include "module/mainUI/mainUIeffectPos.h"
#include "module/minMap/NowPositionView.h"
#include "module/recharge/ChargeModel.h"
#include "module/task/TaskView.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/NetDelay.h"
#include "scene/obj/ObjHuman.h"
#include "store/SdkManager.h"

namespace jade {

namespace {

constexpr double positionReportSeconds = 1;
/// The argument of `events::btnActivityHideUI` that names the player's head.
constexpr int foldForPlayerHead = 2;

// The view joins the screen before its onInit runs, because a view may look at its parent there:
// MainUIBtns::onInit reaches the expBar through node().parent().
template <class View>
View& addView(Node& screen) {
    View& view = View::create();
    screen.addChild(view);
    view.onInit();
    return view;
}

} // namespace

void MainUI::onInit() {
    // Only stores the handlers. Those that use mainUIBtns_ run on a click, after buildSubViews has
    // made it.
    bindEntries();
    status_ = node().addComponent<HeroStatus>();
    skills_ = node().addComponent<SkillBar>();
    // BuffIcons takes the skill bar by reference, so skills_ has to be filled before this line.
    buffs_ = find<Node>("heroHead/icons").addComponent<BuffIcons>(*skills_);
    quickSlots_ = node().addComponent<QuickSlots>();
    pkSelector_ = find<Node>("heroHead").addComponent<PkSelector>();
    notices_ = find<Node>("noticeList").addComponent<NoticeList>();
    find<Node>("skill/BaseAttack").addComponent<BaseAttackButton>();
    buildSubViews();

    EventManager::AddListener(events::hideUI, {this, &MainUI::hideUI});
    EventManager::AddListener(events::showUI, {this, &MainUI::showUI});
    EventManager::AddListener(events::setShield, {this, &MainUI::setShield});
}

void MainUI::buildSubViews() {
    taskView_ = addView<TaskView>(node());
    nowPosView_ = addView<NowPositionView>(node());
    // NetDelay is handed three widgets of the position view, so this has to follow that view's
    // creation.
    NetDelay::init(nowPosView_->find<Text>("time"), nowPosView_->find<Image>("wifi"),
                   nowPosView_->find<Text>("sync"));
    mainUIBtns_ = addView<MainUIBtns>(node());
    activityBtns_ = addView<btnActivity>(node());
    activityEffects_ = addView<mainUIeffectPos>(node());

    Joystick& joystick = Joystick::create();
    // Index 0 places the joystick before all the other children, including the views added above.
    node().addChildAt(joystick, 0);
    joystick.init(&Steering::onJoystickChange, &Steering::onJoystickEndDrag);
}

TaskView& MainUI::getTaskView() const {
    return *taskView_;
}

MainUIBtns& MainUI::mainUIBtns() const {
    return *mainUIBtns_;
}

btnActivity& MainUI::activityBtns() const {
    return *activityBtns_;
}

mainUIeffectPos& MainUI::activityEffects() const {
    return *activityEffects_;
}

void MainUI::onShow() {
    UIManager::layer(UILayer::mainUILayer).addChildAt(node(), 0);
    mainUIBtns_->checkMiniChat();
    activityBtns_->changeBtnIcon();
    EventManager::Notify(events::checkShowSystemNotice);
    refresh();
    refreshRing();
    repeatWhileShown({this, &MainUI::reportPosition}, positionReportSeconds);
    // Has to follow checkMiniChat. On the first show the menu is still down, so checkMiniChat
    // announces the mini chat as visible; for a shielded channel this call then turns it off
    // again.
    setShield(SdkManager::getChannelName());
}

void MainUI::hideUI(const std::string& windowName) {
    if (coversMainScreen(windowName)) uiContainer(false);
}

void MainUI::showUI(const std::string& windowName) {
    if (coversMainScreen(windowName)) uiContainer(true);
}

void MainUI::uiContainer(bool isOn) {
    setPos(isOn ? 0 : offScreenX, 0);
}

// The menu's own countdown also ends here, in MainUIBtns::clock, so the skill bar moves with the
// menu whether the player or the timer lowers it.
void MainUI::onBtnUIFunc() {
    mainUIBtns_->onTelescopic();
    onTelescopic();
}

void MainUI::openMenu() {
    mainUIBtns_->openMenu();
    skills_->raiseAtOnce();
}

// The comparison is exact and case-sensitive: "ios" leaves the screen unchanged.
void MainUI::setShield(const std::string& channel) {
    if (channel != "IOS" && channel != "IOS_rpxo") return;
    find<Node>("expBar").SetActive(false);
    mainUIBtns_->chargeBtnParent();
    skills_->shield();
    EventManager::Notify(events::viewMiniChat, false);
}

// Runs once a second but passes a position on only when it has changed. A hero who stands at (10,
// 20) is reported once, then not again until x or z differs. An empty reportedPosition_ equals no
// point, so the first tick with a hero reports, as does the first one after updateMapName.
void MainUI::reportPosition() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero || reportedPosition_ == Vec2(hero->x, hero->z)) return;
    reportedPosition_ = Vec2(hero->x, hero->z);
    MapManager::instance().setRolePos(hero->x, hero->z);
}

void MainUI::updateMapName() {
    nowPosView_->updateMapName();
    reportedPosition_.reset(); // The same point of another map may lie in another kind of zone.
}

// The check allows calls before buildSubViews has made the view. updateMapName has no such check
// and needs onInit to have run.
void MainUI::updateRolePos() {
    if (nowPosView_) nowPosView_->updateRolePos();
}

void MainUI::commonMap() {
    taskView_->commonMap();
}

void MainUI::fubenMap(std::string_view type) {
    taskView_->fubenView(type);
}

void MainUI::huodongMap(std::string_view type) {
    taskView_->huodongView(type);
}

void MainUI::onClickKuangdong() {
    taskView_->onGotoKuandong();
}

void MainUI::isVipExp(std::int64_t vipExp) {
    status_->vipExp = vipExp;
    status_->showTrialBadge(ChargeModel::getVipLv());
    buffs_->showVipTrial(vipExp);
}

// One message carries both the skills and the items, so both bars are filled from the same data.
void MainUI::skillQuick(const server::skillQuick& bar) {
    skills_->setSkills(bar);
    quickSlots_->setItems(bar);
}

// The head is created on the first selection and reused for later ones. Its data is set before it
// is shown, so it does not appear with the previous player's.
void MainUI::showOtherHead(const OtherHead& data) {
    if (!otherHead_) {
        otherHead_ = OtherPlayerHend::create();
        addChild(*otherHead_);
    }
    otherHead_->setData(data);
    showOldOtherHead();
}

void MainUI::showOldOtherHead() {
    // Leaving before the events matters: if no player was ever selected, the activity bar and the
    // boss head stay as they are.
    if (!otherHead_) return;
    EventManager::Notify(events::btnActivityHideUI, foldForPlayerHead);
    EventManager::Notify(events::bossHeadOnHide);
    otherHead_->show();
}

void MainUI::hideOtherHead() {
    if (otherHead_) otherHead_->hide();
}

// Does not look at visibility: hideOtherHead keeps the object, so a hidden head can still match.
bool MainUI::isOldPlayerHead(std::int64_t id) const {
    return otherHead_ && otherHead_->id() == id;
}

OtherPlayerHend* MainUI::otherHead() const {
    return otherHead_.get();
}

} // namespace jade
