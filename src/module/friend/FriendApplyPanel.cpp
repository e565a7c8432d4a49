/*
 * Lists the pending friend applications and sends the hero's answers, one by one or for all at
 * once. updateView rebuilds the rows from the list it is given, and each row answers for its own
 * player.
 */
#include "module/friend/FriendApplyPanel.h"

#include "component/Widgets.h"
#include "module/friend/PlayerLook.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// The values are 0, 1 and 2 by position, so a new order would change the number behind each
// answer.
enum class Reply { Refuse, Accept, AcceptAll };

} // namespace

void FriendApplyItem::onInit(const FriendRecord& record) {
    PlayerLook::showHead(find<Image>("playerIcon"), record.job, record.sex);
    find<Text>("txtName").setText(literal(record.name));
    find<Text>("txtLevel").setText(fmt::format("LV.{}", record.lv));
    find<Text>("txtJob").setText(PlayerLook::jobName(record.job));
    // The uid is copied into the handler, which runs long after the record reference has ended.
    find<Button>("okBut").setClick([uid = record.uid] { Msg::friendReplyReqList(uid, Reply::Accept); });
    find<Button>("delBtn").setClick([uid = record.uid] { Msg::friendReplyReqList(uid, Reply::Refuse); });
}

void FriendApplyPanel::onInit() {
    find<Button>("allBtn").setClick([] { Msg::friendReplyReqList("", Reply::AcceptAll); });
    find<Button>("Close").setClick(this, &FriendApplyPanel::hide);
}

void FriendApplyPanel::updateView(const FriendList& list) {
    itemList_.fill(find<Node>("Preview/Viewport/Content"), list);
    find<Node>("empty").SetActive(list.empty());
}

} // namespace jade
