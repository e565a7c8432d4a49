/*
 * Builds the buttons of the player menu once and then, for each player, shows those that apply.
 * actionsFor turns a relation into a set of actions, and fill switches the matching buttons on,
 * hands them the player and stretches the frame to fit.
 */
#include "module/friend/MenuBox.h"

#include "component/Widgets.h"
#include "module/friend/FriendMenuBut.h"
#include "store/FriendManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr float rowHeight = 72;

} // namespace

std::vector<MenuAction> MenuBox::actionsFor(RelationType sType, std::vector<MenuAction> customButList) {
    using enum MenuAction;
    // The order inside a list has no effect on the screen: fill only asks whether an action is in
    // it, and the buttons keep the order of MENU_LIST.
    switch (sType) {
    case FTYPE_FRIEND: return {ViewEquipment, SendChat, DeleteFriend, InviteToTeam, AddToBlacklist, Trade};
    case FTYPE_NEARBY:
    case FTYPE_ENEMY: return {ViewEquipment, SendChat, AddFriend, InviteToTeam, AddToBlacklist, Trade};
    case FTYPE_BLACKLIST: return {ViewEquipment, SendChat, InviteToTeam, RemoveFromBlacklist};
    case FTYPE_OTHER:
        return {ViewEquipment, SendChat, AddFriend, InviteToTeam, AddToBlacklist, InviteToGuild, Trade};
    case FTYPE_TEAM_LEADER: return {Trade, LeaveTeam};
    case FTYPE_TEAM_MEMBER: return {ViewEquipment, SendChat, AddFriend, InviteToGuild, Trade};
    case FTYPE_TEAM_SELF_LEADER: return {Trade, LeaveTeam, DismissTeam};
    case FTYPE_TEAM_SELF_MEMBER:
        return {ViewEquipment, SendChat, AddFriend, InviteToGuild, Trade, HandOverLead, KickFromTeam};
    default: return customButList;
    }
}

// The sizes are read through frame_ and list_, so those two members must stay declared before
// them.
MenuBox::MenuBox(Node& window, const Callback<>& onAction)
    : frame_(window.find<Node>("Bg")), list_(window.find<Node>("Bg/scrollView")),
      frameSize_(frame_->getSize()), listSize_(list_->getSize()) {
    for (const MenuEntry& entry : FriendManager::MENU_LIST) {
        FriendMenuBut& button = FriendMenuBut::create();
        button.node().setName(std::to_string(static_cast<int>(entry.id)));
        button.onInit(entry);
        // Added after onInit has set the button's own click, so that the action runs first.
        if (onAction) button.node().get<Button>().addClick(onAction);
        button.SetActive(false);
        list_->addChild(button);
        buttons_.emplace_back(button);
    }
}

void MenuBox::fill(const MenuUserData& player, const std::vector<MenuAction>& actions) {
    frame_->find<Text>("txtPlayerName").setText(literal(player.name));

    // Two buttons share a row, rounded up: 7 actions need 4 rows, 288 high. The growth is what
    // exceeds the template's list height, never below 0, and is added to the template sizes, so
    // repeated fills do not add up.
    const std::size_t rows = (actions.size() + 1) / 2;
    const Vec2 growth{0, std::max(0.0f, static_cast<float>(rows) * rowHeight - listSize_.y)};
    resize(frameSize_ + growth, listSize_ + growth);

    for (const Ref<FriendMenuBut>& button : buttons_) {
        // A guild invitation needs a hero who leads a guild, whatever the relation or the opener
        // asks for.
        const bool isOffered =
            std::ranges::count(actions, button->action()) > 0 &&
            (button->action() != MenuAction::InviteToGuild || PlayerManager::isGuildLeader());
        // Hidden buttons lose their player, so none keeps the one from an earlier fill.
        button->setUserData(isOffered ? std::optional(player) : std::nullopt);
        button->SetActive(isOffered);
    }
}

void MenuBox::resize(Vec2 frame, Vec2 list) {
    frame_->setSize(frame);
    list_->setSize(list);
}

std::size_t MenuBox::shownButtons() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(buttons_, [](const auto& button) { return button->GetActive(); }));
}

} // namespace jade
