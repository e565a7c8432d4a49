/*
 * Sends server messages to a client and checks what comes out of it: requests, events, texts and
 * windows. The LoginMessages fixture starts in the world and notes the events it listens for as
 * words; reading the events or the requests also empties them, so a check sees only what happened
 * since the one before. AnyMessage instead brings a client to one of four moments, delivers every
 * server message twice, and asks only that the login window can still be reached.
 */
#include "Global.h"
#include "Handle.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using testing::IsSupersetOf;
using Words = std::vector<std::string>;

class LoginMessages : public InWorld {
protected:
    // Listening begins after the base set-up, so events raised on the way into the world are not
    // among the words. Button events are noted with their state, as in "firstCharge=1", the others
    // by name alone.
    void SetUp() override {
        InWorld::SetUp();
        EventManager::AddListener(events::serverControlBtn, [this](const std::string& name, int state) {
            heard_.push_back(fmt::format("{}={}", name, state));
        });
        // The event is captured by value because the list that the loop runs over is gone once the
        // loop ends.
        for (const Event<>& event :
             {events::C_GuildInviteListQuery, events::C_GuildApplyListQuery, events::clearGuildBossScene})
            EventManager::AddListener(event, [this, event] { heard_.emplace_back(event.name); });
    }

    Words heard() { return std::exchange(heard_, {}); }
    /// The names of the requests since the last call, but for those that are not among `wanted`.
    Words sentOf(const Words& wanted) {
        // Order and repeats are kept. Requests that are not wanted are used up as well, so a later
        // call cannot find them.
        Words names;
        for (const wire::Message& request : sent())
            if (std::ranges::count(wanted, request.name()) > 0) names.emplace_back(request.name());
        return names;
    }

private:
    Words heard_;
};

TEST_F(LoginMessages, ALoginFillsTheRecordAndAsksForTheRest) {
    const Words queries{"roleAttr", "serveractGiftBagLeft", "monthCardQuery", "soulstoneInfo",
                        "offlineQuery"};
    server::pfLogin role = newcomer.role;
    // Level 59 is one short of what offlineQuery needs. That name stands last in the list, so
    // end() - 1 expects the other four; at level 60 all five are due.
    role.lv = 59;
    receive(role);
    EXPECT_EQ(sentOf(queries), Words(queries.begin(), queries.end() - 1));
    EXPECT_EQ(text("Loading/Bg/Text"), "请求进入场景");
    EXPECT_EQ(PlayerManager::player().createTime, 0x6955f140);

    role.lv = 60;
    // The creation time is read from the role's id. An id that cannot be read must empty the
    // value, not leave the one from the login before.
    role.id = "not hexadecimal";
    receive(role);
    EXPECT_EQ(sentOf(queries), queries);
    EXPECT_EQ(PlayerManager::player().createTime, std::nullopt);
}

TEST_F(LoginMessages, ALoginSetsTheActivityButtonsAndTheGuildsQuestion) {
    const std::string invitations(events::C_GuildInviteListQuery.name),
        applications(events::C_GuildApplyListQuery.name);
    // The guild's question depends on level and office: no guildLv asks for invitations, office 2
    // in a guild asks for applications, and office 3 asks for neither. A firstChargeTaken of 1
    // leaves the button on, while 2 turns it off.
    const std::pair<server::pfLogin, Words> cases[] = {
        {{.lv = 1, .guildOffice = 1}, {"firstCharge=1", invitations}},
        {{.lv = 1, .guildLv = 1, .firstChargeTaken = 1, .guildOffice = 2}, {"firstCharge=1", applications}},
        {{.lv = 1, .guildLv = 1, .firstChargeTaken = 2, .guildOffice = 3}, {"firstCharge=0"}},
        {{.lv = 60, .guildLv = 1, .dailyChargeAllTaken = 1, .expRefineStat = 1},
         {"firstCharge=0", "expRefining=1"}},
    };
    for (auto [role, expected] : cases) {
        // The cases name only the fields they are about, so each role still needs a valid id, sex
        // and job before it is sent.
        role.id = newcomer.role.id;
        role.sex = role.job = 1;
        receive(role);
        EXPECT_EQ(heard(), expected);
    }
}

TEST_F(LoginMessages, ANewDayRenewsTheDayAndItsEvents) {
    receive(server::pfCrossDay{.serverDay = 3});
    EXPECT_THAT(heard(), ElementsAre("firstCharge=1"));
    EXPECT_THAT(sentOf({"marketActMgrOpenList"}), testing::SizeIs(1));
    // The match is exact: with the daily charges all taken, the button event heard on day 3 must
    // not come again on day 4.
    receive(server::pfCrossDay{.dailyChargeAllTaken = 1, .serverDay = 4});
    EXPECT_THAT(heard(), ElementsAre("expRefining=0"));
    EXPECT_EQ(PlayerManager::getServerDay(), 4);
}

TEST_F(LoginMessages, RefusalsAndShortagesReachThePlayer) {
    receive(server::pfErr{.err = "不行"});
    receive(server::noticeNotEnoughMoney{});
    EXPECT_THAT(toasts(), IsSupersetOf({"不行", "金币不足"}));
    receive(server::noticeNotEnoughBindMoney{});
    EXPECT_EQ(text("uiLayer/msgPanel(Clone)/bodyText"), "绑定金币不足,\n是否前往商城购买绑定金币？");
    receive(server::pfDuplicate{});
    EXPECT_EQ(text("msgPanel(Clone)/bodyText"), "当前账号在其他客户端登陆！");
    // The panel is clicked away here so that the last check of this test can tell that neither of
    // the later shortages opened another.
    click("msgPanel(Clone)/confirm");

    // The listener shares ownership of the list, so the list lasts as long as the listener does.
    auto offers = std::make_shared<Words>();
    EventManager::AddListener(events::openNoticeWindow,
                              [offers](const std::string& id, const auto&) { offers->push_back(id); });
    receive(server::noticeNotEnoughGold{});
    receive(server::noticeNotEnoughVip{});
    EXPECT_THAT(*offers, ElementsAre("test_1", "test_2"));
    EXPECT_FALSE(shown("msgPanel(Clone)"));
}

TEST_F(LoginMessages, OnlyTheFirstEntryAfterALoginSendsTheQueries) {
    Words batch{"taskList",
                "dailyTaskList",
                "kuangdongNum",
                "fubenTaskFunBenNum",
                "fubenSwlcNum",
                "equipList",
                "bagList",
                "friendReqFriendApplyList",
                "skillQuick",
                "lunhuiQuery",
                "scenePkModeQuery",
                "setupBaseInfo",
                "setupPickInfo",
                "friendReqFriendList",
                "roleAutoItemList",
                "ringRebornCdUpdate",
                "marketActMgrOpenList",
                "sceneEnterOk"};
    // The full list stays the filter while the expected batch shrinks from 18 names to 17.
    // Filtering by the shrunken batch would hide a marketActMgrOpenList sent again after the
    // second login.
    const Words all = batch;
    for (const int day : {7, 8}) {
        newcomer.role.serverDay = day;
        receive(newcomer.role);
        // Throws away what the login itself asked for, so that only the requests of the map entry
        // are compared.
        sent();
        enterMap(1);
        EXPECT_EQ(sentOf(all), batch) << day;
        std::erase(batch, "marketActMgrOpenList");
    }
    // With no login in between, the next entry sends its confirmation alone, and it also ends the
    // hunt that this message began.
    receive(server::skillHunt{.type = 1});
    EXPECT_TRUE(Global::instance().isHunt);
    enterMap(2);
    EXPECT_THAT(sentOf(all), ElementsAre("sceneEnterOk"));
    EXPECT_FALSE(Global::instance().isHunt);
}

TEST_F(LoginMessages, ATrackerIsClearedOnlyWhenItsKindOfMapIsLeft) {
    // Maps 2 and 3 get the same taskViewType, so going from one to the other must raise nothing.
    // Only the step to map 1 leaves that kind.
    TableStore::applyOverride(
        "Scene", TableLiteral::parse("[2] = {taskViewType = 'hhbs'}, [3] = {taskViewType = 'hhbs'}"));
    enterMap(2);
    enterMap(3);
    EXPECT_THAT(heard(), IsEmpty());
    enterMap(1);
    EXPECT_THAT(heard(), ElementsAre(events::clearGuildBossScene.name));
}

TEST_F(LoginMessages, AnEntryIntoAMapThatIsMissingChangesNothing) {
    const Ref<GameScene> scene = Global::instance().scene;
    TableStore::applyOverride("Scene", TableLiteral::parse(R"([599] = {mapFile = "nowhere"})"));
    // Map 1000 has no row at all, while 599 has a row whose map file does not exist. Both must
    // fail before the scene, the map id or the object id 77 is taken over.
    for (const int withoutRowOrModule : {1000, 599}) {
        receive(newcomer.role);
        receive(server::sceneEnter{.mapId = withoutRowOrModule, .objId = 77});
        EXPECT_EQ(errors().size(), 1u);
        EXPECT_FALSE(shown("Loading"));
        EXPECT_TRUE(scene && Global::instance().scene == scene);
        EXPECT_EQ(Global::instance().objId, newcomer.entry.objId);
        EXPECT_EQ(MapManager::instance().getMapId(), 1);
    }
}

enum class Moment { AtTheLogin, BehindTheGate, WhileAMapIsBuilt, InTheWorld };

class AnyMessage : public ClientTest, public testing::WithParamInterface<Moment> {};

// Error lines are allowed here. What is looked for is a crash, or a client that can no longer log in.
TEST_P(AnyMessage, TwiceAtAnyMomentIsSurvived) {
    start();
    if (GetParam() == Moment::BehindTheGate) {
        registerAccount(*this);
        receive(server::pfReg{});
    } else if (GetParam() != Moment::AtTheLogin) {
        enterWorld(*this, {.watchesGate = false});
    }
    // The entry is handed over without waiting for it to finish, so the messages that follow
    // arrive during the building of map 2.
    if (GetParam() == Moment::WhileAMapIsBuilt) Handle::onRecv(wire::encode(server::sceneEnter{.mapId = 2}));

    // These three would make it another moment, so they come last.
    const Words turningPoints{"pfReg", "pfLogin", "pfDisconnect"};
    const auto deliverTwice = [](std::string_view name) {
        for (int times = 0; times < 2; ++times)
            Handle::onRecv(wire::Message::fromJsonText(MessageDirection::Server, name, "").bytes());
    };
    for (const wire::MessageInfo& message : wire::messagesOf(MessageDirection::Server))
        if (std::ranges::count(turningPoints, message.name) == 0) deliverTwice(message.name);
    // Gives work begun by the first messages time to run before the turning points change the
    // client's state.
    wait(0.5);
    for (const std::string& name : turningPoints) deliverTwice(name);
    wait(3.5);

    SdkManager::loginOut();
    // Called to empty the collected error lines, which this test allows.
    errors();
    EXPECT_TRUE(shown(paths::login) && !shown("Loading"));
}

// A new Moment is tested only once it is listed here as well.
INSTANTIATE_TEST_SUITE_P(Moments, AnyMessage,
                         testing::Values(Moment::AtTheLogin, Moment::BehindTheGate, Moment::WhileAMapIsBuilt,
                                         Moment::InTheWorld));

} // namespace
} // namespace jade
