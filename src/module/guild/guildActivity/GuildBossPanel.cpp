/*
 * Implements the guild window's boss and bonfire tabs. On each selection of the boss tab, recovery
 * forgets the old boss and asks the server; updateBossData then draws what GuildActivityProxy
 * holds. The figure and the drop cells are borrowed while the tab is on show and given back when
 * it is hidden. The bonfire tab builds its wine cells once and asks for its state at each
 * selection.
 */
#include "module/guild/guildActivity/GuildBossPanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "module/guild/guildActivity/GuildFireDecPanel.h"
#include "store/BagManager.h"

namespace jade {
namespace {

/// The figure faces the viewer.
constexpr int facingWay = 4;

void goToBoss() {
    EventManager::Notify(events::C_GuildGoToBoss);
}

} // namespace

void GuildBossPanel::onInit() {
    for (const char* button : {"goToScene", "callBoss"}) {
        // Neither button shows until an answer tells which one applies. Both raise the same event.
        find<Node>(button).SetActive(false);
        find<Button>(button).setClick(&goToBoss);
    }
    EventManager::AddModuleListener(events::updateBossData, {this, &GuildBossPanel::updateBossData});
    // Registering lets GuildProxy::clearData reach this view when the window closes.
    GuildProxy::addModelView(*this);
}

void GuildBossPanel::recovery() {
    // Cleared before asking, so that an update raised before the answer finds no boss and draws
    // nothing.
    GuildActivityProxy::clearBossData();
    GuildMsg::C_GuildBossQuery();
}

void GuildBossPanel::hide() {
    for (const char* button : {"goToScene", "callBoss"}) find<Node>(button).SetActive(false);
    // The listener stays, since the same view is shown again when its tab is next selected.
    release();
}

void GuildBossPanel::clearData() {
    hide();
    EventManager::RemoveModuleListener(events::updateBossData, {this, &GuildBossPanel::updateBossData});
}

void GuildBossPanel::release() {
    // The member is emptied before the push, so a second call, as when the window closes after the
    // tab was hidden, does not give the same figure back twice.
    if (const Ref<UISprite> model = std::exchange(model_, {})) PoolManager::push(TYPE_UI_SPRITE, *model);
    drops_.clear();
}

void GuildBossPanel::updateBossData() {
    const GuildActivityProxy::BossData* boss = GuildActivityProxy::getBossData();
    if (!boss) return;
    find<Node>("callBoss").SetActive(boss->btnState == 1);
    find<Node>("goToScene").SetActive(boss->btnState != 1);
    // Updates can come repeatedly while the tab is open; without this the drops would be listed
    // twice and the old figure would not be given back.
    release();
    const std::string body = GuildActivityProxy::getBossBody(boss->monsterId);
    // A monster without a body gets no figure, but its drops and the price are still filled in.
    if (!body.empty()) {
        model_ = UISprite::playOn(find<Node>("guideBossBg_1/bodyNode"), "Model/Monster/" + body);
        model_->way = facingWay;
        model_->setPos(GuildActivityProxy::getMonsterOffsetPos(boss->monsterId));
    }
    Node& dropList = find<Node>("drapList/Viewport/Content");
    for (const std::string& drop : GuildActivityProxy::getBossDrop(boss->monsterId))
        if (BagManager::getItemDataById(drop))
            drops_.add(dropList).onInit(GridSlotData{.id = drop, .cnt = 0});
    const auto price = GuildActivityProxy::getBossNeedMoney();
    find<Text>("guideBossBg_1/needMoney").setText(price ? std::to_string(*price) : "");
}

void GuildFirePanel::onInit() {
    find<Button>("addFire").setClick(&GuildMsg::C_GuildAddFire);
    find<Button>("goToFire").setClick(&GuildMsg::C_GuildGoToFire);
    Node& wines = find<Node>("wines/Viewport/Content");
    for (const std::string_view wine : GuildActivityProxy::wines)
        wines_.add(wines).onInit(GridSlotData{.id = std::string(wine), .cnt = 0});
    nameWines(find<Node>("wineNames"), false);
    GuildProxy::addModelView(*this);
}

void GuildFirePanel::recovery() {
    GuildMsg::C_GuildFireQuery();
}

} // namespace jade
