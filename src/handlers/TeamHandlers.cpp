// Teams.

#include "Handle.h"

#include "module/chat/Summons.h"
#include "module/mainUI/MainUI.h"
#include "module/team/TeamModel.h"
#include "module/team/TeamPanel.h"

namespace jade::Handle {

// Hands the team messages on without keeping anything here: lists and the manual setting to
// TeamModel, a call to Summons, its withdrawal to the HUD and a notice to TeamPanel.
void teamCall(const server::teamCall& message) {
    Summons::announce(message);
}

void teamCancelCall(const server::teamCancelCall&) {
    MainUI::instance().teamCancelCall();
}

void teamManual(const server::teamManual& message) {
    TeamModel::setTeamManual(message.teamManual);
}

void teamMe(const server::teamMe& message) {
    // Id and members go over in one call, so the model need not hold one team's id with another's
    // list.
    TeamModel::setTeamList(message.teamId, message.list);
}

void teamNearPlayer(const server::teamNearPlayer& message) {
    TeamModel::setNearPlayer(message.list);
}

void teamNearTeam(const server::teamNearTeam& message) {
    TeamModel::setNearTeamList(message.list);
}

void teamNotice(const server::teamNotice& message) {
    TeamPanel::teamNotice(message.name);
}

} // namespace jade::Handle
