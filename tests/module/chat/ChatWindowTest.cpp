/*
 * Works the chat window, the mini chat and the notice banner as a player would, first with one
 * client and then with two on a practice server. Messages come in as server replies or events,
 * gather in ChatProxy and are let into the lists over time, so most checks must wait before they
 * read cells. The helpers take the client as a parameter, because the two-player test uses them
 * for either side.
 */
#include "component/Grid.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "harness/Flaws.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/NoticeSystem/NoticeSystemModel.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/guild/GuildEvents.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "support/PlayerTest.h"

namespace jade {
namespace {

using testing::SizeIs;

const std::string window = "uiLayer/ChatPanel(Clone)";
const std::string row = window + "/SendPanel/actionNode";
const std::string picker = window + "/ChatBagPanel(Clone)";
const std::string mini = "mainUILayer/miniChatPanel(Clone)/miniChatNode";
const std::string banner = "topLayer/NoticeSystemPanel(Clone)";

/// The cells of the one list that is shown below a node.
std::vector<Node*> cellsIn(HeadlessClient& client, const std::string& path) {
    // Of the lists below the node just one is active at a time. Apart from the mini chat's own
    // path, a path given here means the window's message lists.
    for (Node* list : client.node(path == mini ? mini : window + "/MsgPanelNode").namedChildren())
        if (Node* content = list->find("Viewport/Content"); content && list->GetActive())
            return content->children();
    return {};
}

/// Each message as it is drawn, with "@" for a picture.
std::vector<std::string> messagesIn(HeadlessClient& client, const std::string& path = window) {
    std::vector<std::string> messages;
    for (const Node* cell : cellsIn(client, path)) {
        messages.emplace_back();
        // A piece without a label is a picture. A label that reads markup is reduced to its plain
        // words, while any other is taken as it stands, so tags typed by a player stay visible in
        // the result.
        for (const Node* piece : cell->children()) {
            const auto labels = piece->getComponentsInChildren<Text>(true);
            if (labels.empty())
                messages.back() += '@';
            else
                messages.back() += labels.front()->style().markup ? plainText(labels.front()->text())
                                                                  : labels.front()->text();
        }
    }
    return messages;
}

/// Clicks the piece of the newest message that holds these words.
void clickLink(HeadlessClient& client, std::string_view words) {
    // Lists let messages in with a delay, and the link is looked for in the newest cell alone, so
    // a message just received needs this time to arrive there.
    client.wait(0.3);
    for (const Text* label : cellsIn(client, window).back()->getComponentsInChildren<Text>())
        if (label->text().find(words) != std::string::npos) return client.click(*label->node().parent());
    ADD_FAILURE() << "no link reads " << words;
}

void say(HeadlessClient& client, std::string_view text) {
    client.type(row + "/SendInputField", text);
    client.click(row + "/send");
}

void choose(HeadlessClient& client, const std::string& action) {
    client.click(row + "/action");
    client.click(row + "/actionBg/" + action);
    // Gives the chosen panel time to finish moving before its nodes are used.
    client.wait(0.8);
}

class ChatWindow : public PlayerTest {
protected:
    // Level 72 is the lowest at which world and guild chat are open, as the gate test shows with
    // 71. The base class has to set up the player before it can be edited.
    void SetUp() override {
        PlayerTest::SetUp();
        PlayerManager::editPlayer().level = 72;
        EventManager::Notify(events::viewMiniChat, true);
    }
    void open() {
        EventManager::Notify(events::openChatPanel);
        frame();
    }
    void tab(const std::string& name) { click(window + "/toggleGroup/" + name); }
    // Skips the network message and raises the event directly, always as the same other player.
    // Channel 1 is the world channel.
    void hear(std::string content, int channel = 1) {
        EventManager::Notify(events::S_ReceiveChatMsg,
                             {.channel = channel, .name = "乙", .uid = "u2", .content = std::move(content)});
    }
    std::vector<std::string> messages(const std::string& path = window) { return messagesIn(*this, path); }
};

TEST_F(ChatWindow, ShowsEachKindOfMessage) {
    const std::string me = PlayerManager::player().roleId;
    // The tags in the name and the content must show as typed, and the rank adds a picture before
    // the name. Of the codes in brackets "<002>" is a picture, while "<025>" names none and "<01>"
    // is too short, so both stay text.
    receive(server::chatChannel{.channel = 5,
                                .name = "<color=#f00>红</color>",
                                .vip = 3,
                                .content = "<color=#0f0>绿</color>a<002>!<025><01><<003>x<001y<0"});
    receive(server::chatChannelPrivate{
        .name = "我", .uid = me, .content = "在吗", .targetName = "乙", .targetVip = 2});
    receive(server::chatOfflineMsg{.msgcache = {{.name = "乙", .uid = "u2", .content = "在"}}});
    receive(server::chatShowItem{.channel = 3, .name = "乙", .itemData = {.itemId = "nothing"}});
    // Map 999 does not exist. A shared position still appears, with a text for an unknown map, but
    // the guild call to it below leaves no message.
    receive(server::chatShowPos{.channel = 4, .name = "乙", .mapId = 999, .posX = -3, .posZ = 4});
    // Broadcast arguments are split at commas, so the comma in this name is shown as the wide one
    // and the name stays a single argument.
    receive(server::teamCall{.name = "a,b", .uid = me, .mapId = 2});
    receive(server::guildCall{.name = "乙", .mapId = 999});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("999")));
    ChatProxy::addChatAudioPool({.sender = {"u2", "乙"}, .msg = "你好"}, 7, "v1");
    open();
    EXPECT_THAT(messages(),
                ElementsAre("【附近】@<color=#f00>红</color>说:<color=#0f0>绿</color>a@!<025><01><@x@<0",
                            "【私聊】你对@乙说:在吗", "【私聊】乙对你说:在", "【行会】乙说:[错误道具id]",
                            "【组队】乙说:未知地图{-3,4}", "【组队】队友a，b在龙城发起召集立即前往",
                            "【世界】乙说:7\"你好"));
    EXPECT_THAT(findFlaws(node(window)), IsEmpty());

    const auto played = countOf(events::readyPlayAudio);
    // Must come before the change of tab: the voice message is the newest here, and clickLink
    // looks at the newest only.
    clickLink(*this, "7\"");
    EXPECT_EQ(*played, 1);
    tab("privateChat");
    EXPECT_THAT(messages(), SizeIs(2));

    // Clearing must drop this message wherever it is, already shown or still waiting to be let in.
    hear("left over");
    EventManager::Notify(events::gameClearData);
    frame();
    EXPECT_EQ(ChatProxy::getSelectChannel(), ChatChannel::assemble);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(messages(mini), IsEmpty());
}

TEST_F(ChatWindow, ListsLetMessagesInOneAtATimeAndKeepTheNewest) {
    // The mini chat shows 1 at once, but its store keeps the last three. By the time the next may
    // enter, 2 has been overwritten and 3 follows.
    for (int number = 1; number <= 5; ++number) hear(std::to_string(number));
    EXPECT_THAT(messages(mini), ElementsAre("【世界】乙说:1"));
    wait(1.1);
    EXPECT_THAT(messages(mini), ElementsAre("【世界】乙说:1", "【世界】乙说:3"));
    wait(2.2);
    // About one message enters each second, and the fourth to enter pushes 1 out of the three
    // cells.
    EXPECT_THAT(messages(mini), ElementsAre("【世界】乙说:3", "【世界】乙说:4", "【世界】乙说:5"));

    for (int number = 6; number <= 40; ++number) hear(std::to_string(number));
    click(mini + "/ChatMsgPanel/Viewport");
    EXPECT_FALSE(shown(mini));
    ASSERT_THAT(messages(), SizeIs(26));
    // 26 of the 40 messages are kept, so the oldest is 40 - 26 + 1 = 15. Opened with them in
    // store, the window shows them at once without the delay.
    EXPECT_EQ(messages().front(), "【世界】乙说:15");

    wait(0.2);
    // The two short ones come first, so that the tall cell ends up at the bottom, where its height
    // and place are measured.
    for (const char* text : {"x", "y", "a text that is long enough to need a second line of the list"})
        hear(text);
    EXPECT_EQ(messages().back(), "【世界】乙说:x");
    wait(0.5);
    EXPECT_THAT(messages(), SizeIs(26));
    // Two lines make 48, and the newest cell must end flush with the bottom of the panel.
    const Rect last = cellsIn(*this, window).back()->worldRect();
    EXPECT_NEAR(last.size().y, 48, 0.1);
    EXPECT_NEAR(last.min.y, node(window + "/MsgPanelNode").worldRect().min.y, 1);
}

TEST_F(ChatWindow, TheMiniChatShowsWholeLinesAndNoTailWithoutItsSender) {
    for (const char* text : {"a text that is long enough to need a second line of the list", "x", "y"})
        hear(text);
    // Long enough for the three messages to enter at about one a second.
    wait(3.5);
    const Rect view = node(mini + "/ChatMsgPanel/Viewport").worldRect();
    int hidden = 0;
    const std::vector<Node*> cells = cellsIn(*this, mini);
    for (const Node* cell : cells) {
        std::size_t shownPieces = 0;
        for (const Node* piece : cell->children()) {
            // Pieces that do not fit are switched off one by one, so the cell itself remains and
            // its hidden pieces can be counted.
            if (!piece->GetActive()) {
                ++hidden;
                continue;
            }
            ++shownPieces;
            // Half a unit of play for rounding at the edges of the view.
            const Rect drawn = piece->worldRect();
            EXPECT_LE(drawn.max.y, view.max.y + .5f) << piece->path();
            EXPECT_GE(drawn.min.y, view.min.y - .5f) << piece->path();
        }
        // The newest message may be cut because it matters most; an older one whose first line has
        // gone would no longer tell who spoke.
        if (cell != cells.back())
            EXPECT_TRUE(shownPieces == 0 || shownPieces == cell->children().size())
                << "an older message shows whole or not at all, never its tail alone";
    }
    EXPECT_GT(hidden, 0) << "four lines do not fit, and the top one is cut";
    EXPECT_EQ(messages(mini).back(), "【世界】乙说:y");
}

TEST_F(ChatWindow, GatesEachChannel) {
    // Switches to the channel and returns the reason why one cannot write there, or an empty text
    // if the input row is shown.
    const auto refusal = [&](const std::string& channel) {
        tab(channel);
        return shown(row) ? "" : text(window + "/SendPanel/infoNode/Placeholder");
    };
    open();
    EXPECT_EQ(refusal("world"), "");
    EXPECT_EQ(refusal("guild"), "需要加入行会才能聊天！");
    EXPECT_EQ(refusal("team"), "需要组队才能聊天！");
    EXPECT_EQ(refusal("system"), "系统频道无法聊天！");
    PlayerManager::editPlayer().level = 71;
    // The level is asked before the membership: the player still has no guild, but now reads about
    // the level.
    EXPECT_EQ(refusal("guild"), "72级开启行会聊天！");
    EXPECT_EQ(refusal("assemble"), "72级开启世界聊天！");
}

TEST_F(ChatWindow, SendsOnTheSelectedChannelNoFasterThanAllowed) {
    open();
    // Forgets what opening the window sent, so that the lists below start with the first message.
    sent();
    type(row + "/SendInputField", "你好");
    choose(*this, "emoji");
    click(window + "/EmojiPanel/005");
    click(row + "/send");
    // The chosen picture is put into the text as its code behind what was already typed, and it
    // travels as that code.
    EXPECT_THAT(sent(), ElementsAre(request::chatChannel{.channel = 1, .content = "你好<005>"}));
    say(*this, "too soon");
    tab("privateChat");
    say(*this, "to nobody");
    choose(*this, "pos");
    // The first refusal is for the three seconds between messages. The other two come from the
    // private channel without a partner, where neither text nor position may go out.
    EXPECT_THAT(toasts(), ElementsAre("请勿频繁发言(3)", "没有私聊对象!", "没有私聊对象!"));
    // A refused text is not kept in the field.
    EXPECT_EQ(text(row + "/SendInputField"), "");

    // With the 0.8 seconds spent in choose this makes the three seconds since the first message,
    // so the next one is allowed.
    wait(2.2);
    EventManager::Notify(events::viewPrivateChannel, "u2", "乙", 0);
    frame();
    EXPECT_EQ(text(row + "/privateChatNode/name"), "乙:");
    say(*this, "hello");
    tab("nearby");
    choose(*this, "pos");
    // The position goes out to the nearby channel and still carries the id of the private partner
    // chosen before.
    EXPECT_THAT(sent(), ElementsAre(request::chatChannel{.channel = 2, .content = "hello", .targetId = "u2"},
                                    request::chatShowPos{.channel = 5, .targetId = "u2"}));
}

TEST_F(ChatWindow, LinksLeadWhereTheySay) {
    const auto follow = [&](const char* key, const char* links, std::string_view words) {
        receive(server::broadcastTip{.tip_id = key, .args_str = "a,b", .args_tbl = links});
        clickLink(*this, words);
    };
    // Counting has to start before the links are clicked, as it counts the events from here on.
    const auto toBoss = countOf(events::C_GoToBoss), toRedPacket = countOf(events::C_GuildRobRedBag);
    open();
    follow("bossAppear", "{boss_id = 'monster_10002', map_id = 13}", "我来挑战");
    // Without a boss the link goes by the map, and a map that is not in the table ends in a toast
    // and an error instead of a journey.
    follow("bossAppear", "{map_id = 999}", "我来挑战");
    follow("guildRed", "", "赶紧抢");
    EXPECT_EQ(*toBoss, 1);
    EXPECT_EQ(*toRedPacket, 1);
    EXPECT_THAT(toasts(), ElementsAre("未知的地图进入方式~"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("场景配置错误:999")));

    sent();
    follow("activityBegin", "{npcId = 'npc_1', npcMap = 2}", "我要参加");
    // A link without an NPC does nothing: the list below holds just one flight.
    follow("activityBegin", "{}", "我要参加");
    follow("treasureItem", "", "我也去寻宝");
    const std::string me = PlayerManager::player().roleId;
    receive(server::teamCall{.name = "乙", .uid = me, .mapId = 2, .posX = 5, .posZ = -6});
    clickLink(*this, "立即前往");
    receive(server::guildCall{.name = "乙", .uid = me, .mapId = 2, .posX = 5, .posZ = -6, .type = 3});
    clickLink(*this, "立即前往");
    // The team call and the guild call lead to the same place and differ in the two numbers after
    // the position. The guild's carries the type 3 from its message.
    EXPECT_THAT(sent(), ElementsAre(request::sceneFlyToNpc{2, "npc_1"}, request::digsRecord{},
                                    request::sceneGoMapZhaoHuan{2, 5, -6, 1, 1, "乙"},
                                    request::sceneGoMapZhaoHuan{2, 5, -6, 3, 2, "乙"}));
}

TEST_F(ChatWindow, ThePickerPagesSnapsAndShares) {
    const std::string strip = picker + "/itemPanel/movePanelNode";
    // Returns where the strip has come to rest, which is the page it has snapped to and not where
    // the drag let go.
    const auto swipe = [&](float distance) {
        const Vec2 from = centerOf(picker + "/itemPanel");
        drag(from, from + Vec2(distance, 0));
        wait(0.4);
        return node(strip).anchoredPosition().x;
    };
    const auto pick = [&](int page, int slot) { click(node(strip).getChild(page).getChild(slot)); };
    receive(server::equipList{worn({"equip_0_4_1", "equip_0_4_1", "equip_0_1_1"})});
    // The last slot used is 40. At 12 slots a page that makes three full pages and a fourth with
    // 4.
    receive(server::bagList{.bagEnum = 1,
                            .list = {stack(1, "item_Back"), stack(16, "item_Back"), stack(40, "item_Back")}});
    open();
    sent();

    choose(*this, "bag");
    click(picker + "/bag");
    wait(0.8);
    EXPECT_EQ(node(strip).childCount(), 4);
    EXPECT_EQ(node(strip).getChild(3).childCount(), 4);
    // A page is 420 wide and a drag has to pass half of it, 210: 180 falls back to the first page,
    // 260 goes on to the second.
    EXPECT_EQ(swipe(-180), 0);
    EXPECT_EQ(swipe(-260), -420);
    EXPECT_EQ(centerOf(picker + "/mask"), centerOf(picker + "/pageMaskNodes/node2"));
    // Page 1 and slot 3 count from zero, so this is 12 + 3 + 1 = slot 16, the middle stack, as the
    // request below confirms.
    pick(1, 3);
    EXPECT_FALSE(shown(picker));

    choose(*this, "bag");
    // Opened again, the picker starts with the worn pieces and not with the bag it showed last.
    EXPECT_EQ(swipe(-260), 0) << "the worn pieces fill one page";
    pick(0, 2);
    choose(*this, "bag");
    click(picker + "/bag");
    wait(0.2);
    // The second bag slot is empty. The picker closes all the same, but nothing is shared, which
    // is why two requests are expected after three picks.
    pick(0, 1);
    EXPECT_FALSE(shown(picker));
    EXPECT_THAT(sent(), ElementsAre(request::chatShowItem{1, "0", 16, 0},
                                    request::chatShowItem{1, "0", AREA_RING, 2}));
}

TEST_F(ChatWindow, TheMiniChatRecordsWhenFoldedAndChoosesWhenUnfolded) {
    // Flips between folded and unfolded and returns the height it settles at.
    const auto fold = [&] {
        click(mini + "/switch");
        wait(0.3);
        return node(mini).getSize().y;
    };
    frame();
    const float folded = node(mini).getSize().y;
    const auto recordings = countOf(events::readySendAudioMsg);
    EXPECT_EQ(fold(), 202);
    // While unfolded the click just chooses a channel, so lacking a guild does not matter yet.
    // Folded, the same button starts a recording and is refused.
    click(mini + "/audioList/guild");
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_EQ(fold(), folded);
    click(mini + "/audioList/guild");
    EXPECT_THAT(toasts(), ElementsAre("需要加入行会才能聊天！"));
    EXPECT_EQ(*recordings, 0);

    PlayerManager::editPlayer().guildName = "玉门";
    PlayerManager::editPlayer().guildLv = 1;
    click(mini + "/audioList/guild");
    EXPECT_EQ(*recordings, 1);
}

TEST_F(ChatWindow, TheMiniChatComesBackWhenAllWindowsAreClosed) {
    frame();
    click(mini + "/ChatMsgPanel/Viewport");
    EXPECT_FALSE(shown(mini));
    UIManager::closeAllUI();
    EXPECT_FALSE(shown(window));
    EXPECT_TRUE(shown(mini));
}

TEST_F(ChatWindow, NoticesCrossOneAfterAnother) {
    // Tags in the server's own notice are read as markup, and the empty notice after it takes no
    // turn.
    receive(server::broadcastRunLight{"<color=#ff0000>维护</color>"});
    receive(server::broadcastRunLight{""});
    receive(server::broadcastTip{.tip_id = "zhuanshengOk", .args_str = "<color=red>,2"});
    EXPECT_THAT(texts(banner), ElementsAre("维护"));
    // A crossing takes ten seconds, so after five the text is in the middle.
    wait(5);
    EXPECT_NEAR(centerOf(banner + "/Text").x, centerOf(banner).x, 5);
    wait(5.1);
    // A player's name in a broadcast is no markup: its tag crosses the screen as typed.
    EXPECT_THAT(texts(banner), ElementsAre("<color=red>脱胎换骨，完成了第2次转生"));
    wait(10.1);
    EXPECT_FALSE(shown(banner));

    // Far more than may wait, so that the queue stops at its limit and drops the rest.
    for (int flood = 0; flood < 200; ++flood) NoticeSystemModel::serverAddMsg("x");
    EXPECT_EQ(NoticeSystemModel::getListLenght(), NoticeSystemModel::maxWaiting);
    EventManager::Notify(events::gameClearData);
    EXPECT_FALSE(shown(banner));
}

using ChatOnServer = OnPracticeServer;

TEST_F(ChatOnServer, TheNoticeLineSendsTheWholeNotice) {
    // Spaces normally part a command's arguments, but the whole rest of this line is the notice.
    console("notice 城门 今晚 关闭");
    EXPECT_THAT(texts(banner), ElementsAre("城门 今晚 关闭"));
}

TEST_F(ChatOnServer, TwoPlayersTalkAndFollowEachOthersLinks) {
    HeadlessClient& other = addPlayer("乙");
    // The managers answer for the client whose context is current, so the other one must be made
    // current before its id is read. Below, the first client is made current again in the same way
    // before it picks its partner.
    other.context();
    const std::string otherId = PlayerManager::player().roleId;
    // The cast is needed because the list must hold one pointer type, and this points to the
    // test's own class.
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &other}) {
        // The level opens world chat, and the item is there to be shared at the end.
        console(*client, "lv 72");
        console(*client, "item equip_1_1_80");
        EventManager::Notify(events::openChatPanel);
        client->frame();
    }

    say(*this, "大家好<001>");
    // Longer than the interval between messages, so that the private one is not refused.
    wait(3);
    context();
    EventManager::Notify(events::viewPrivateChannel, otherId, "乙", 0);
    frame();
    say(*this, "悄悄话<002>");
    choose(*this, "pos");
    // The other client sees the world message and both private ones, while the first client is on
    // its private tab, where the world message does not appear.
    EXPECT_THAT(messagesIn(other),
                ElementsAre("【世界】甲说:大家好@", "【私聊】甲对你说:悄悄话@", HasSubstr("玉门村{")));
    EXPECT_EQ(messagesIn(*this).front(), "【私聊】你对乙说:悄悄话@");
    other.sent();
    clickLink(other, "玉门村");
    EXPECT_THAT(other.sent(), Contains(testing::Property(&wire::Message::name, "sceneGoMapCoordinate")));

    click(window + "/toggleGroup/world");
    choose(*this, "pos");
    EXPECT_THAT(messagesIn(other).back(), HasSubstr("【世界】甲说:玉门村{"));
    clickLink(other, "玉门村");
    EXPECT_THAT(other.sent(), Contains(testing::Property(&wire::Message::name, "sceneGoMapCoordinate")));

    choose(*this, "bag");
    click(picker + "/bag");
    wait(0.8);
    // Looks for the item by id, as its slot is not known; an empty slot has no data and is passed
    // over.
    for (Grid* slot : node(picker).getComponentsInChildren<Grid>())
        if (slot->data() && slot->data()->id == "equip_1_1_80") click(*slot);
    clickLink(other, "玄武战刃");
    EXPECT_THAT(messagesIn(other).back(), HasSubstr("【世界】甲说:[玄武战刃]"));
    EXPECT_THAT(other.texts("topLayer/ItemTipsPanel(Clone)"), Contains(HasSubstr("玄武战刃")));
}

} // namespace
} // namespace jade
