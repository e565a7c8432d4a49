/*
 * Connects the guild's events to its windows and keeps the flags that say which of them are up.
 * init first lets the messages, the player menu and the activities subscribe, then adds the window
 * events. Closing goes by the flags: a close without its flag returns at once, so a repeated event
 * does no harm.
 */
#include "module/guild/GuildFacade.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/guild/GuildController.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildPanel.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/guildActivity/GuildActivityController.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "module/guild/guildApply/GuildApplyPanel.h"
#include "module/guild/guildInvite/GuildInvitePanel.h"
#include "module/guild/guildInvite/GuildInviteProxy.h"
#include "store/PlayerManager.h"

namespace jade {

void GuildFacade::init() {
    GuildMsg::load();
    GuildController::load();
    GuildActivityController::load();
    EventManager::AddListener(events::openGuild, &GuildFacade::openGuild);
    EventManager::AddListener(events::openApplyEnterList, &GuildFacade::openApplyEnterList);
    EventManager::AddListener(events::openGuildInvite, &GuildFacade::openGuildInvite);
    EventManager::AddListener(events::closeGuildInvite, &GuildFacade::closeGuildInvite);
    EventManager::AddListener(events::closeApplyPanel, &GuildFacade::closeApplyPanel);
    EventManager::AddListener(events::closeGuildPanel, &GuildFacade::closeGuildPanel);
    EventManager::AddListener(events::gameClearData, &GuildFacade::gameClearData);
}

void GuildFacade::openGuild() {
    // Membership decides at each call, so whoever has just joined must have the guild set before
    // this event is raised.
    if (!PlayerManager::isExistGuild()) return GuildApplyPanel::instance().show();
    GuildPanel::instance().show();
    // Without this flag closeGuildPanel would return early and leave the window standing.
    GuildProxy::setShowGuildPanel(true);
}

void GuildFacade::openApplyEnterList() {
    GuildPanel& window = GuildPanel::instance();
    // The window is shown before its list of applicants is opened on top. Membership is not tested
    // on this way in.
    window.show();
    GuildProxy::setShowGuildPanel(true);
    window.openApplyListPanel();
}

void GuildFacade::openGuildInvite() {
    GuildInvitePanel::instance().show();
}

void GuildFacade::closeGuildInvite() {
    // Hidden, not destroyed, unlike the other two windows.
    GuildInvitePanel::hideIfShown();
}

void GuildFacade::closeApplyPanel() {
    if (!GuildProxy::isShowApplyPanel()) return;
    // Must come before destroy, while the window still exists to be told.
    if (GuildApplyPanel* window = GuildApplyPanel::ifBuilt()) window->clearData();
    GuildApplyPanel::destroy();
    GuildProxy::setShowApplyPanel(false);
}

void GuildFacade::closeGuildPanel() {
    if (!GuildProxy::isShowGuildPanel()) return;
    // The model tells the window's views to stop filling and listening, so it has to run before
    // they are destroyed.
    GuildProxy::clearData();
    GuildPanel::destroy();
    GuildProxy::setShowGuildPanel(false);
}

/// Nothing of the last role's guild may outlive it: its application window and its events go too.
void GuildFacade::gameClearData() {
    GuildProxy::gameClearData();
    GuildInviteProxy::gameClearData();
    GuildActivityProxy::gameClearData();
    // Called directly, and does nothing if the application window's flag is off.
    closeApplyPanel();
}

} // namespace jade
