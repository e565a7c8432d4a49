/*
 * Stores each role's letters and answers the client's requests to list, read, empty and delete
 * them. `Mail::post` is the one way in: it numbers the letter, puts it at the front and refreshes
 * the red points. The handlers find a mail by its id, change its `isRead` and `isTaken` marks, and
 * send the whole list again. Those two marks decide what may be deleted and whether the role is
 * reminded.
 */
#include "practice/features/Mail.h"

#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/RedPoints.h"

namespace jade::practice {
namespace {

constexpr int mailReminder = 1;
constexpr std::size_t mailboxSize = 50;

struct StoredMail {
    Letter letter;
    std::string id;
    std::int64_t time = 0;
    // `isTaken` is set only by taking gifts, so it stays false for a letter that came without any.
    bool isRead = false, isTaken = false;

    bool holdsGifts() const { return !letter.gifts.empty() && !isTaken; }
    // Finished with: read, and no gifts waiting. `mailDelAll` removes just these, and any other
    // mail brings up the reminder.
    bool isDone() const { return isRead && !holdsGifts(); }
};

struct Mailbox {
    std::vector<StoredMail> mails; ///< Newest first.
};

std::vector<StoredMail>& mailsOf(Role& role) {
    return role.state<Mailbox>().mails;
}

// Ends the request if the id is unknown. The reference points into the vector, so adding or
// erasing mails makes it stale.
StoredMail& mailOf(Role& role, const std::string& id) {
    const auto found = std::ranges::find(mailsOf(role), id, &StoredMail::id);
    require(found != mailsOf(role).end(), "邮件不存在");
    return *found;
}

void sendList(Role& role) {
    server::mailQuery reply;
    // `hasGift` stays true after the gifts are taken; `hasGet` tells the client that they are
    // gone.
    for (const StoredMail& mail : mailsOf(role))
        reply.list.push_back({.id = mail.id,
                              .title = mail.letter.title,
                              .time = mail.time,
                              .hasRead = mail.isRead,
                              .hasGift = !mail.letter.gifts.empty(),
                              .hasGet = mail.isTaken});
    role.send(reply);
    RedPoints::refresh(role);
}

void read(Role& role, const request::mailRead& request) {
    StoredMail& mail = mailOf(role, request.id);
    server::mailRead body{.id = mail.id,
                          .title = mail.letter.title,
                          .time = mail.time,
                          .senderName = mail.letter.senderName,
                          .content = mail.letter.content};
    for (const RewardItem& gift : mail.letter.gifts)
        body.grids.push_back({.id = gift.itemId, .bind = gift.bind, .cnt = gift.cnt});
    role.send(body);
    // Only the first reading changes the list, so a second one sends the body alone.
    if (!std::exchange(mail.isRead, true)) sendList(role);
}

/// The list goes out after each mail, as a full bag ends the request.
void takeGifts(Role& role, StoredMail& mail) {
    require(mail.holdsGifts(), "没有可以领取的附件");
    Bag::give(role, mail.letter.gifts);
    // Marked only after the gifts are given, so a full bag leaves them in the mail. Taking also
    // counts as reading, which makes the mail ready for deletion.
    mail.isTaken = mail.isRead = true;
    sendList(role);
}

void takeAllGifts(Role& role) {
    require(std::ranges::any_of(mailsOf(role), &StoredMail::holdsGifts), "没有可以领取的附件");
    // Walks a copy of the mailbox, and looks each mail up again by id so that the marks land on
    // the stored one.
    for (const StoredMail& mail : std::vector(mailsOf(role)))
        if (mail.holdsGifts()) takeGifts(role, mailOf(role, mail.id));
}

void discard(Role& role, const request::mailDel& request) {
    // An unknown id is refused here too, inside `mailOf`.
    require(!mailOf(role, request.id).holdsGifts(), "请先提取附件");
    std::erase_if(mailsOf(role), [&](const StoredMail& mail) { return mail.id == request.id; });
    sendList(role);
}

// The second letter, the one with the gifts, ends up on top, as `post` puts the newest first.
// `\\n` places a backslash and an `n` in the text, not a line break.
void welcome(Role& role) {
    Mail::post(role, {.title = "江湖须知",
                      .content = "结伴而行，事半功倍。\\n点击其他玩家的头像，即可添加好友、邀请组队。",
                      .senderName = "玉门村村长"});
    Mail::post(role, {.title = "欢迎来到玉门",
                      .content = "少侠远道而来，一路辛苦。\\n些许盘缠，聊表心意，愿你早日名扬关外！",
                      .gifts = {{.itemId = "item_bindmoney", .cnt = 10'000},
                                {.itemId = "item_Back", .cnt = 3, .bind = true},
                                {.itemId = "item_zjzhl", .cnt = 1, .bind = true}}});
}

} // namespace

Mail::Mail() {
    on<request::mailQuery>(&sendList);
    on<request::mailRead>(&read);
    on<request::mailGet>(
        [](Role& role, const request::mailGet& request) { takeGifts(role, mailOf(role, request.id)); });
    on<request::mailGetAll>(&takeAllGifts);
    on<request::mailDel>(&discard);
    on<request::mailDelAll>([](Role& role) {
        std::erase_if(mailsOf(role), std::mem_fn(&StoredMail::isDone));
        sendList(role);
    });
    listen<RoleCreated>([](const RoleCreated& creation) { welcome(creation.role); });
    listen<Reminding>([](const Reminding& reminding) {
        // An empty mailbox passes `all_of`, so it brings no reminder.
        if (!std::ranges::all_of(mailsOf(reminding.role), &StoredMail::isDone))
            reminding.rows.push_back(mailReminder);
    });
    command("mail ITEM [COUNT]", [](Role& role, Arguments& line) {
        const RewardItem gift{.itemId = line.word(), .cnt = line.number(1, 1'000'000, 1)};
        post(role, {.title = "包裹", .content = "你要的东西送到了，请查收。", .gifts = {gift}});
    });
}

void Mail::post(Role& role, Letter letter) {
    std::vector<StoredMail>& mails = mailsOf(role);
    // The counter is shared by all roles, so no two mailboxes hold the same id; the first letter
    // gets "1".
    mails.insert(
        mails.begin(),
        {.letter = std::move(letter), .id = std::to_string(++instance().posted_), .time = Calendar::now()});
    // One letter is added at a time, so dropping one from the back is enough to keep to the limit.
    if (mails.size() > mailboxSize) mails.pop_back();
    RedPoints::refresh(role);
}

PRACTICE_FEATURE(Mail)

} // namespace jade::practice
