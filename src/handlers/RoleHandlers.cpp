// The hero.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/expPerMin/ExpPerMin.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/promptBox/SpeedyEquipPanel.h"
#include "module/rolePanel/OtherPlayerPanel.h"
#include "module/shop/ShopEvents.h"
#include "module/shop/ShopModel.h"
#include "scene/HeroDisplay.h"
#include "scene/MapManager.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "store/StoreEvents.h"
#include "store/TaskManager.h"

namespace jade::Handle {
namespace {

// Brings the hero's level, money, name and attributes up to date from the server and tells the
// screens about it. The four currency handlers write their amount into PlayerManager and then call
// this function. Its three events carry no amount, so listeners have to read it from the store,
// and the write must therefore come first.
void announceCurrency() {
    EventManager::Notify(events::shortcutBuyUpdateMoney);
    EventManager::Notify(events::updatePossess);
    EventManager::Notify(events::updateMoney);
}

} // namespace

void buffQuery(const server::buffQuery& message) {
    MainUI::instance().refreshHeadIcon(message);
}

void roleAttr(const server::roleAttr& message) {
    PlayerManager::setRoleAttr(message.attr);
}

void roleAutoItemList(const server::roleAutoItemList& message) {
    ShopModel::setAutoItemList(message);
}

void roleBindGold(const server::roleBindGold& message) {
    PlayerManager::setBindGlod(message.bindGold);
    announceCurrency();
}

void roleBindMoney(const server::roleBindMoney& message) {
    PlayerManager::setBindMoney(message.bindMoney);
    announceCurrency();
}

void roleExamine(const server::roleExamine& message) {
    OtherPlayerPanel& window = OtherPlayerPanel::instance();
    window.show();
    window.setData(message.name, message.sex, message.job, message.lv, message.list, message.wingId);
}

void roleGold(const server::roleGold& message) {
    PlayerManager::setGlod(message.gold);
    announceCurrency();
}

void roleLvExp(const server::roleLvExp& message) {
    // A reference, so the writes below land in the player's record itself.
    PlayerRecord& player = PlayerManager::editPlayer();
    // The gain counts only on maps that show the experience tracker. sceneEnter keeps the map id
    // used here current.
    if (ExpPerMin::isShownOn(MapManager::instance().getMapId())) ExpPerMin::addGain(message.addExp);
    // Compared before the level is overwritten, since afterwards the two would be equal. Going
    // from 41 to 42 gives true; more experience at the same level gives false.
    const bool hasRisen = player.level < message.lv;
    player.level = message.lv;
    player.exp = message.exp;
    // Level and experience are both written by now, so the refresh and the listeners below do not
    // see a new level with old experience.
    MainUI::instance().refresh();
    // A rise is handled in two parts: the event and the equipment check before the general
    // updates, the effects, tasks and SDK report after them. A jump of several levels in one
    // message runs each part once.
    if (hasRisen) {
        EventManager::Notify(events::lvUp);
        SpeedyEquipPanel::checkBagEquip();
    }
    EventManager::Notify(events::btnActivityUpdate);
    EventManager::Notify(events::updateExp, message.exp);
    EventManager::Notify(events::btnUpdate);
    if (hasRisen) {
        MainUI::instance().playLvUpAuto();
        HeroDisplay::playLevelUp();
        TaskManager::refreshTask();
        SdkManager::updateRole();
    }
}

void roleMoney(const server::roleMoney& message) {
    PlayerManager::setMoney(message.money);
    announceCurrency();
}

void rolePick(const server::rolePick& message) {
    const auto row = BagManager::getItemDataById(message.itemId);
    // An item that is not found, or one without a sound, is passed over in silence.
    if (row && !row->audio.empty()) AudioManager::play("Audio/" + row->audio);
}

// The name lives in the player's record and on the displayed hero, so both have to be changed.
void roleRename(const server::roleRename& message) {
    PlayerManager::setName(message.name);
    HeroDisplay::rename(message.name);
}

} // namespace jade::Handle
