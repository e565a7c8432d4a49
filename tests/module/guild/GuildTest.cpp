/*
 * Plays the guild windows against a scripted server: a test feeds replies with receive(), clicks
 * or notifies, and compares the requests, texts and rows that follow. The Guild fixture sets the
 * membership and builds replies, GuildStore adds an open warehouse, and GuildTrackers covers the
 * small trackers shown on guild maps. asked() empties the list of requests, so its place among the
 * actions matters, and a call whose result is dropped clears the way for the next check. Long
 * lists fill over several frames, which is why row counts are often taken after extra frames.
 */
#include "component/UISprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildPanel.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/guildActivity/GuildFireDecPanel.h"
#include "module/guild/guildApply/GuildApplyPanel.h"
#include "module/guild/guildInfo/GuildInfoPanel.h"
#include "module/guild/guildInvite/GuildInvitePanel.h"
#include "module/mainUI/MainUI.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using testing::SizeIs;

const std::string window = "uiLayer/GuildPanel(Clone)/";
const std::string members = window + "GuildMemberPanel(Clone)/";
const std::string memberRows = members + "memberList/Viewport/Content";
const std::string apply = "uiLayer/ApplyGuildPanel(Clone)/";
const std::string applyRows = apply + "applyList/Viewport/Content";
const std::string approval = members + "GuildAgreeEnterPanel(Clone)/";
const std::string info = window + "GuildInfoPanel(Clone)/";
const std::string invites = "uiLayer/GuildInvitePanel(Clone)/";
// A name with an unclosed colour tag. A screen that read it as markup would lose the tag, so
// finding the whole string among the texts shows that names are drawn as typed.
const std::string trickName = "<color=red>丙";

/// Each of the three wines has its name right under its slot.
void expectWinesNamed(ClientTest& test, const std::string& slots, const std::string& names) {
    const std::vector<Node*> shownSlots = test.node(slots).children();
    // On a wrong count ASSERT leaves this helper alone, before the loop indexes past the slots;
    // the calling test goes on.
    ASSERT_EQ(shownSlots.size(), 3u);
    const char* wines[] = {"高粱酒", "竹叶青", "女儿红"};
    for (int index = 0; index < 3; ++index) {
        const std::string name = fmt::format("{}/wineName{}", names, index + 1);
        EXPECT_THAT(test.text(name), HasSubstr(wines[index]));
        const Rect slot = pixelBox(*shownSlots[index]), label = pixelBox(test.node(name));
        EXPECT_TRUE(slot.min.x <= label.center().x && label.center().x <= slot.max.x) << name;
        // Pixel rows grow downwards, so a label below its slot starts at or past the slot's max.y.
        EXPECT_GE(label.min.y, slot.max.y) << name << " under its slot";
    }
}

class Guild : public InWorld {
protected:
    /// The requests since the last call, but for the clock's own.
    std::vector<wire::Message> asked() {
        std::vector<wire::Message> requests = sent();
        std::erase_if(requests, [](const wire::Message& each) { return each.name().starts_with("scene"); });
        return requests;
    }
    // Counts active children, so a row that is hidden but still in the tree is left out.
    std::vector<Node*> rowsOf(const std::string& path) {
        std::vector<Node*> rows = node(path).children();
        std::erase_if(rows, [](const Node* row) { return !row->GetActive(); });
        return rows;
    }
    // Writes the membership straight into the player's data, with no server message. Without it
    // the openGuild event leads to the window for applying to a guild instead of the guild's own
    // window.
    void joinGuild(GuildOffice office) {
        context();
        PlayerManager::setGuildName("沙洲行会");
        PlayerManager::setGuildLv(1);
        PlayerManager::setGuildOffice(office);
    }
    /// Opens the guild window, which asks for the members.
    void openGuild() {
        context();
        EventManager::Notify(events::openGuild);
        frame();
        // Takes the request away as well, so tests start from an empty list; a request left over
        // from before would fail here.
        EXPECT_THAT(asked(), ElementsAre(request::guildQueryMember{}));
    }
    // The id is "id" plus the name, which is how the menu test addresses a member. A logoutMinute
    // of 0 stands for a member who is online.
    static server::GuildMemberRecord member(std::string name, int office, std::int64_t logoutMinute,
                                            int lv = 50) {
        return {.id = "id" + name,
                .name = name,
                .guildOffice = office,
                .lv = lv,
                .job = 1,
                .logoutMinute = logoutMinute,
                .sex = 1};
    }
    // Member counts fall as the index rises, from 19 down to 0 for a count of 20, and the levels
    // are equal, so sorting keeps 行会1 in the first row.
    static server::guildList guilds(int count) {
        server::guildList list;
        for (int index = 1; index <= count; ++index)
            list.list.push_back({.leaderLv = 60,
                                 .guildLv = 1,
                                 .leaderName = trickName,
                                 .guildName = fmt::format("行会{}", index),
                                 .memberCnt = count - index});
        return list;
    }
};

TEST_F(Guild, GuildsAndMembersAreSortedStablyAndTheBossFrameHearsTheSortedMembers) {
    // The order is by guild level, then member count, then leader level, each from high to low. e
    // leads with level 2, d follows with 9 members, b and c beat a by 80 to 70, and b stays before
    // c because equals keep their order of arrival.
    receive(server::guildList{{{.leaderLv = 70, .guildLv = 1, .guildName = "a", .memberCnt = 5},
                               {.leaderLv = 80, .guildLv = 1, .guildName = "b", .memberCnt = 5},
                               {.leaderLv = 80, .guildLv = 1, .guildName = "c", .memberCnt = 5},
                               {.leaderLv = 1, .guildLv = 1, .guildName = "d", .memberCnt = 9},
                               {.leaderLv = 1, .guildLv = 2, .guildName = "e", .memberCnt = 1}}});
    std::vector<std::string> order;
    // Access by index starts at 1 and takes in the length itself.
    for (std::size_t index = 1; index <= GuildProxy::getAllGuildDataLen(); ++index)
        order.push_back(GuildProxy::getAllGuildDataByIndex(index)->guildName);
    EXPECT_THAT(order, ElementsAre("e", "d", "b", "c", "a"));

    std::vector<std::string> heard;
    EventManager::AddListener(events::getGuildMember,
                              [&](const std::vector<server::GuildMemberRecord>& list) {
                                  for (const auto& each : list) heard.push_back(each.name);
                              });
    // Online members come first, then the lower office number, then the higher level. So elder (3)
    // precedes member2 (4), which precedes member by level 90 to 40. Among those offline the
    // office counts and not the absence: the leader, gone 30 minutes, stands before offline3, gone
    // for 1.
    receive(server::guildQueryMember{.list = {member("offlineLeader", 1, 30), member("member", 4, 0, 40),
                                              member("elder", 3, 0, 40), member("member2", 4, 0, 90),
                                              member("offline4", 4, 5000), member("offline3", 3, 1)}});
    EXPECT_THAT(heard, ElementsAre("elder", "member2", "member", "offlineLeader", "offline3", "offline4"));
}

TEST_F(Guild, TheExperienceOfALevelCountsFromTheLevelBelowAndTheTopLevelIsFull) {
    struct Case {
        int level;
        std::int64_t funds;
        std::optional<std::string> text;
        double fill;
        bool complete;
    };
    // At level 2 the text leaves out the 10,000,000 of level 1 and starts at 0/15000000, while the
    // fill measures 10,000,000 against 25,000,000 in all, hence 0.4. Level 3 has no text and a
    // full bar whatever the funds, yet does not count as complete.
    const Case cases[] = {{1, 0, "0/10000000", 0, false},
                          {1, 10'000'000, "10000000/10000000", 1, true},
                          {2, 10'000'000, "0/15000000", 0.4, false},
                          {3, 99, std::nullopt, 1, false}};
    for (const Case& each : cases) {
        const GuildExp exp = GuildProxy::getGuildExp(each.level, each.funds);
        EXPECT_EQ(exp.text, each.text) << each.level;
        EXPECT_DOUBLE_EQ(exp.fill, each.fill) << each.level;
        EXPECT_EQ(exp.isComplete, each.complete) << each.level;
    }
    EXPECT_EQ(GuildProxy::getGuildNextMaxPlayer(1), 50);
    // A position outside the list, 0 for the levels or 7 for the vip choices, falls back to the
    // first choice and returns 1 as the position in use.
    EXPECT_EQ(GuildProxy::getAudoEnterlvByIndex(0), std::pair(std::string("80级"), 1));
    EXPECT_EQ(GuildProxy::getAudoEnterVipLvByIndex(7), std::pair(std::string("0"), 1));
    EXPECT_EQ(GuildProxy::getOfficeName(9), "");
    // The calls above log one error between them, and reading it here accounts for it.
    EXPECT_THAT(errors(), SizeIs(1));
}

TEST_F(Guild, TheApplicationWindowFillsOnceAndAppliesOnlyWhenTheServerAgrees) {
    EventManager::Notify(events::openGuild);
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::guildList{}));
    receive(guilds(20));
    // Five rows appear at once and the others over later frames. The second reply arrives while
    // the first is still filling, and the total must still be 20, not 25 or 40.
    EXPECT_THAT(rowsOf(applyRows), SizeIs(5));
    EXPECT_THAT(text(apply + "txtPageTotal"), HasSubstr("1/"));
    receive(guilds(20));
    frame(60);
    ASSERT_THAT(rowsOf(applyRows), SizeIs(20));
    EXPECT_THAT(texts(applyRows), Contains(trickName));

    const std::string first = applyRows + "/#1/";
    click(first + "ApplyGuide");
    EXPECT_THAT(asked(), ElementsAre(request::guildApply{"行会1"}));
    // The click alone leaves the caption as it was; it changes when the server's answer names the
    // guild, and from then on the button sends nothing.
    EXPECT_EQ(text(first + "ApplyGuide/txtState"), "申请");
    receive(server::guildApply{"行会1"});
    EXPECT_EQ(text(first + "ApplyGuide/txtState"), "已申请");
    click(first + "ApplyGuide");
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(Guild, FoundingAGuildNeedsTheGoldAndANameOfThreeToSevenCharacters) {
    EventManager::Notify(events::openGuild);
    frame();
    PlayerManager::setGlod(999);
    click(apply + "CreateGuild");
    EXPECT_THAT(toasts(), Contains("元宝不足1000!"));
    EXPECT_FALSE(shown(apply + "GuildApplyCreatePanel(Clone)"));
    PlayerManager::setGlod(1000);
    click(apply + "CreateGuild");
    const std::string dialog = apply + "GuildApplyCreatePanel(Clone)/";
    EXPECT_EQ(text(dialog + "txtExpendVar"), "1000");
    // Drops the guildList request made on opening, so the check after the second name shows that
    // the short name sent nothing.
    asked();
    type(dialog + "GuildNameInputField", "沙洲");
    click(dialog + "Create");
    EXPECT_THAT(toasts(), Contains("行会名称太短，请重新输入"));
    // Seven characters, the longest name allowed, though 21 bytes in UTF-8: a limit counted in
    // bytes would refuse it.
    type(dialog + "GuildNameInputField", "沙洲行会长老团");
    click(dialog + "Create");
    EXPECT_THAT(asked(), ElementsAre(request::guildCreate{"沙洲行会长老团"}));

    // The success reply alone closes this window, opens the member tab and makes the player
    // leader; no further click or event is needed.
    receive(server::guildCreateSuccess{"沙洲行会"});
    EXPECT_EQ(find("uiLayer/ApplyGuildPanel(Clone)"), nullptr);
    EXPECT_TRUE(shown(members));
    EXPECT_EQ(PlayerManager::player().guildOffice, GuildOffice::Leader);
    EXPECT_THAT(asked(), ElementsAre(request::guildQueryMember{}));
}

TEST_F(Guild, TheWindowAsksForEachTabOnceAndIsDestroyedSoonAfterACloseAll) {
    joinGuild(GuildOffice::Member);
    openGuild();
    // The member tab was asked for when the window opened, so choosing it again sends nothing.
    click(window + "toggleGroup/guildMember");
    EXPECT_THAT(asked(), IsEmpty());
    GuildPanel::instance().setTabIndex(GuildPanel::Warehouse);
    EXPECT_THAT(asked(), ElementsAre(request::guildBagQueryBag{}));
    const std::pair<const char*, wire::Message> tabs[] = {{"guildInfo", request::guildQueryInfo{}},
                                                          {"guildList", request::guildList{}},
                                                          {"guildBoos", request::guildBossQuery{}},
                                                          {"guildFire", request::guildWineQuery{}}};
    for (const auto& [tab, query] : tabs) {
        click(window + "toggleGroup/" + tab);
        EXPECT_THAT(asked(), ElementsAre(query)) << tab;
    }
    GuildPanel::instance().hide();
    // By now the panel is gone, and with it the note of which tabs were asked for, so openGuild()
    // below can expect the member query again.
    wait(0.2);
    EXPECT_EQ(GuildPanel::ifBuilt(), nullptr);
    openGuild();
    EXPECT_TRUE(shown(members));
}

TEST_F(Guild, TheBonfireTabShowsTheWinesThatMayBeDrunkThere) {
    joinGuild(GuildOffice::Member);
    openGuild();
    click(window + "toggleGroup/guildFire");
    const std::string wines = window + "GuildFirePanel(Clone)/wines/Viewport/Content";
    ASSERT_EQ(node(wines).childCount(), 3u);
    expectWinesNamed(*this, wines, window + "GuildFirePanel(Clone)/wineNames");
    // Rows are numbered from 1, so #3 is the last of the three wines.
    click(wines + "/#3");
    EXPECT_TRUE(shown("**/ItemTipsPanel(Clone)")) << "each opens its tips";
}

TEST_F(Guild, EveryTabButTheChosenOneHasItsCaptionInTheSameColour) {
    joinGuild(GuildOffice::Member);
    openGuild();
    // The info tab is chosen and then left, while the tabs in the loop below are never chosen
    // here. Comparing them shows that a tab given up returns to the colour of an untouched one.
    click(window + "toggleGroup/guildInfo");
    click(window + "toggleGroup/guildMember");
    const auto colour = [](std::string_view caption) {
        return GuildPanel::instance().find<Text>(fmt::format("toggleGroup/{}", caption)).getColor();
    };
    const Color other = colour("guildInfo/txtType");
    EXPECT_NE(colour("guildMember/txtType"), other);
    for (const char* caption : {"guildStore/txtType", "guildList/txtType", "guildBoos/txtType",
                                "guildBoos/txtType_2", "guildFire/txtType"})
        EXPECT_EQ(colour(caption), other) << caption;
}

TEST_F(Guild, TheBossFillsAThirdOfItsBoxWithoutLeavingIt) {
    joinGuild(GuildOffice::Member);
    openGuild();
    click(window + "toggleGroup/guildBoos");
    receive(server::guildBossQuery{.monsterId = "monster_hhboss_1", .btnState = 1});
    wait(0.2);
    const std::string box = window + "GuildBossPanel(Clone)/guideBossBg_1";
    const Rect area = pixelBox(node(box));
    const Rect drawn = drawnBy(*this, node(box + "/bodyNode").children().at(0)->get<UISprite>());
    EXPECT_GT(drawn.size().y, area.size().y / 3);
    // The intersection equals the drawn box just when no part of the sprite sticks out of the
    // frame.
    EXPECT_EQ(area.intersection(drawn), drawn);
    EXPECT_EQ(text(box + "/needMoney"), "500000");
    const Rect coin = pixelBox(node(box + "/moneyIcon")), price = pixelBox(node(box + "/needMoney"));
    // The tested point takes its x from the price and its y from the coin, so it lies in the
    // price's box when the coin's middle is level with that line of text.
    EXPECT_TRUE(price.contains({price.center().x, coin.center().y}))
        << "the price names its coin on its line";
    EXPECT_LE(coin.max.x, price.min.x);
}

TEST_F(Guild, MembersShowHowLongAgoTheyLeftAndNamesAsTyped) {
    joinGuild(GuildOffice::Member);
    openGuild();
    // The values sit on both sides of each change of unit: 59 and 60 minutes, 1439 and 1440 for a
    // day, 10079 and 10080 for seven days. 40320 minutes are 28 days and already read as one
    // month.
    const std::pair<std::int64_t, const char*> absences[] = {
        {0, "在线"},     {59, "59分钟前"}, {60, "1小时前"},  {1439, "23小时前"},
        {1440, "1天前"}, {10079, "6天前"}, {10080, "1周前"}, {40320, "1个月前"}};
    server::guildQueryMember reply;
    for (const auto& [minutes, state] : absences) reply.list.push_back(member(trickName, 4, minutes));
    receive(reply);
    // Four rows are there at once; the remaining four of the eight need more frames.
    EXPECT_THAT(rowsOf(memberRows), SizeIs(4));
    frame(20);
    ASSERT_THAT(rowsOf(memberRows), SizeIs(std::size(absences)));
    const std::vector<std::string> shownTexts = texts(memberRows);
    for (const auto& [minutes, state] : absences) EXPECT_THAT(shownTexts, Contains(state));
    EXPECT_THAT(shownTexts, Contains(trickName));
    for (const char* control : {"AgreeApply", "callBtn", "audoNode"}) EXPECT_FALSE(shown(members + control));
}

TEST_F(Guild, TheLeadersAdmitAutomaticallyWithOneRequestForEachChange) {
    joinGuild(GuildOffice::ViceLeader);
    openGuild();
    // Position 2 shows 90级. Position 9 lies outside the vip list, so the first choice is shown and
    // later requests carry 1 instead of 9. Filling the controls from a reply must not send a
    // request, or each reply would cause another.
    receive(server::guildQueryMember{.list = {member("甲", 1, 0)},
                                     .setVipAutoIn = {.isAuto = 1, .posLv = 2, .posVip = 9}});
    EXPECT_EQ(text(members + "audoNode/lvDropdown/Label"), "90级");
    EXPECT_EQ(text(members + "audoNode/vipDropdown/Label"), "0");
    EXPECT_THAT(asked(), IsEmpty());

    auto& levels = node(members + "audoNode/lvDropdown").get<Dropdown>();
    // Dropdown values start at 0 and the server's positions at 1, so value 1 is the position 2
    // already in force and nothing is sent. Value 2 then goes out as position 3.
    levels.setValue(1);
    EXPECT_THAT(asked(), IsEmpty());
    levels.setValue(2);
    EXPECT_THAT(asked(), ElementsAre(request::guildSetVipAutoIn{1, 3, 1}));
    click(members + "audoNode/autoToggle");
    EXPECT_THAT(asked(), ElementsAre(request::guildSetVipAutoIn{0, 3, 1}));
    // Choosing a level while the toggle is off turns it back on, so the one request carries both
    // the 1 for automatic and the new position.
    levels.setValue(0);
    EXPECT_THAT(asked(), ElementsAre(request::guildSetVipAutoIn{1, 1, 1}));
    EXPECT_TRUE(node(members + "audoNode/autoToggle").get<Toggle>().isOn());
}

TEST_F(Guild, TheSummonsNeedsATokenAndALeader) {
    joinGuild(GuildOffice::ViceLeader);
    openGuild();
    receive(server::guildQueryMember{.list = {member("甲", 2, 0)}});
    // With no token in the bag the click opens the shop window and sends no call; the same click
    // sends guildCall once the bag list holds the item.
    click(members + "callBtn");
    EXPECT_TRUE(shown("uiLayer/ShopBuyView(Clone)"));
    EXPECT_THAT(asked(), IsEmpty());
    click("uiLayer/ShopBuyView(Clone)/Close");
    receive(
        server::bagList{.bagEnum = 1, .list = {{.grid = "t", .id = "item_gjhhzjl", .index = 1, .cnt = 1}}});
    click(members + "callBtn");
    EXPECT_THAT(asked(), ElementsAre(request::guildCall{0}));
    // The token is still in the bag, so the refusal that follows comes from the office alone.
    PlayerManager::setGuildOffice(GuildOffice::Elder);
    click(members + "callBtn");
    EXPECT_THAT(toasts(), Contains("只有会长、副会长可以发起集合！"));
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(Guild, TheApplicantIconTapsTheApplicantButtonAndEachAnswerRemovesItsRow) {
    joinGuild(GuildOffice::Leader);
    receive(server::guildNoticeApply{});
    EXPECT_TRUE(shown("mainUILayer/MainUI(Clone)/**/guildApply"));
    EventManager::Notify(events::openApplyEnterList);
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::guildQueryMember{}, request::guildViewApply{}));
    EXPECT_FALSE(shown("mainUILayer/MainUI(Clone)/**/guildApply"));
    receive(server::guildViewApply{{{"a", trickName, 50, 1}, {"b", "乙", 60, 2}, {"c", "丁", 70, 3}}});
    ASSERT_THAT(rowsOf(approval + "itemList/Viewport/Content"), SizeIs(3));
    EXPECT_THAT(texts(approval), Contains(trickName));

    click(approval + "itemList/Viewport/Content/#1/agreeBtn");
    // Answers name the applicant by name, not by id, and the row goes without waiting for a reply.
    EXPECT_THAT(asked(), ElementsAre(request::guildAgree{trickName}));
    // Refusing the rest sends one request for each row still there. The applicant already admitted
    // is not among them, and with no row left the window goes away.
    click(approval + "AllRepulse");
    EXPECT_THAT(asked(), ElementsAre(request::guildDeny{"乙"}, request::guildDeny{"丁"}));
    EXPECT_EQ(find(approval), nullptr);

    receive(server::guildQueryMember{.list = {member("甲", 1, 0)}});
    click(members + "AgreeApply");
    EXPECT_THAT(asked(), ElementsAre(request::guildViewApply{}));
    receive(server::guildViewApply{{{"b", "乙", 60, 2}}});
    // Closes with 乙 still unanswered. The button then brings no new query, whereas after the
    // emptied list above it asked the server again.
    click(approval + "Close");
    click(members + "AgreeApply");
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(Guild, TheMemberMenuOffersWhatTheOfficeAllows) {
    joinGuild(GuildOffice::Leader);
    openGuild();
    receive(server::guildQueryMember{
        .list = {member("vice", 2, 0), member("elder", 3, 0), member("ordinary", 4, 0)}});
    frame();
    const std::string menu = "uiLayer/FriendInfoPanel(Clone)/Bg/";
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"vice",
         {"vice", "查看装备", "发送聊天", "添加好友", "邀请组队", "任命会长", "废除副会长", "任命长老",
          "请离行会"}},
        {"elder",
         {"elder", "查看装备", "发送聊天", "添加好友", "邀请组队", "任命会长", "任命副会长", "废除长老",
          "请离行会"}}};
    // The office a member already holds is offered as a dismissal and the others as appointments:
    // the elder gets 废除长老 where the vice leader gets 任命长老.
    for (const auto& [name, actions] : rows) {
        EventManager::Notify(events::showPlayerMenu, std::string("id") + name);
        frame();
        EXPECT_EQ(texts(menu), actions) << name;
    }
    PlayerManager::setGuildOffice(GuildOffice::ViceLeader);
    EventManager::Notify(events::showPlayerMenu, std::string("idordinary"));
    frame();
    EXPECT_THAT(texts(menu), ElementsAre("ordinary", "查看装备", "发送聊天", "添加好友", "邀请组队"));

    PlayerManager::setGuildOffice(GuildOffice::Leader);
    EventManager::Notify(events::showPlayerMenu, std::string("idordinary"));
    frame();
    asked();
    click(menu + "scrollView/17");
    EXPECT_THAT(asked(), ElementsAre(request::guildKick{"ordinary"}));
    // No reply is fed in, so the client takes the row out by itself, and three members become two.
    wait(0.1);
    EXPECT_THAT(rowsOf(memberRows), SizeIs(2));
}

TEST_F(Guild, ADonationIsAWholeNumberOfTenThousandsThatFitsTheRequest) {
    // The field counts in units of 10,000. 429496 gives 4,294,960,000, which still fits an
    // unsigned 32-bit number (at most 4,294,967,295), while 429497 would give 4,294,970,000 and is
    // refused. Zero, a sign, a fraction, an empty field and a number of twenty digits give no
    // value.
    const std::pair<const char*, std::optional<std::int64_t>> fields[] = {
        {"1", 10000},
        {"3", 30000},
        {"429496", 4'294'960'000},
        {"429497", std::nullopt},
        {"0", std::nullopt},
        {"00", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999999999999", std::nullopt}};
    for (const auto& [field, money] : fields) EXPECT_EQ(GuildInfoPanel::donationOf(field), money) << field;

    joinGuild(GuildOffice::Member);
    openGuild();
    click(window + "toggleGroup/guildInfo");
    asked();
    type(info + "DonateInputField", "00");
    click(info + "Donate");
    EXPECT_THAT(toasts(), Contains("请输入正确捐献数量"));
    type(info + "DonateInputField", "3");
    click(info + "Donate");
    // One request for two clicks: the refused "00" sent nothing.
    EXPECT_THAT(asked(), ElementsAre(request::guildDonate{30000}));
}

TEST_F(Guild, OnlyTheLeaderEditsTheNoticeAndAnotherPlayersNoticeIsDrawnAsTyped) {
    joinGuild(GuildOffice::ViceLeader);
    openGuild();
    click(window + "toggleGroup/guildInfo");
    // 60 members are more than the 50 that getGuildNextMaxPlayer(1) gives, and the funds are full
    // for level 1, so the hint about the member limit appears.
    const server::guildQueryInfo guild{.guildOffice = 2,
                                       .guildNotice = trickName,
                                       .guildLv = 1,
                                       .guildDonateAll = 10'000'000,
                                       .guildName = trickName,
                                       .memberCnt = 60};
    receive(guild);
    EXPECT_FALSE(shown(info + "EditorInfo"));
    EXPECT_EQ(text(info + "txtLvHint"), "(行会成员50人才能自动升级,请清理)");
    EXPECT_THAT(texts(info), Contains(trickName));

    PlayerManager::setGuildOffice(GuildOffice::Leader);
    // The same reply comes again after the change of office, and the editing controls are checked
    // after it.
    receive(guild);
    // The name counts as typed: 11 characters of tag and one of name make 12.
    EXPECT_EQ(text(info + "EditorInfo/txtCount"), "(12/250)");
    const Rect notice = pixelBox(node(info + "noticeInput"));
    for (const char* below : {"EditorInfo", "EditorInfo/txtCount"})
        EXPECT_FALSE(notice.overlaps(pixelBox(node(info + below)))) << below << " stands under the notice";
    asked();
    // Typing the text that is already there keeps the caption at 编   辑; a different text turns it
    // into 保   存.
    type(info + "noticeInput", trickName);
    EXPECT_EQ(text(info + "EditorInfo/Text"), "编   辑");
    type(info + "noticeInput", "新公告");
    EXPECT_EQ(text(info + "EditorInfo/Text"), "保   存");
    click(info + "EditorInfo");
    EXPECT_THAT(asked(), ElementsAre(request::guildEdit{"新公告"}));
}

TEST_F(Guild, EveryRedPacketReplyWritesBothCounts) {
    joinGuild(GuildOffice::Member);
    openGuild();
    click(window + "toggleGroup/guildInfo");
    click(info + "RedPack");
    const std::string packets = window + "GuildRedBagPanel(Clone)/";
    EXPECT_THAT(asked(), ElementsAre(request::guildQueryInfo{}, request::guildRedQuery{}));
    // Records are listed from the latest time down, 9 before 5, and the two at 5 keep their order.
    // A third value of 0 reads as a packet given out, 1 as gold received.
    receive(server::guildRedQuery{3, 9, {{5, trickName, 0, 1000}, {9, "乙", 1, 200}, {5, "丁", 1, 300}}});
    EXPECT_THAT(texts(packets + "recordList"),
                ElementsAre("乙获得了200元宝", trickName + "发放了1000元宝", "丁获得了300元宝"));
    // An empty reply still has to write both zeros and clear the three old lines, or the window
    // would keep showing the earlier state.
    receive(server::guildRedQuery{0, 0, {}});
    EXPECT_EQ(text(packets + "txtGuildRedTotal"), "0");
    EXPECT_EQ(text(packets + "txtSelfRedTotal"), "0");
    EXPECT_THAT(rowsOf(packets + "recordList/Viewport/Content"), IsEmpty());
    click(packets + "SendRedBag");
    EXPECT_THAT(asked(), ElementsAre(request::guildRedSend{1000, 10}));
}

TEST_F(Guild, ASecondInvitationListReplacesTheRowsAndTheLastAcceptanceHidesTheWindow) {
    receive(server::guildInviteList{{{"甲会", trickName}}});
    EXPECT_TRUE(shown("mainUILayer/MainUI(Clone)/**/guildInvite"));
    EventManager::Notify(events::openGuildInvite);
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::guildInviteList{}));
    receive(server::guildInviteList{{{"甲会", trickName}, {"乙会", "乙"}}});
    // The same two invitations again must leave two rows, not four.
    receive(server::guildInviteList{{{"甲会", trickName}, {"乙会", "乙"}}});
    const std::string rows = invites + "itemList/Viewport/Content";
    ASSERT_THAT(rowsOf(rows), SizeIs(2));
    EXPECT_THAT(texts(rows), Contains(trickName));
    // The first click removes its row at once, so the second click on #1 meets the next
    // invitation. With none left the window hides itself.
    click(rows + "/#1/itemBg/agree");
    click(rows + "/#1/itemBg/agree");
    EXPECT_THAT(asked(), ElementsAre(request::guildInviteAgree{"甲会"}, request::guildInviteAgree{"乙会"}));
    EXPECT_FALSE(shown(invites));
}

TEST_F(Guild, NothingOfTheLastRolesGuildOutlivesALogout) {
    EventManager::Notify(events::openGuild);
    frame();
    receive(guilds(3));
    UIManager::closeAllUI();
    wait(0.2);
    EventManager::Notify(events::openGuild);
    frame();
    EXPECT_THAT(asked(), ElementsAre(request::guildList{}));
    // No reply has come since the window was reopened, so these rows are drawn from the list the
    // client kept.
    EXPECT_THAT(rowsOf(applyRows), SizeIs(3));

    // Clearing the game data, unlike the closing above, also discards the panel object, so
    // ifBuilt() returns null.
    EventManager::Notify(events::gameClearData);
    EXPECT_EQ(GuildApplyPanel::ifBuilt(), nullptr);
    receive(server::guildViewApply{{{"a", "甲", 50, 1}}});
    EXPECT_TRUE(shown("mainUILayer/MainUI(Clone)/**/guildApply"));
}

} // namespace
} // namespace jade

namespace jade {
namespace {

const std::string store = "uiLayer/GuildPanel(Clone)/GuildStorePanel(Clone)/";

// Starts each test as vice leader, an office that may choose the clear rule, with the warehouse
// tab open and its query already taken from the request list.
class GuildStore : public Guild {
protected:
    void SetUp() override {
        Guild::SetUp();
        joinGuild(GuildOffice::ViceLeader);
        openGuild();
        GuildPanel::instance().setTabIndex(GuildPanel::Warehouse);
        EXPECT_THAT(asked(), ElementsAre(request::guildBagQueryBag{}));
        // The first test counts 200 and 90 rows with no further frames, so the panes must finish
        // filling here.
        wait(8);
    }
    /// The slots that show an item in a pane.
    int filledSlots(const std::string& pane) {
        // Adds up the active children under the slot node of each visible row; an empty slot adds
        // nothing.
        int filled = 0;
        for (Node* background : rowsOf(store + pane + "/Viewport/Content"))
            filled += std::ranges::count_if(background->find<Node>("slot").children(),
                                            [](const Node* slot) { return slot->GetActive(); });
        return filled;
    }
    // The grid name comes from the item id, so two stacks of one item in the same reply would
    // share a grid.
    static BagGrid stack(const std::string& id, int index) {
        return {.grid = "g" + id, .id = id, .index = index, .cnt = 1};
    }
};

TEST_F(GuildStore, TheFiltersNarrowTheWarehouseAndOutliveATabChange) {
    EXPECT_THAT(rowsOf(store + "storeList/Viewport/Content"), SizeIs(200));
    EXPECT_THAT(rowsOf(store + "bagList/Viewport/Content"), SizeIs(90));
    receive(server::guildBagQueryBag{500,
                                     {stack("item_tjsp", 1), stack("equip_3_1_101", 2), stack("item_ym", 3),
                                      stack("equip_1_1_101", 4), stack("item_unknown", 5)},
                                     0});
    // Five stacks arrive and four are drawn, while the total beside the pane counts the five that
    // were sent. The reply is expected to log an error, which is checked below.
    EXPECT_EQ(filledSlots("storeList"), 4);
    EXPECT_EQ(text(store + "txtStoreTotal"), "5/200");
    EXPECT_EQ(text(store + "recycleNode/txtRule"), "80级及以下");
    EXPECT_EQ(text(store + "txtDonate"), "500");
    EXPECT_THAT(errors(), Not(IsEmpty()));

    click(store + "ViewSelfJob");
    EXPECT_EQ(filledSlots("storeList"), 3);
    click(store + "ViewSwop");
    EXPECT_EQ(filledSlots("storeList"), 3);
    // The toggles stay on and apply to a new reply without another click: of its two items one is
    // shown.
    receive(server::guildBagQueryBag{499, {stack("item_tjsp", 1), stack("item_ym", 3)}, 0});
    EXPECT_EQ(filledSlots("storeList"), 1);
    errors();

    click("uiLayer/GuildPanel(Clone)/toggleGroup/guildInfo");
    click("uiLayer/GuildPanel(Clone)/toggleGroup/guildStore");
    EXPECT_TRUE(node(store + "ViewSelfJob").get<Toggle>().isOn());
    // Drops the queries made by changing tabs, so the last check concerns the reply alone.
    asked();
    receive(server::guildBagQueryBag{499, {stack("item_tjsp", 1), stack("item_ym", 3)}, 0});
    EXPECT_EQ(filledSlots("storeList"), 1);
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(GuildStore, OnlyTheLeadersChooseTheClearRuleAndTheSameRuleSendsNothing) {
    receive(server::guildBagQueryBag{0, {}, 0});
    click(store + "recycleNode");
    click(store + "ruleList/rules/#1");
    EXPECT_THAT(asked(), ElementsAre(request::guildBagClear{1}));
    click(store + "recycleNode");
    // Rule 1 is already in force on the client although the server has not answered, so choosing
    // it again just closes the list.
    click(store + "ruleList/rules/#1");
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_FALSE(shown(store + "ruleList"));
    PlayerManager::setGuildOffice(GuildOffice::Elder);
    click(store + "recycleNode");
    EXPECT_THAT(toasts(), Contains("仅限正副会长可设定!"));
    EXPECT_FALSE(shown(store + "ruleList"));
}

TEST_F(GuildStore, TheLogListsTheNewestFirstWithNamesAsTyped) {
    click(store + "StoreRecord");
    EXPECT_THAT(asked(), ElementsAre(request::guildBagQueryLog{}));
    const std::string log = "uiLayer/GuildPanel(Clone)/GuildStoreRecordPanel(Clone)/recordList";
    // The record of 172800 comes first, and the two of 86400 keep their order. A third value of 0
    // reads as a donation and 1 as an exchange, while a record with a text of its own shows that
    // text in place of the name and the item.
    receive(server::guildBagQueryLog{{{86400, trickName, 0, stack("item_tjsp", 1), ""},
                                      {172800, "乙", 1, stack("item_ym", 2), ""},
                                      {86400, "丁", 0, stack("item_ym", 3), "系统清理了仓库"}}});
    const std::vector<std::string> lines = texts(log);
    // The day shown can shift with the time zone, so just the part shared by the first nine days
    // of January 1970 is compared.
    EXPECT_THAT(lines, ElementsAre(testing::StartsWith("1970-01-0"), "乙兑换了", "【羽毛】",
                                   testing::StartsWith("1970-01-0"), trickName + "捐献了", "【特戒碎片】",
                                   testing::StartsWith("1970-01-0"), "系统清理了仓库"));
}

class GuildTrackers : public Guild {};

TEST_F(GuildTrackers, ACountGoesOnAcrossMessagesAndIsForgottenWithItsMap) {
    const std::string tracker = "mainUILayer/MainUI(Clone)/**/GuildBossMini(Clone)/";
    enterMap(335);
    receive(server::guildBossFubenInfo{0, 100});
    EXPECT_EQ(text(tracker + "state"), "<color=#00FF00FF>可击杀</color>");
    // The time stays empty until the first tick, one second after the report.
    EXPECT_EQ(text(tracker + "time"), "");
    wait(1.1);
    EXPECT_EQ(text(tracker + "time"), "<color=#00FF00FF>00:01:39</color>");
    wait(4);
    // The second report says 100 again but changes just the state. Some 6.1 seconds after the
    // first report the count reads 94, or 00:01:34, where a restart would give 00:01:39.
    receive(server::guildBossFubenInfo{1, 100});
    wait(1);
    EXPECT_EQ(text(tracker + "time"), "<color=#00FF00FF>00:01:34</color>");
    EXPECT_EQ(text(tracker + "state"), "<color=#FF0000FF>已击杀</color>");

    enterMap(1);
    EXPECT_EQ(find(tracker), nullptr);
    // A new visit starts from its own report: 11 becomes 10 after one tick, not a value carried
    // over from the earlier count.
    enterMap(335);
    receive(server::guildBossFubenInfo{0, 11});
    wait(1.1);
    EXPECT_EQ(text(tracker + "time"), "<color=#FF0000FF>00:00:10</color>");
    // Longer than the 10 seconds left, to show that the count stops at zero and does not go below
    // it.
    wait(20);
    EXPECT_EQ(text(tracker + "time"), "<color=#FF0000FF>00:00:00</color>");
}

TEST_F(GuildTrackers, TheBonfireShowsItsWinesAndTheWineWindowItsCounts) {
    enterMap(336);
    receive(server::guildWineFubenInfo{1234, 0, 3, 60});
    const std::string tracker = "mainUILayer/MainUI(Clone)/**/GuildFireMini(Clone)/";
    EXPECT_EQ(text(tracker + "gainExp"), "1234");
    EXPECT_EQ(text(tracker + "residueTotal"), "<color=#FF0000FF>0/3</color>");
    GuildFireDecPanel::instance().show();
    frame();
    // These counts come from the guildWineQuery reply and not from the map's report, so they read
    // 0/0 while the tracker already shows 0/3.
    EXPECT_EQ(text("uiLayer/GuildFireDecPanel(Clone)/txtUseTotal"), "0/0");
    receive(server::guildWineQuery{2, 3});
    GuildFireDecPanel::instance().show();
    frame();
    EXPECT_EQ(text("uiLayer/GuildFireDecPanel(Clone)/txtUseTotal"), "2/3");
    EXPECT_THAT(rowsOf("uiLayer/GuildFireDecPanel(Clone)/propList/Viewport/Content"), SizeIs(3));
    expectWinesNamed(*this, "uiLayer/GuildFireDecPanel(Clone)/propList/Viewport/Content",
                     "uiLayer/GuildFireDecPanel(Clone)/wineNames");
    EXPECT_THAT(text("uiLayer/GuildFireDecPanel(Clone)/wineNames/wineName1"), HasSubstr("拥有：0"));
}

} // namespace
} // namespace jade
