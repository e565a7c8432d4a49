/*
 * Checks messages from end to end: requests sent through Msg, server messages delivered to
 * handlers, the Message type that holds either kind, and the console commands. The Wire fixture
 * connects a socket to an in-memory transport and gathers logged errors, so its tests compare
 * bytes sent, handlers reached and errors reported. The other tests need no connection and compare
 * bytes, structs and JSON. The same bytes mean different things in the two directions: 10 is
 * wingUpgradeWing as a request and taskReward from the server.
 */
#include "Handle.h"
#include "engine/core/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "peer/Console.h"
#include "peer/Hex.h"
#include "peer/Message.h"
#include "wire/Msg.h"
#include "wire/Receiver.h"

#include <gmock/gmock.h>

#include <random>

namespace jade::wire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// A connected socket, and nothing of the game.
class Wire : public testing::Test {
protected:
    // Keeps just the error lines, so that a test can count them. The poll after connect lets the
    // socket take up the connection before a test uses it.
    Wire() {
        Log::instance().toStandardError = false;
        Log::instance().onLine.add([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        socket.connect("server", 1);
        socket.poll();
    }

    // Messages are taken out of the transport, so each call returns what was sent since the last
    // one. The table test relies on this to match one request at a time.
    std::vector<std::string> sent() {
        std::vector<std::string> messages;
        for (const ByteBuffer& bytes : peer.takeSent()) messages.push_back(toHex(bytes));
        return messages;
    }

    void receive(std::string_view hex) {
        peer.deliver(fromHex(hex));
        socket.poll();
    }

    // The order of the members matters: the transport is placed in the context before the socket
    // manager is fetched and the constructor connects.
    Context context;
    MemoryTransport& peer = context.emplace<Transport, MemoryTransport>();
    SocketManager& socket = SocketManager::instance();
    std::vector<std::string> errors;
};

TEST_F(Wire, RequestsHaveTheirKnownBytes) {
    // Shows that an enum may be passed for a number; bagList(1) in the next test sends the same
    // 12.
    enum class Store { Bag = 1 };
    // Read with the low half of each byte first, sceneMove(100, -50) is the id 6, then 100 folded
    // to 200 in the units 0, 1 and 3, then -50 folded to 99 in the units 3, 4 and 1, which gives
    // 86 39 cb 01.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Msg::zhuanshengUp(); }, "3c"},
        {[] { Msg::wingUpgradeWing(true); }, "10"},
        {[] { Msg::bagList(Store::Bag); }, "12"},
        {[] { Msg::achieveAchieveInfo(); }, "bd01"},
        {[] { Msg::sceneJoystick(-1, 1); }, "3d09"},
        {[] { Msg::guildApply("ab"); }, "cb01616200"},
        {[] { Msg::guildApply(""); }, "cb0100"},
        {[] { Msg::bossEnter("wzzc", 1); }, "a902777a7a630001"},
        {[] { Msg::digsDigs(3); }, "cc19"},
        {[] { Msg::dealLock(1); }, "eb0d"},
        {[] {
             // After the id 6f, each list is a count and its values. The first is 2 and then 9,
             // which packs 1 and 2 into two bits each; the other three lists spend four bits on
             // each value here.
             Msg::equipBaptizeResolve({1, 2}, std::vector{1, 0}, {1, 0}, {0, 7});
         },
         "6f921220010207"},
        {[] { Msg::equipBaptizeResolve({}, {}, {}, {}); }, "6f0000"},
        {[] { Msg::chatShowItem(1, "0", 5, 0); }, "ec0c300005"},
        {[] { Msg::fubenEnter(12); }, "ace200"},
        {[] { Msg::friendReplyReqList("", 2); }, "8f010002"},
        {[] { Msg::guildAppoint("ab", 3); }, "d80161620003"},
        {[] { Msg::pfLogin("ab", "c"); }, "016162006300"},
        {[] { Msg::monthCardReward(2, 1); }, "be9200"},
        {[] { Msg::sceneMove(100, -50); }, "8639cb01"},
        {[] { Msg::roleTran(3, "", ""); }, "cd1a0000"},
        {[] { Msg::skillHunt(1); }, "8f0d"},
        {[] { Msg::shopBuy("ab", 1, 1, 0); }, "4f6162001100"},
    };
    for (const auto& [send, hex] : cases) {
        send();
        EXPECT_THAT(sent(), ElementsAre(hex));
    }
}

TEST_F(Wire, ARequestThatDoesNotFitSendsNothingAndSpoilsNothing) {
    // Refused in turn are a mode of 16, a number one past 32 bits, a negative one, a list of 16,
    // and a text with a 0 byte inside, which would end it early. Nothing of them may show up in
    // front of the two requests that follow.
    EXPECT_THROW(Msg::scenePkMode(16), CodecError);
    EXPECT_THROW(Msg::sceneClick(std::int64_t{1} << 32), CodecError);
    EXPECT_THROW(Msg::itemUse("grid", "item_a", -1), CodecError);
    EXPECT_THROW(Msg::equipBaptizeResolve(std::vector(16, 1), {}, {}, {}), CodecError);
    EXPECT_THROW(Msg::guildAppoint(std::string("a\0\1", 3), 4), CodecError);
    Msg::zhuanshengUp();
    Msg::bagList(1);
    EXPECT_THAT(sent(), ElementsAre("3c", "12"));
}

TEST_F(Wire, TextsAreSentWholeWhateverTheirDeclaredMaximum) {
    const std::vector<std::string> names = {std::string(40, 'n'), "maxHp"};
    Msg::guildApply(names[0]);
    // The two zeros are left out of the expected struct because they equal the defaults of their
    // fields.
    Msg::equipBaptizeBaptize(1, 2, 0, 0, 9, names, 1);
    std::vector<Message> requests;
    for (const ByteBuffer& bytes : peer.takeSent())
        requests.push_back(Message::decode(MessageDirection::Request, bytes));
    EXPECT_THAT(
        requests,
        ElementsAre(request::guildApply{names[0]},
                    request::equipBaptizeBaptize{
                        .baptizeType = 1, .equiptype = 2, .index = 9, .attrName = names, .autoBuy = 1}));
}

TEST_F(Wire, ABadMessageCostsOneErrorAndReachesNoHandler) {
    struct : CallWatcher {
        void enter(const Place& place) override {
            if (place.kind == "message") names.emplace_back(place.name);
        }
        void leave() override {}
        std::vector<std::string> names;
    } handled;
    Guard::instance().watcher = &handled;
    Handle::setup();

    // Empty, an unknown id, a byte too many, a byte too few, a text with no end, a block cut short.
    for (const char* bad : {"", "eb04", "1000", "ed2b00", "77", "1a6162", "0581 0301"}) {
        receive(bad);
        // Exchanging the list for an empty one starts the count anew for each bad message.
        EXPECT_THAT(std::exchange(errors, {}), SizeIs(1)) << bad;
    }
    // Neither the bits above the last field nor the bytes after a message without fields are looked at.
    for (const char* good : {"10", "f0", "7a", "7a00ff"}) receive(good);
    // The accepted messages alone are listed, so none of the bad ones before them reached a
    // handler.
    EXPECT_THAT(handled.names, ElementsAre("taskReward", "taskReward", "mailShine", "mailShine"));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(socket.isConnected());
}

// The first request fits and is sent; the 16 in the second does not and throws, so the handler
// fails halfway.
void answerThenFail(const server::taskReward& message) {
    Msg::wingUpgradeWing(message.ret);
    Msg::scenePkMode(16);
}

TEST_F(Wire, AHandlerMaySendAndItsFailureIsNotBlamedOnTheMessage) {
    const Route routes[] = {{"taskReward", deliver<server::taskReward, answerThenFail>}};
    onRecv(fromHex("10"), routes);
    EXPECT_THAT(sent(), ElementsAre("10"));
    // The request sent before the failure stays sent, and the error gives the handler's message
    // and the refused number.
    EXPECT_THAT(errors, ElementsAre(StartsWith("message taskReward: 16")));
}

TEST(Messages, ServerMessagesHaveTheirKnownBytes) {
    // In noticeGainExp the id 245 is 5 + 6 * 8 + 3 * 64 and ends in the low three bits of the
    // second byte. The value 5 follows at once above them, so that byte is 3 + 5 * 8, or 2b. A
    // text, as in pfGetName, starts in the next byte instead.
    const std::pair<Message, const char*> cases[] = {
        {server::taskReward{.ret = 1}, "10"},
        {server::pfDuplicate{}, "03"},
        {server::pfErr{"ab"}, "1a616200"},
        {server::pfReg{}, "060000"},
        {server::sceneEnter{.mapId = 7, .objId = 1, .x = -1, .z = 2}, "771104"},
        {server::bagList{.bagEnum = 1}, "1200"},
        {server::sceneSync{.frame = 1, .list = {{0xaa, 0xbb}, {}}, .hasData = 1}, "2522aabb0001"},
        {server::dailyTaskRefStart{}, "9901"},
        {server::marketMarketBuy{"7"}, "ef013700"},
        {server::guildQueryMember{.setVipAutoIn = {1, 2, 3}}, "9d8132"},
        {server::redpacketTitleUpdate{-3}, "f929"},
        {server::fubenQuery{{3, 0}}, "da9101"},
        {server::bossQueryKill{{{"m", {5, 6}}}}, "fa096d002a03"},
        {server::activityMgrForeshow{"a", -5}, "8d02610019"},
        {server::noticeGainExp{5}, "ed2b"},
        {server::pfDisconnect{}, "ee03"},
        {server::pfGetName{"ab"}, "ef03616200"},
        {server::activityMgrLoginActInfo{"", -5}, "9b030019"},
        {server::scenePkMode{5}, "f82a"},
        {server::guildRecommand{{"ab"}}, "fb0a616200"},
        {server::sbkQueryApplyDetail{.list = {{0, {"a", "b"}}}}, "ea83400061006200"},
        {server::soulstoneUpInfo{{.tab = 1, .list = {{2, 3}}}}, "998c9001"},
        {server::skillCd{1, 1500}, "9d0cde17"},
        {server::sceneTranFinish{-3, 4}, "d92b0c"},
        {server::dealLock{.isLock = 1}, "d90c"},
    };
    for (const auto& [message, hex] : cases) {
        EXPECT_EQ(toHex(message.bytes()), hex) << message;
        EXPECT_EQ(Message::decode(MessageDirection::Server, fromHex(hex)), message);
    }
}

TEST(Messages, NothingAfterTheLastFieldIsLookedAt) {
    const std::pair<const char*, Message> cases[] = {
        {"edab", server::noticeGainExp{5}}, // The bit above the field is set.
        {"ee0300", server::pfDisconnect{}},
        {"03ff", server::pfDuplicate{}},
    };
    for (const auto& [hex, message] : cases)
        EXPECT_EQ(Message::decode(MessageDirection::Server, fromHex(hex)), message) << hex;
}

TEST(Messages, AMessageGivesBackOnlyItsOwnStruct) {
    const server::bagList bag{.list = {{.id = "equip_a", .equipData = {.baptize = {.palsy_sec = -2}}}}};
    const Message message = bag;
    EXPECT_EQ(message.as<server::bagList>(), bag);
    EXPECT_THROW(message.as<request::bagList>(), Failure); // It has the same name and the same id.
}

// Declared ahead because records and elements build each other.
Json anyRecord(std::span<const FieldInfo> fields, std::mt19937& random);

Json anyElement(const FieldInfo& field, std::mt19937& random) {
    if (field.kind == FieldInfo::Kind::Record) return anyRecord(field.fields, random);
    // The digits are lower case, so a block of these four bytes reads the same when it is dumped
    // again.
    if (field.bits == 0) return fmt::format("{:08x}", random()); // Serves as a text and as a raw block.
    return std::uniform_int_distribution(field.least(), field.most())(random);
}

Json anyRecord(std::span<const FieldInfo> fields, std::mt19937& random) {
    Json::Members record;
    for (const FieldInfo& field : fields) {
        Json value = anyElement(field, random);
        // Two elements let a swapped order or a lost element show.
        if (field.isList()) value = Json::Items{value, anyElement(field, random)};
        record.emplace_back(field.name, std::move(value));
    }
    return record;
}

// The JSON form walks the descriptions and the structs have compiled readers, so each checks the other.
TEST(Messages, EveryMessageKeepsItsFieldsOnTheWayThroughItsStruct) {
    // Both counts have to change when a message is added or removed.
    EXPECT_THAT(messagesOf(MessageDirection::Server), SizeIs(307));
    EXPECT_THAT(messagesOf(MessageDirection::Request), SizeIs(380));
    // The fixed seed gives the same values on each run.
    std::mt19937 random(1);
    for (const auto direction : {MessageDirection::Server, MessageDirection::Request}) {
        for (const MessageInfo& info : messagesOf(direction)) {
            const Json fields = anyRecord(info.fields, random);
            // Comparing dumps checks the names and the order of the fields along with their
            // values.
            EXPECT_EQ(Message::fromJson(direction, info.name, fields).fields().dump(), fields.dump())
                << info.name;
        }
    }
}

TEST(WireConsole, EncodesAndDecodes) {
    // Names decide where a value goes: z stands first here, yet the bytes are those of
    // Msg::sceneMove(100, -50).
    EXPECT_EQ(answer(R"(encode request sceneMove {"z": -50, "x": 100})"), "8639cb01");
    EXPECT_EQ(answer("encode server pfReg {}"), "060000");
    EXPECT_EQ(answer("decode server EE 03\r"), R"({"name":"pfDisconnect","fields":{}})");
    EXPECT_EQ(answer("decode server 2522aabb0001"),
              R"({"name":"sceneSync","fields":{"frame":1,"list":["aabb",""],"hasData":1}})");
    // The byte ff is not valid UTF-8, so the JSON shows the replacement character in its place.
    EXPECT_THAT(answer("decode server 1aff00"), HasSubstr("\uFFFD"));
}

TEST(WireConsole, RefusesInOneLine) {
    // A byte after a request without fields is refused here, although Message::decode accepts
    // ee0300 from the server. The key with a line break in it checks that echoed input cannot
    // split the answer into two lines.
    for (const char* line :
         {"", "encode", "decode client 10", "decode server", "decode server 1", "decode server 1g",
          "decode server eb04", "decode request 3c00", "encode server nothing {}", "encode request bagList {",
          "encode request bagList []", R"(encode request bagList {"bagEnum":4})",
          R"(encode request bagList {"bagEnum":1.5})", R"(encode request bagList {"bagEnum":"1"})",
          R"(encode request bagList {"a\nb":1})", R"(encode request sceneMove {"x":18446744073709551615})",
          R"(encode request guildApply {"guildName":"a\u0000b"})"}) {
        EXPECT_THAT(answer(line), AllOf(StartsWith("error"), Not(HasSubstr("\n")))) << line;
    }
}

} // namespace
} // namespace jade::wire
