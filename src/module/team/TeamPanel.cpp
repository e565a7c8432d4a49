/*
 * Runs the three tabs of the team window and the choice between being asked about team requests
 * and agreeing at once. A tab's view is built on its first visit, kept in views_, and afterwards
 * only switched on or off. teamNotice does not use the window's state: the mode in TeamModel
 * decides whether the consent goes out directly or waits behind a question.
 */
#include "module/team/TeamPanel.h"

#include "component/Widgets.h"
#include "module/misc/MsgPanel.h"
#include "module/team/MyTeam.h"
#include "module/team/NearbyViews.h"
#include "module/team/TeamModel.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using enum TeamPanel::Tab;

std::string_view boxPath(bool isManual) {
    return isManual ? "checkBox/checkBoxManual" : "checkBox/checkBoxAuto";
}

Node& buildView(TeamPanel::Tab tab) {
    if (tab == OwnTeam) return MyTeam::create();
    if (tab == NearbyTeams) return NearbyTeam::create();
    return NearbyPlayer::create();
}

} // namespace

void TeamPanel::onInit() {
    tabs_.add(OwnTeam, find<Toggle>("btnMyTeam"));
    tabs_.add(NearbyTeams, find<Toggle>("btnNearbyTeam"));
    tabs_.add(NearbyPlayers, find<Toggle>("btnNearbyPlayer"));
    for (const bool isManual : {false, true})
        find<Toggle>(boxPath(isManual)).setClick(this, &TeamPanel::onAcceptMode, isManual);
    find<Button>("Close").setClick(this, &TeamPanel::hide);
}

void TeamPanel::onShow() {
    isManualChosen_ = TeamModel::getTeamManual();
    // Set without notice, so that drawing the stored mode does not run onAcceptMode.
    find<Toggle>(boxPath(isManualChosen_)).setIsOnWithoutNotify(true);
    openNearby(tabIndex_);
}

void TeamPanel::onTab(Tab tab) {
    tabIndex_ = tab;
    if (!views_.contains(tab)) addChild(*(views_[tab] = buildView(tab)));
    for (const auto& [each, view] : views_) view->SetActive(each == tab);
    views_.at(tab)->get<TeamView>().onShow();
}

void TeamPanel::onAcceptMode(bool isManual, bool isOn) {
    // The request switches the server's mode, so it goes out only for a change.
    if (isOn && std::exchange(isManualChosen_, isManual) != isManual) Msg::teamManual();
}

void TeamPanel::teamNotice(const std::string& name) {
    const auto agree = [name] { Msg::teamJoinOrInviteSure(name); };
    if (!TeamModel::getTeamManual()) return agree();
    // An empty member list means that the hero has no team, so the other player must be inviting;
    // otherwise the request is an application.
    const char* asks = TeamModel::getTeamList().empty() ? "邀请" : "申请";
    MsgPanel::instance().showVeiw(
        fmt::format("同意 <color=Green>{}</color> {}加入队伍？", literal(name), asks), agree);
}

} // namespace jade
