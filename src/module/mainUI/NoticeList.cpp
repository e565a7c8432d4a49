/*
 * Shows pending notices as icons that are children of one node and are switched on and off by
 * name. The fixed icons get their clicks in Awake, while those for private chat and deals are
 * cloned when first needed. A summons is stored by kind until it is answered, replaced or
 * cancelled, so that a click can send its data.
 */
#include "module/mainUI/NoticeList.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/chat/ChatPanel.h"
#include "module/deal/DealPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "store/FriendManager.h"
#include "wire/Msg.h"

namespace jade {

namespace {

constexpr int growthFundActivity = 1;

void openPrivateChat() {
    ChatPanel::instance().show();
    ChatPanel::instance().viewTargetChannel(ChatChannel::privateChat);
}

} // namespace

void NoticeList::Awake() {
    find<Button>("friend/friend").setClick(&FriendManager::openFriendApplyPanel);
    find<Button>("guildApply").setClick([] { EventManager::Notify(events::openApplyEnterList); });
    find<Button>("guildInvite").setClick([] { EventManager::Notify(events::openGuildInvite); });
    find<Button>("Email").setClick([] { MainUI::instance().mainUIBtns().onBtnEmail(); });
    find<Button>("teamCall").setClick(this, &NoticeList::answer, SummonsKind::Team);
    find<Button>("guildCall").setClick(this, &NoticeList::answer, SummonsKind::Guild);
    find<Button>("czlc").setClick(this, [this] {
        NewServerActivityPanel::instance().show();
        showIcon("czlc", false);
    });
}

// Looks at direct children only. A name that no child has changes nothing.
void NoticeList::showIcon(std::string_view name, bool isShown) {
    for (Node* icon : node().children())
        if (icon->name() == name) icon->SetActive(isShown);
}

void NoticeList::hideNoticeList() {
    for (Node* icon : node().children()) icon->SetActive(false);
}

void NoticeList::showFriendRequests(int count) {
    // A count of 0 hides the icon; the number is written in either case.
    showIcon("friend", count > 0);
    find<Text>("friend/info/txtNum").setText(count);
}

void NoticeList::offerGrowthFund() {
    // With the activity panel already open, the player is taken straight to the entry; otherwise
    // an icon waits for a click.
    if (NewServerActivityPanel* activities = NewServerActivityPanel::ifShown())
        activities->showViewByActivityId(growthFundActivity);
    else
        showIcon("czlc", true);
}

void NoticeList::showPrivateChat() {
    if (!ChatPanel::ifShown()) showClickBtn("chat", &openPrivateChat);
}

void NoticeList::showDeal(std::string inviter) {
    // Kept in a member because showClickBtn binds its callback only once. The lambda reads
    // dealName_ at the click, so after invitations from A and then B it answers B.
    dealName_ = std::move(inviter);
    showClickBtn("jiaoyi", {this, [this] { DealPanel::dealInvite(dealName_); }});
}

void NoticeList::showClickBtn(const std::string& name, Callback<> callback) {
    // Later calls with the same name only show the existing icon again, and their callback is
    // dropped.
    if (!find(name)) {
        // The first child serves as the template, so the list must not be empty.
        Node& icon = node().getChild(0).clone();
        icon.setName(name);
        addChild(icon);
        icon.get<Image>().setUrl("UI/Icon/iconTips/" + name);
        UISprite::playOn(icon, "UI/Effect/10066");
        icon.get<Button>().setClick(this, [this, name, callback = std::move(callback)] {
            // The icon goes before the callback runs, so a callback that shows it again is not
            // undone.
            showIcon(name, false);
            callback();
        });
    }
    showIcon(name, true);
}

// An empty summons hides the icon and clears the entry; a new one replaces an unanswered one of
// the same kind.
void NoticeList::setSummons(SummonsKind kind, std::optional<PendingSummons> summons) {
    showIcon(kind == SummonsKind::Team ? "teamCall" : "guildCall", summons.has_value());
    summons_[kind] = std::move(summons);
}

void NoticeList::answer(SummonsKind kind) {
    // `call` refers to the stored entry, so the message has to go out before setSummons clears it.
    // Without an entry nothing is sent and the icon is just hidden.
    if (const auto& call = summons_[kind])
        Msg::sceneGoMapZhaoHuan(call->mapId, call->posX, call->posZ, call->tOType, kind, call->launchName);
    setSummons(kind, std::nullopt);
}

} // namespace jade
