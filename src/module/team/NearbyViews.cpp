/*
 * Lists the teams or the players nearby in recycled rows, each with a button that sends a request
 * by name. The base class runs the shared flow: Awake makes the list and subscribes, onShow draws
 * what the model holds and asks the server for news, and the model's event leads back to rebuild.
 * The derived views supply the kind of row, the records and the message to send.
 */
#include "module/team/NearbyViews.h"

#include "component/LoopLayoutGroup.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/friend/PlayerLook.h"
#include "module/team/TeamEvents.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr float rowHeight = 70;

void offerRequest(Node& row, const std::string& name, bool isOffered) {
    Button& apply = row.find<Button>("apply");
    apply.SetActive(isOffered);
    // The name is captured by value, as the record may be replaced before the tap. Setting the
    // handler on each fill makes a recycled row ask for the name it now shows.
    apply.setClick([name] { Msg::teamJoinOrInvite(name); });
}

class NearbyTeamItem : public Cell<NearbyTeamItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/NearbyTeamItem";

    void onInit(const TeamListEntry& leader) {
        find<Text>("teamName").setText(literal(leader.name) + "的队伍");
        find<Text>("num").setText(fmt::format("{}/{}", leader.cnt, TeamModel::maxMembers));
        offerRequest(*this, leader.name, TeamModel::getTeamList().empty());
    }
};

class NearbyPlayerItem : public Cell<NearbyPlayerItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/NearbyPlayerItem";

    void onInit(const TeamListEntry& player) {
        find<Text>("playerName").setText(literal(player.name));
        find<Text>("level").setText(player.lv);
        find<Text>("job").setText(PlayerLook::jobName(player.job));
        find<Text>("union").setText(player.guild.empty() ? "无行会" : literal(player.guild));
        const bool isTeammate = TeamModel::findMember(player.name) != nullptr;
        // An invitation needs a team to invite to, and a player who isn't in it yet.
        offerRequest(*this, player.name, !TeamModel::getTeamList().empty() && !isTeammate);
        find<Node>("teammate").SetActive(isTeammate);
    }
};

/// `records` is one of the model's lists, which outlive every view.
template <class Item>
LoopLayoutGroup& listOf(const TeamModel::List& (*records)(), Node& scrollView) {
    // Rows count from 1, so row 1 reads record 0. Records are read when a row is filled, and at()
    // throws if the list has become shorter than the row count.
    return LoopLayoutGroup::create<Item>(scrollView, rowHeight, 0, [records](Item& item, int row) {
        item.onInit(records().at(static_cast<std::size_t>(row - 1)));
    });
}

} // namespace

void TeamNearbyBase::Awake() {
    // Made before the listeners are added, because rebuild uses list_.
    list_ = createList(find<Node>("scrollView"));
    find<Button>("updateList").setClick(this, &TeamNearbyBase::onUpdateList);
    EventManager::AddModuleListener(events::UpdateNearbyTeam, {this, &TeamNearbyBase::rebuild});
    // Each view listens to both events; news of the other list merely redraws its own.
    EventManager::AddModuleListener(events::UpdateNearbyPlayer, {this, &TeamNearbyBase::rebuild});
}

void TeamNearbyBase::onShow() {
    rebuild();
    onUpdateList();
}

void TeamNearbyBase::rebuild() {
    find<Node>("empty").SetActive(records().empty());
    list_->setMaxCarp(records().size());
    list_->resetLayoutGroup();
}

LoopLayoutGroup& NearbyTeam::createList(Node& scrollView) {
    return listOf<NearbyTeamItem>(&TeamModel::getNearTeamList, scrollView);
}

void NearbyTeam::onUpdateList() const {
    Msg::teamNearTeam();
}

LoopLayoutGroup& NearbyPlayer::createList(Node& scrollView) {
    return listOf<NearbyPlayerItem>(&TeamModel::getNearPlayer, scrollView);
}

void NearbyPlayer::onUpdateList() const {
    Msg::teamNearPlayer();
}

} // namespace jade
