/*
 * Drives the friend, team, mail and ranking windows from both ends: receive() plays the server's
 * messages, clicks play the user's, and the tests compare the texts on screen with the requests
 * that went out. Widgets are reached by their path in the node tree, so renaming a node breaks a
 * test as surely as changing its behaviour. Reading the requests also uses them up, so where
 * asked() is called decides which actions the next expectation covers. A frame() usually stands
 * between a message or a show() and the look at the screen.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/chat/ChatProxy.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/rank/RankPanel.h"
#include "module/team/TeamModel.h"
#include "module/team/TeamPanel.h"
#include "module/team/panelTeamItem.h"
#include "store/FriendManager.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using testing::SizeIs;

// These window paths end in a slash, so a child's name can be appended directly.
const std::string menu = "uiLayer/FriendInfoPanel(Clone)/Bg/";
const std::string friends = "uiLayer/FriendPanel(Clone)/";
const std::string team = "uiLayer/TeamPanel(Clone)/";
// Built from team, so it must stay below it: objects at namespace scope in one source file are
// initialised in the order of their definitions.
const std::string myTeam = team + "MyTeam(Clone)/";
const std::string mail = "uiLayer/mail(Clone)/Root/";
const std::string ranks = "uiLayer/RankPanel(Clone)/";
const std::string dialog = "uiLayer/msgPanel(Clone)/";
// A player's name that reads like an unclosed colour tag. The tests expect it back character for
// character, in labels, in a sentence and in requests, so nothing may strip or interpret it on the
// way.
const std::string trickName = "<color=red>丙";

class Social : public InWorld {
protected:
    // Runs before SetUp, and gives the hero the name that member() recognises.
    Social() { newcomer.role.name = "甲"; }

    /// The requests since the last call, but for the clock's own.
    std::vector<wire::Message> asked() {
        std::vector<wire::Message> requests = sent();
        std::erase_if(requests, [](const wire::Message& each) { return each.name().starts_with("scene"); });
        return requests;
    }
    // Takes only the active children, because a list may keep hidden rows in its content, and
    // counting those would give the wrong length.
    std::vector<Node*> rowsOf(const std::string& path) {
        std::vector<Node*> rows = node(path).children();
        std::erase_if(rows, [](const Node* row) { return !row->GetActive(); });
        return rows;
    }
    // Makes one entry of a team list. The name 甲 gets the hero's own role id, which marks that
    // entry as the hero; another name gets an id derived from it, so 乙 becomes "id乙". A leads of 1
    // makes the entry the team's leader.
    static TeamListEntry member(const std::string& name, int leads = 0, int state = MEMBER_ONLINE) {
        const std::string id = name == "甲" ? PlayerManager::player().roleId : "id" + name;
        return {.teamLeader = leads,
                .name = name,
                .lv = 9,
                .job = 1,
                .sex = 1,
                .cnt = 2,
                .state = state,
                .id = id};
    }
};

TEST_F(Social, EachActionOfTheMenuDoesItsJobAndClosesIt) {
    PlayerManager::setGuildName("行会");
    PlayerManager::setGuildLv(1);
    PlayerManager::setGuildOffice(GuildOffice::Leader);
    // Both are filled by the listeners below, since appointing and expelling raise local events
    // besides sending their requests.
    std::vector<GuildOffice> offices;
    std::string expelled;
    EventManager::AddListener(events::C_AppointOffice,
                              [&](const std::string&, GuildOffice office) { offices.push_back(office); });
    EventManager::AddListener(events::C_RemoveGuild,
                              [&](const std::string&, const std::string& uid) { expelled = uid; });
    // Discards what was requested so far, so that the list compared at the end starts with the
    // first menu entry.
    asked();

    // Opens the menu with a single action at a time, so the only texts in it are the player's name
    // and that entry's label. The entry's node is named after the number of its action, which is
    // how the click finds it.
    for (const MenuEntry& entry : FriendManager::MENU_LIST) {
        FriendInfoPanel::instance().showMenu({.uid = "u", .name = trickName}, FTYPE_GUILD, {entry.id});
        FriendInfoPanel::instance().show();
        frame();
        EXPECT_THAT(texts(menu), ElementsAre(trickName, entry.name));
        click(fmt::format("{}scrollView/{}", menu, static_cast<int>(entry.id)));
        EXPECT_FALSE(shown(menu)) << entry.name;
        // Deleting a friend asks first: the menu closes at once, but the dialog has to be
        // confirmed for the request to go out.
        if (entry.id != MenuAction::DeleteFriend) continue;
        EXPECT_THAT(texts(dialog), Contains("您确认要把<color=red>丙移出好友列表吗？"));
        click(dialog + "confirm");
    }
    // Follows the order of MENU_LIST, so reordering that list changes this one. Some requests
    // carry the uid "u" and others the name, and both must come from the player given to showMenu.
    // The five appointments, 1, 2, 4, 3 and 4, match the offices checked below in the same order.
    const std::vector<wire::Message> expected{
        request::roleExamine{"u"},           request::friendMakeFriendReq{trickName},
        request::friendDelFriendReq{"u"},    request::teamJoinOrInvite{trickName},
        request::friendDarkListInsert{"u"},  request::friendDarkListRemove{"u"},
        request::guildInvite{trickName},     request::dealInvite{trickName},
        request::teamLeader{trickName},      request::teamKick{trickName},
        request::guildAppoint{trickName, 1}, request::guildAppoint{trickName, 2},
        request::guildAppoint{trickName, 4}, request::guildAppoint{trickName, 3},
        request::guildAppoint{trickName, 4}, request::guildKick{trickName},
        request::teamCreateOrQuit{},         request::teamDismiss{}};
    EXPECT_EQ(asked(), expected);
    using enum GuildOffice;
    EXPECT_THAT(offices, ElementsAre(Leader, ViceLeader, Member, Elder, Member));
    EXPECT_EQ(expelled, "u");
    // Starting a chat leaves no request in the list above, so it is seen in the chat partner that
    // ChatProxy now holds.
    EXPECT_EQ(ChatProxy::getPrivateData().value().uid, "u");
}

TEST_F(Social, FriendsArePagedAndAPageStaysUntilTheNextListArrives) {
    const std::string rows = friends + "Preview/Viewport/Content";
    // The values sit at the edges of the units. Minutes go upwards, so 1 second gives 1 and 3599
    // seconds give 60. Hours and days are cut off: 86,399 seconds, one short of a day, give 23
    // hours, and 604,799 give 6 days. One second more makes a week, and 30 days make a month.
    const std::pair<int, const char*> absences[] = {
        {0, "离线"},        {1, "1分钟前"},     {3599, "60分钟前"},    {86'399, "23小时前"},
        {604'799, "6天前"}, {604'800, "1周前"}, {2'592'000, "1个月前"}};
    server::friendFriendListRet list{.friendFlag = 1};
    // The expected text doubles as the uid, which is why isMyFriend is asked about "1周前" further
    // down.
    for (const auto& [seconds, state] : absences)
        list.friendsInfo.push_back(
            {.uid = state, .offlineSec = seconds, .name = trickName, .job = 2, .sex = 3});
    FriendPanel::instance().show();
    EXPECT_THAT(asked(), ElementsAre(request::friendReqFriendList{}));
    receive(list);
    frame();
    for (std::size_t index = 0; index < std::size(absences); ++index) {
        // A page holds four friends, so the entries from index 4 on are looked for after turning
        // to the second page.
        if (index == 4) click(friends + "nextPag");
        EXPECT_THAT(texts(rows), Contains(absences[index].second));
    }
    // Seven friends fill two pages. Another step forward stays on page 2, with its three rows.
    click(friends + "nextPag");
    EXPECT_EQ(text(friends + "txtPagNum"), "2");
    ASSERT_THAT(rowsOf(rows), SizeIs(3));
    EXPECT_THAT(texts(rows), Contains(trickName));
    EXPECT_TRUE(FriendManager::isMyFriend("1周前"));

    // The list came with friendFlag = 1, so the box starts ticked, and the click clears it without
    // waiting for a reply.
    click(friends + "autoContent/autoFlagBut");
    EXPECT_FALSE(shown(friends + "autoContent/checkBoxSel"));
    // Pressing this button adds nothing to the requests compared below.
    click(friends + "addBut");
    click(friends + "toggle3");
    EXPECT_THAT(asked(), ElementsAre(request::friendSetFriendFlag{}, request::friendEnemyListReq{}));
    // A list for another tab arrives while the enemies are awaited. The three friends must stay on
    // screen until the enemies' own list replaces them.
    receive(server::friendNearbyListRet{});
    EXPECT_THAT(rowsOf(rows), SizeIs(3));
    receive(server::friendEnemyListRet{
        {{.uid = "e", .isOnline = 1, .name = "仇", .job = 1, .lv = 7, .sex = 1, .times = 12}}});
    frame();
    EXPECT_THAT(texts(rows), ElementsAre("仇", "LV.7", "战士", "暂无行会", "在线", "12"));
    // The row opens a menu suited to an enemy who is no friend, so it offers adding and not
    // removing. Closing the friend window must take this menu with it.
    click(*rowsOf(rows).front());
    EXPECT_THAT(texts(menu),
                ElementsAre("仇", "查看装备", "发送聊天", "添加好友", "邀请组队", "添加黑名单", "交易"));
    click(friends + "Close");
    EXPECT_FALSE(shown(menu));
}

TEST_F(Social, TheTeamWindowFollowsTheHerosPlaceInTheTeam) {
    // Looks the cell up again on each call, so no reference is kept across a new team list, which
    // may rebuild the grid.
    const auto cell = [&](int index) -> Node& {
        return node(myTeam + "scrollView/Viewport/Grid").getChild(index);
    };
    TeamPanel::instance().show();
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::teamMe{}));
    EXPECT_TRUE(shown(myTeam + "createTeam"));

    // The hero is sent first and the leader second, yet the leader is shown first: the first item
    // has the dead state of 乙, and the menu of the cell at index 1 is the hero's.
    receive(server::teamMe{"t", {member("甲"), member("乙", 1, MEMBER_DEAD)}});
    frame();
    EXPECT_TRUE(shown(myTeam + "leaveTeam"));
    EXPECT_FALSE(shown(myTeam + "dissolveTeam"));
    EXPECT_EQ(image(myTeam + "scrollView/Viewport/Grid/TeamItem(Clone)/head/state"), "UI/Team/stateIcon/die");
    click(cell(1).find<Node>("head"));
    // On the hero's own cell the menu is reduced to trading and leaving the team.
    EXPECT_THAT(texts(menu), ElementsAre("甲", "交易", "离开队伍"));
    click(menu + "close");
    EXPECT_FALSE(cell(1).find<Node>("head/select").GetActive());
    // Two members fit without scrolling; the six in the next list turn horizontal scrolling on.
    EXPECT_FALSE(node(myTeam + "scrollView").get<ScrollView>().scrolls[Horizontal]);

    // Now the hero leads, so the same cell belongs to 乙, and its menu gains handing over the lead
    // and removing the member.
    receive(server::teamMe{
        "t", {member("甲", 1), member("乙"), member("3"), member("4"), member("5"), member("6")}});
    frame();
    EXPECT_TRUE(shown(myTeam + "dissolveTeam"));
    EXPECT_TRUE(node(myTeam + "scrollView").get<ScrollView>().scrolls[Horizontal]);
    click(cell(1).find<Node>("head"));
    EXPECT_THAT(texts(menu),
                ElementsAre("乙", "查看装备", "发送聊天", "添加好友", "交易", "移交队长", "移除队伍"));
    click(menu + "close");

    TeamPanel::instance().openNearby(TeamPanel::Tab::NearbyPlayers);
    // 乙 is already in the team, so that row shows the teammate mark in place of the apply button;
    // 丁 is not and can be invited.
    receive(server::teamNearPlayer{{member("乙"), member("丁")}});
    frame(5);
    const std::vector<Node*> rows = rowsOf(team + "NearbyPlayer(Clone)/scrollView/Viewport/Grid");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_FALSE(rows[0]->find<Node>("apply").GetActive());
    EXPECT_TRUE(rows[0]->find<Node>("teammate").GetActive());
    EXPECT_FALSE(rows[1]->find<Node>("teammate").GetActive());
    EXPECT_EQ(rows[1]->find<Text>("union").text(), "无行会") << "as the other lists say it";
    click(rows[1]->find<Node>("apply"));
    // Covers everything since the window first opened, so it also shows that opening and closing
    // the member menus sent nothing.
    EXPECT_THAT(asked(), ElementsAre(request::teamNearPlayer{}, request::teamJoinOrInvite{"丁"}));

    // Team data must not outlive the session, so the model empties itself on this event.
    EventManager::Notify(events::gameClearData);
    EXPECT_THAT(TeamModel::getTeamList(), IsEmpty());
}

TEST_F(Social, ATeamRequestIsAgreedToAtOnceOrAfterAsking) {
    // Without any setting changed, a request to join is agreed to without a dialog.
    receive(server::teamNotice{"乙"});
    EXPECT_THAT(asked(), ElementsAre(request::teamJoinOrInviteSure{"乙"}));

    TeamPanel::instance().show();
    frame();
    // Three clicks give one teamManual request: a click on the mode already chosen sends nothing,
    // even before the server has answered.
    for (const char* box : {"checkBoxAuto", "checkBoxManual", "checkBoxManual"})
        click(team + "checkBox/" + box);
    EXPECT_THAT(asked(), ElementsAre(request::teamMe{}, request::teamManual{}));
    // The server's answer puts manual mode into effect; from here a notice raises a dialog, and
    // the agreement waits for its confirm button.
    receive(server::teamManual{1});
    receive(server::teamNotice{trickName});
    frame();
    EXPECT_THAT(texts(dialog), Contains("同意 <color=red>丙 邀请加入队伍？"));
    click(dialog + "confirm");
    EXPECT_THAT(asked(), ElementsAre(request::teamJoinOrInviteSure{trickName}));
}

TEST_F(Social, ATrackerRowOffersItsMenuOnlyToTheLeader) {
    const std::string leadersMenu = "uiLayer/TeamSelectPanel(Clone)/Bg";
    panelTeamItem& row = panelTeamItem::create();
    node("uiLayer").addChild(row);
    // The second argument tells the row whether the hero leads the team. With false, a click opens
    // no menu.
    row.updateInfo(member("乙"), false);
    click(row);
    EXPECT_FALSE(shown(leadersMenu));

    row.updateInfo(member("乙"), true);
    // Opened twice because the second opening must look like the first: the same size, with no
    // entries left over, and again one request for one click.
    for (int opening = 0; opening < 2; ++opening) {
        click(row);
        EXPECT_EQ(node(leadersMenu).getSize(), Vec2(215, 230));
        click(leadersMenu + "/scrollView/11");
        EXPECT_FALSE(shown(leadersMenu));
        EXPECT_THAT(asked(), ElementsAre(request::teamKick{"乙"}));
    }
}

TEST_F(Social, TheMailboxKeepsItsSelectionWhileThatMailExists) {
    const std::string rows = mail + "Scroll/Viewport/Content/";
    server::mailQuery box{.list = {{.id = "a", .title = "一"}, {.id = "b", .title = "二", .hasGift = 1}}};
    // The test calls no show(); the arriving list is enough for the rows to be there. It also
    // selects the first mail and asks for its content, hence mailRead{"a"} before the click on the
    // second.
    receive(box);
    frame();
    click(rows + "2/img47");
    EXPECT_THAT(asked(), ElementsAre(request::mailRead{"a"}, request::mailRead{"b"}));
    // The content holds a backslash followed by the letter n, not a line break; the window has to
    // turn the pair into one. No time is given, which shows as the first day of 1970.
    receive(server::mailRead{
        .id = "b", .content = "上\\n下", .grids = std::vector(7, BagGrid{.id = "item_Back", .cnt = 1})});
    frame();
    EXPECT_EQ(text(mail + "Right/Scroll/Content"), "上\n下");
    EXPECT_EQ(text(mail + "Right/timeValue"), "1970-01-01");
    EXPECT_EQ(node(mail + "Right/giftContent").childCount(), 7);
    click(mail + "Right/Extractattachments");

    const auto isGrey = [&](const std::string& path) {
        const std::vector<Graphic*> pictures = node(path).getComponentsInChildren<Graphic>();
        // The test for emptiness matters: all_of is true for an empty range, so a wrong path or a
        // cell without pictures would otherwise count as grey.
        return !pictures.empty() && std::ranges::all_of(pictures, &Graphic::grey);
    };
    // Asking for the attachments changes nothing yet. They turn grey once a list arrives with
    // hasGet set.
    EXPECT_FALSE(isGrey(mail + "Right/giftContent/#1"));
    EXPECT_TRUE(shown(mail + "Right/giftHeading"));

    // The same mails come again with the gift taken. The second stays selected, and its content is
    // not requested a second time, as the requests compared below show.
    box.list[1].hasGet = 1;
    receive(box);
    frame();
    EXPECT_EQ(image(rows + "2/gift"), "UI/mail/gift");
    EXPECT_FALSE(shown(mail + "Right/Extractattachments"));
    EXPECT_TRUE(isGrey(mail + "Right/giftContent/#7")) << "taken attachments are told apart";
    click(mail + "Right/Delete");
    // The selected mail is gone, so the selection falls back to the first one, which is read
    // again.
    box.list.pop_back();
    receive(box);
    EXPECT_THAT(asked(), ElementsAre(request::mailGet{"b"}, request::mailDel{"b"}, request::mailRead{"a"}));

    // With an empty mailbox nothing is selected: deleting sends no request, and the right side is
    // cleared of its text, gifts and heading.
    receive(server::mailQuery{});
    click(mail + "Right/Delete");
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_EQ(text(mail + "Right/Scroll/Content"), "");
    EXPECT_EQ(node(mail + "Right/giftContent").childCount(), 0);
    EXPECT_FALSE(shown(mail + "Right/giftHeading"));
}

TEST_F(Social, ALeaderboardRecyclesItsRowsAndDropsLateReplies) {
    const std::string rows = ranks + "rankingSz/Viewport/Content";
    server::rankRank board{.id = 1, .selfRank = 40};
    for (int place = 1; place <= 127; ++place)
        board.list.push_back({.name = fmt::format("第{}名", place), .id = std::to_string(place), .job = 1});
    RankPanel::instance().show();
    receive(board);
    frame(20);
    EXPECT_EQ(text(ranks + "txtrankingnum"), "40");
    for (int row = 0; row < 127; ++row) { // The content grows as its rows come into view.
        node(ranks + "rankingSz").get<ScrollView>().scrollToBottom();
        frame();
    }
    EXPECT_THAT(texts(rows), Contains("127"));
    // The list has 127 places but at most nine row nodes, so rows leaving the view are filled
    // again for those entering it.
    EXPECT_LE(node(rows).childCount(), 9);
    // After scrolling to the end this lands on the row of place 127, as the request for role "127"
    // below confirms.
    tap(centerOf(ranks + "rankingSz") - Vec2(0, 180));
    const Rect panel = pixelBox(node("uiLayer/RankPanel(Clone)")),
               actions = pixelBox(node(ranks + "menuBody"));
    // An intersection equal to the menu's own box means that the menu lies wholly within the
    // window.
    EXPECT_EQ(panel.intersection(actions), actions) << "the menu's 查看装备 lies inside the window";
    EXPECT_GE(actions.min.x, pixelBox(node(rows + "/#1/txttranking")).max.x) << "beside the row's value";
    click(ranks + "menuBody");
    EXPECT_FALSE(shown(ranks + "menuBody"));

    // The second click on the board already chosen sends nothing, so a single request for board 6
    // follows.
    click(ranks + "SZranking");
    click(ranks + "SZranking");
    EXPECT_THAT(asked(),
                ElementsAre(request::rankRank{1}, request::roleExamine{"127"}, request::rankRank{6}));
    // A late reply for board 1, after the choice of board 6. It must be dropped by its id, or the
    // wrong players would appear under the new heading.
    receive(board);
    EXPECT_THAT(rowsOf(rows), IsEmpty());
    // The unknown id "no_suit" is logged as an error, and both rows are still built. No selfRank
    // is given, which reads as unranked.
    receive(server::rankRank{
        .id = 6, .list = {{.name = "乙", .job = 2, .common = "no_suit"}, {.name = "丙", .job = 3}}});
    frame(5);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("no_suit")));
    EXPECT_THAT(texts(rows),
                testing::UnorderedElementsAre("乙", "法师", "无行会", "丙", "道士", "无行会", "无"));
    EXPECT_EQ(text(ranks + "txtrankingnum"), "未上榜");

    click(ranks + "Close");
    // Reopening starts at board 1 again and not at the board last chosen.
    RankPanel::instance().show();
    EXPECT_THAT(asked(), ElementsAre(request::rankRank{1}));
}

} // namespace
} // namespace jade
