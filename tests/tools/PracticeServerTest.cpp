/*
 * Drives the server in process with bare sessions, without a client or a socket for all but the
 * last test. A Peer hands encoded requests to the server and takes back whatever was delivered
 * meanwhile, so a test reads as request and answer. The fixture sets up a stepped clock, turns
 * error log lines into failures and starts the server before any role is made. Roles, a second
 * login, refusals, malformed input and a taken port are covered.
 */
#include "engine/core/Clock.h"
#include "practice/TcpListener.h"
#include "practice/features/Bag.h"
#include "practice/features/Wallet.h"

namespace jade::practice {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Messages = std::vector<wire::Message>;

struct Peer : Session {
    void deliver(const wire::Message& message) override { heard.push_back(message); }

    Messages ask(const wire::Message& request) {
        // receive() delivers its answers through deliver() before it returns. The exchange then
        // empties heard, so one request's answers don't mix with the next one's. What another
        // peer's request brings stays in heard until it is taken.
        Server::instance().receive(*this, request.bytes());
        return std::exchange(heard, {});
    }
    Messages say(std::string line) {
        return ask(request::chatChannel{.channel = 1, .content = std::move(line)});
    }
    Messages create(std::string user, std::string name) {
        return ask(request::pfCreate{.user = std::move(user), .name = std::move(name), .sex = 2, .job = 3});
    }

    Messages heard;
};

auto refusedWith(std::string reason) {
    return ElementsAre(server::pfErr{.err = std::move(reason)});
}

class PracticeServer : public testing::Test {
protected:
    PracticeServer() {
        context.emplace<Clock, SteppedClock>();
        Log::instance().toStandardError = false;
        // A line logged as an error fails the running test, even where the answers look right.
        Log::instance().onLine.add(
            [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
        Server::start();
    }

    Context context;
    Peer peer, other;
};

TEST_F(PracticeServer, KeepsUpToThreeRolesWithNamesOfTheirOwn) {
    EXPECT_THAT(peer.ask(request::pfReg{.user = "ann"}), ElementsAre(server::pfReg{.user = "ann"}));
    EXPECT_THAT(peer.create("ann", ""), refusedWith("角色名不能为空"));
    for (const char* name : {"甲", "乙", "丙"})
        EXPECT_EQ(peer.create("ann", name).at(0).as<server::pfLogin>().name, name);
    EXPECT_THAT(peer.create("ann", "丁"), refusedWith("角色数量已达上限"));
    EXPECT_THAT(other.create("bob", "甲"), refusedWith("角色名已被使用"));
    EXPECT_THAT(other.ask(request::pfDel{.user = "bob", .name = "甲"}), refusedWith("角色不存在"));

    const auto left = peer.ask(request::pfDel{.user = "ann", .name = "甲"}).at(0).as<server::pfReg>().list;
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], (server::RoleListEntry{.name = "乙", .sex = 2, .job = 3, .lv = 1}));
}

TEST_F(PracticeServer, ASecondLoginTakesTheRoleWithAllItHas) {
    peer.create("ann", "甲");
    // The first two levels cost 200 together: 210 - 200 leaves level 3 with 10.
    EXPECT_THAT(peer.say("exp 210"),
                Contains(server::roleLvExp{.lv = 3, .exp = 10, .oldLv = 1, .addExp = 210}));
    peer.say("item item_gold 70");

    const auto login = other.ask(request::pfLogin{.user = "ann", .name = "甲"}).at(0).as<server::pfLogin>();
    EXPECT_EQ(std::tuple(login.lv, login.exp, login.gold), std::tuple(3, 10, 70));
    EXPECT_THAT(std::exchange(peer.heard, {}), Contains(server::pfDuplicate{}));
    // The peer that lost the role gets no answer at all, not even a refusal.
    EXPECT_THAT(peer.say("lv 50"), IsEmpty());
}

TEST_F(PracticeServer, ARefusalChangesNothing) {
    peer.create("ann", "甲");
    EXPECT_THAT(peer.say("lv 121"), refusedWith("用法: lv N"));
    const std::int64_t before = Bag::count(*peer.role, "item_Back");
    // The count is above 2147483647, the most that a signed 32-bit number holds, and must still be
    // refused as too many.
    EXPECT_THAT(peer.say("item item_Back 4000000000"), refusedWith("背包空间不足"));
    peer.say("item item_Back 3");
    // The bag holds before + 3, so this asks for one too many. Had the throw taken some first, the
    // count below would not be before + 1.
    EXPECT_THROW(Bag::take(*peer.role, "item_Back", before + 4), Refusal);
    Bag::take(*peer.role, "item_Back", 2);
    EXPECT_EQ(Bag::count(*peer.role, "item_Back"), before + 1);

    peer.say("money 5");
    EXPECT_THROW(Wallet::pay(*peer.role, Currency::Money, 6), Refusal);
    EXPECT_EQ(Wallet::balance(*peer.role, Currency::Money), 5);
}

TEST_F(PracticeServer, SurvivesEveryRequestBeforeAndAfterALogin) {
    const auto sendAll = [](Peer& from) {
        // Sends each request that the protocol knows with empty JSON text, so its fields keep
        // their defaults; the answers are dropped.
        for (const wire::MessageInfo& info : wire::messagesOf(MessageDirection::Request))
            from.ask(wire::Message::fromJsonText(MessageDirection::Request, info.name, ""));
    };
    sendAll(peer);
    other.create("bob", "乙");
    sendAll(other);
    // Three bytes that are no valid request; the session must still answer the next line.
    Server::instance().receive(other, ByteBuffer{0xff, 0xff, 0xff});
    EXPECT_THAT(other.say("gold 1"), Contains(server::roleGold{.gold = 1}));
}

TEST_F(PracticeServer, SaysThatItsPortIsTaken) {
    // Port 0 lets the system choose a free port, which port() then names for the second listener.
    const TcpListener first(Server::instance(), 0);
    EXPECT_THAT([&] { TcpListener(Server::instance(), first.port()); },
                testing::ThrowsMessage<Failure>(HasSubstr("is taken")));
}

} // namespace
} // namespace jade::practice
