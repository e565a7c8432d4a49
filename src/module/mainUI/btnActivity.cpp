/*
 * Decides which activity buttons show, and shares their place with the boss head and the selected
 * player's head. Events from the rest of the game drive it: they change the fold, the server's
 * states or the red dots, and btnUpdate then applies shouldShow to each button. Folding the bar
 * brings back the last head if its owner is still there, and otherwise leaves a reduced bar. Each
 * change of a button or of the group is passed on to the effects overlay that MainUI owns, so the
 * two must be switched together.
 */
#include "module/mainUI/btnActivity.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityModel.h"
#include "module/activity/ServerActivityTables.h"
#include "module/bossHead/BossHeadEvents.h"
#include "module/bossHead/bossHead.h"
#include "module/mainUI/HomeProxy.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/mainUI/OtherPlayerHend.h"
#include "module/mainUI/mainUIeffectPos.h"
#include "module/recharge/ChargeModel.h"
#include "store/PlayerManager.h"
#include "utils/Timer.h"

namespace jade {

namespace {

/// Buttons that show before the day on which their feature opens.
constexpr std::array<std::string_view, 1> ignoreList{"emperorWar"};
/// Everything is new on this day, so the "new" markers stay as they were built.
constexpr std::int64_t firstServerDay = 1;

mainUIeffectPos& overlay() {
    return MainUI::instance().activityEffects();
}

bool isReached(const SystemOpenRow& row, int level) {
    // The level counts only when Astrict is at least 1, and the server day is waived for the names
    // in ignoreList. With Astrict 1 and openLv 30, a player of level 29 is refused on any day.
    return (row.Astrict < 1 || row.openLv <= level) && (std::ranges::count(ignoreList, row.btnName) > 0 ||
                                                        PlayerManager::serverDay() >= row.openServerDay);
}

bool isForeverOpen(const std::string& systemId) {
    return excel::systemOpen.at(systemId)->foreverOpen > 0;
}

} // namespace

std::map<std::string, Node*> btnActivity::findButtons(const Node& bar) {
    std::map<std::string, Node*> found;
    for (const auto& [systemId, row] : excel::systemOpen) {
        if (row->menuModule != MenuModule::ActivityBar || row->btnName.empty()) continue;
        // A button may sit in any of three groups. The first match is kept for its id, and rows
        // without a node in the bar are left out.
        for (const char* group : {"btns/", "btns/up/", "btns/down/"})
            if (Node* button = bar.find(group + row->btnName)) found.emplace(systemId, button);
    }
    return found;
}

void btnActivity::onInit() {
    btns_ = find<Node>("btns");
    serviceNew_ = find<Node>("btns/up/serviceActivities/new");
    activityText_ = find<Text>("btns/down/activity/Text");
    juebanText_ = find<Text>("btns/down/jueban/Text");
    for (const auto& [systemId, button] : findButtons(node())) {
        buttons_.push_back({.systemId = systemId, .node = *button});
        // Giving the state a value marks the button as the server's to control, hidden until the
        // server says otherwise. The others keep no value and follow the client's rules.
        if (excel::systemOpen.at(systemId)->serverControl > 0) buttons_.back().serverState = false;
    }
    redEffect_ = UISprite::playOn(find<Node>("open"), "UI/Effect/10036");
    redEffect_->SetActive(false);
    bindEntries();
    listen();
}

void btnActivity::listen() {
    EventManager::AddListener(events::btnActivityUpdate, {this, &btnActivity::btnUpdate});
    EventManager::AddListener(events::compelOpen, {this, &btnActivity::compelOpen});
    EventManager::AddListener(events::btnActivityHideUI, {this, &btnActivity::hideUI});
    EventManager::AddListener(events::btnActivityShowUI, {this, &btnActivity::showUI});
    EventManager::AddListener(events::refreshBtn, {this, &btnActivity::refreshBtn});
    EventManager::AddListener(events::serverControlBtn, {this, &btnActivity::serverControlBtn});
    EventManager::AddListener(events::updateBtnSprite, {this, &btnActivity::updateBtnSprite});
    EventManager::AddListener(events::changeChargeImage, {this, &btnActivity::changeChargeImage});
    EventManager::AddListener(events::newServerShowNew, {this, &btnActivity::newServerShowNew});
    EventManager::AddListener(events::wonderfulShowNew, {this, &btnActivity::wonderfulShowNew});
}

void btnActivity::clearUp() {
    // Only buttons under the server's control are reset; giving the others a value would take them
    // away from the client's rules.
    for (BarButton& button : buttons_)
        if (button.serverState) button.serverState = false;
    Timer::remove(this, &btnActivity::offerEntry);
}

// Which buttons show

void btnActivity::btnUpdate() {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    // Without player data there is no level to judge by, so the buttons stay as they are.
    if (!player) return;
    for (const BarButton& button : buttons_) showButton(button, shouldShow(button, player->level));
    newServerShowNew();
}

bool btnActivity::shouldShow(const BarButton& button, int level) const {
    // The server's decision, where there is one, comes before the fold, the level and the day.
    if (button.serverState) return *button.serverState;
    // In a folded bar a permanent button keeps its present visibility, so folding does not reveal
    // one that was hidden. Buttons that are not permanent go.
    if (!isOpen_) return isForeverOpen(button.systemId) && button.node->GetActive();
    // With the system check switched off, every button that gets this far shows.
    return !HomeProxy::isCheckSystemOpen() || isReached(*excel::systemOpen.at(button.systemId), level);
}

void btnActivity::serverControlBtn(const std::string& name, int state) {
    for (BarButton& button : buttons_)
        if (button.serverState && button.node->name() == name) button.serverState = state == 1;
    btnUpdate();
}

void btnActivity::showButton(const BarButton& button, bool isShown) {
    button.node->SetActive(isShown);
    // The overlay goes by the node's name and must hear of each change, or its effect would not
    // follow the button.
    overlay().OnChangeStutas(button.node->name(), isShown);
}

void btnActivity::showGroup(bool isShown) {
    btns_->SetActive(isShown);
    if (isShown)
        overlay().onShow();
    else
        overlay().onHide();
}

// Expanding and collapsing

void btnActivity::setOpen(bool isOpen) {
    // This sets only the fold's own signs; the callers show or hide the group and its buttons. The
    // flag comes first because changeSprite reads it.
    isOpen_ = isOpen;
    find<Node>("open").setRotate(isOpen ? 0 : 180);
    find<Node>("yueka").SetActive(!isOpen);
    overlay().yueka->SetActive(!isOpen);
    changeSprite();
}

void btnActivity::onOpen() {
    // A press on a folded bar unfolds it; the rest of this method folds an open one.
    if (!isOpen_) return compelOpen();
    setOpen(false);
    // A head that comes back takes the whole place, so the group goes. Without one, refreshBtn
    // leaves the reduced bar.
    if (showHead())
        showGroup(false);
    else
        refreshBtn();
}

void btnActivity::compelOpen() {
    // The flag must be set before btnUpdate, which would otherwise judge the buttons as folded.
    setOpen(true);
    EventManager::Notify(events::bossHeadOnHide);
    // Both heads give up the place before the group returns to it.
    MainUI::instance().hideOtherHead();
    showGroup(true);
    btnUpdate();
}

/// Brings back the head that last took the bar's place, unless its owner is gone.
bool btnActivity::showHead() const {
    if (curType_ == Head::Boss) {
        if (!bossHead::id()) return false;
        bossHead::show();
        return true;
    }
    OtherPlayerHend* head = MainUI::instance().otherHead();
    // The range check also redraws the health, so the head comes back with current numbers.
    if (!head || !head->isAreaCoverage()) return false;
    head->show();
    return true;
}

void btnActivity::hideUI(int type) {
    // The kind of head is remembered even if the group is already hidden, so that a later fold
    // brings back the latest one.
    curType_ = static_cast<Head>(type);
    if (!btns_->GetActive()) return;
    setOpen(false);
    showGroup(false);
}

void btnActivity::showUI() {
    // A group that is visible but folded counts as shown and stays folded.
    if (!btns_->GetActive()) compelOpen();
}

void btnActivity::refreshBtn() {
    // Permanent buttons are passed over because a folded bar reads their present visibility as the
    // answer. The rest are hidden first, and btnUpdate brings back those that qualify.
    for (const BarButton& button : buttons_)
        if (!isForeverOpen(button.systemId)) showButton(button, false);
    showGroup(true);
    btnUpdate();
}

// Markers and pictures

void btnActivity::updateBtnSprite(const ButtonRemindStates& list) {
    redList_ = list;
    // The new states are stored first, since the glow is worked out from them.
    changeSprite();
}

/// The fold button glows for the red dots that collapsing hides.
void btnActivity::changeSprite() {
    const auto hidesDot = [this](const BarButton& button) {
        const auto remind = redList_.find(button.node->name());
        // A dot counts if the list has the button's name with its state set and the button is not
        // permanent.
        return remind != redList_.end() && remind->second.state && !isForeverOpen(button.systemId);
    };
    // An open bar does not glow, whatever the dots say.
    redEffect_->SetActive(!isOpen_ && std::ranges::any_of(buttons_, hidesDot));
}

void btnActivity::newServerShowNew() {
    if (PlayerManager::serverDay() <= firstServerDay) return;
    bool opensToday = false;
    // One activity that opens today is enough: on day 3 a row with open_day 3 lights the marker,
    // and on day 4 it goes out unless another row opens then.
    for (const auto& [tab, activity] : excel::openServer::ActTimeMgr)
        opensToday = opensToday || activity->open_day == PlayerManager::serverDay();
    serviceNew_->SetActive(opensToday);
}

void btnActivity::wonderfulShowNew(bool isShow) {
    if (PlayerManager::serverDay() > firstServerDay)
        find<Node>("btns/up/wonderfulActivities/new").SetActive(isShow);
}

void btnActivity::changeBtnIcon() {
    find<Image>("btns/up/serviceActivities")
        .setUrl(ActivityModel::getMergeDayBool() ? "UI/Icon/btnActivity/hefuhuodong"
                                                 : "UI/Icon/btnActivity/serviceActivities");
}

void btnActivity::changeChargeImage() {
    find<Image>("btns/up/firstCharge")
        .setUrl(ChargeModel::getNum() == 1 ? "UI/Icon/btnActivity/dailyPrepaid"
                                           : "UI/Icon/btnActivity/firstCharge");
}

} // namespace jade
