// drive's language as an outside script speaks it: every step below is a command line and its answer.

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "harness/Commands.h"
#include "harness/InProcessServer.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Sends command lines to a client and checks the JSON that each one answers. A line goes through
// `ask`, which expects success, or `refusal`, which expects an error, and `labels` and
// `requestsSent` boil longer answers down to strings that matchers can search. Client state
// carries over from one line to the next, so the commands of a test form one story and cannot be
// reordered. Tables and time zones are laid with `prepare` before `start`, since the client is to
// find them when it comes up.
const std::string serverMenu = "topLayer/ServerListPanel(Clone)/menuGameContent/nowServerContent";
const std::string dialog = "msgPanel(Clone)";
const std::string overlay = "topLayer/ReconnectionPanel(Clone)";
const std::string toastNode = "topLayer/Tip(Clone)";

/// One server, with a name that the shipped list does not have.
constexpr std::string_view serverFixture =
    R"(-- A list of one, for a check.
[1] = { name = "夜航城", ip = "127.0.0.1", pf = "local", channel = "Android", state = 2, isNew = 1,
  openServerTime = { 2026, 1, 1, 10 } },
)";

class Drive : public ClientTest {
protected:
    /// The answer of a command that must succeed.
    Json ask(std::string_view line) {
        Json answer = runCommand(*this, line);
        // A failed command is reported with its whole answer, but the test goes on, so one broken
        // step may show up again in the steps after it.
        EXPECT_TRUE(answer["ok"].asBool()) << line << ": " << answer.dump();
        return answer;
    }

    /// The error of a command that must fail.
    std::string refusal(std::string_view line) {
        const Json answer = runCommand(*this, line);
        // The fallback of true makes an answer without `ok` fail the check too, instead of passing
        // for a refusal.
        EXPECT_FALSE(answer["ok"].asBool(true)) << line;
        return answer["error"].asString();
    }

    /// The plain texts of a `texts` answer.
    std::vector<std::string> labels(std::string_view path) {
        std::vector<std::string> found;
        const Json answer = ask(fmt::format("texts {}", path));
        for (const Json& label : answer["texts"].items()) found.push_back(label["text"].asString());
        return found;
    }

    /// Each request of a `sent` answer, as JSON.
    std::vector<std::string> requestsSent() {
        // Each request is dumped to compact JSON, so a test can match its name and fields with one
        // substring.
        std::vector<std::string> lines;
        const Json answer = ask("sent");
        for (const Json& request : answer["requests"].items()) lines.push_back(request.dump());
        return lines;
    }

    void writeFixture(const std::string& file, std::string_view content) {
        // `replace` gives back an error, so false means that the file was written. The assertion
        // ends only this helper, not the test that called it.
        ASSERT_FALSE(files::replace(fixtures.path() / file, content));
    }

    files::TemporaryFolder fixtures;
};

// Keeps the order of the list. An empty list gives an empty vector, so the size has to be checked
// before indexing.
std::vector<double> numbers(const Json& list) {
    std::vector<double> values;
    for (const Json& item : list.items()) values.push_back(item.asNumber());
    return values;
}

TEST_F(Drive, ShowsWhatThePlayerSees) {
    writeFixture("Server.table", serverFixture);
    // Zone 0 makes the client show its clock in UTC, which the check of "04:00" further down
    // relies on.
    prepare(*this, {.zone = 0, .tables = fixtures.path()});
    InProcessServer server(*this);
    start();

    // Ten attribute lines are parked under the pool's hidden node, outside the canvas.
    const Json pool = ask("node /PoolManager/TYPE_TIP_ATTR");
    // Where false is expected the fallback is true, so a property that is missing from the answer
    // fails the check.
    EXPECT_FALSE(pool["shown"].asBool(true));
    EXPECT_EQ(pool["children"].items().size(), 10u);
    EXPECT_FALSE(ask("node /PoolManager")["active"].asBool(true));

    // The list comes from the fixture, and a refused connection opens the question to try again.
    ask("click topLayer/NewLogin(Clone)/loginBox/btnLogin");
    ask("wait 0.5");
    EXPECT_THAT(labels(serverMenu), Contains("夜航城"));
    // Holds for later attempts as well, until `connect normal` below.
    ask("connect refuse");
    // The agreement may or may not be up at this point, and its button is clicked only when it is
    // shown.
    if (ask("node topLayer/ServerListPanel(Clone)/protocolView")["shown"].asBool())
        ask("click topLayer/ServerListPanel(Clone)/protocolView/onBtn");
    ask("click " + serverMenu + "/enterGame");
    ask("wait 0.5");
    const Json question = ask("texts " + dialog);
    EXPECT_THAT(labels(dialog), testing::IsSupersetOf({"登录失败,是否再次连接?", "连接"}));
    // These labels carry no colour markup, so each must come back as a single span.
    for (const Json& label : question["texts"].items())
        EXPECT_EQ(label["spans"].items().size(), 1u) << label.dump();
    // The question is turned down while connections are still refused. Only then is the connection
    // restored and the game entered afresh.
    ask("click " + dialog + "/cancel");
    ask("connect normal");
    ask("enter");

    // The clock starts at noon in the zone of eight hours ahead, which is four in the morning at UTC.
    EXPECT_THAT(labels("mainUILayer/MainUI(Clone)/NowPositionView(Clone)/clock"), ElementsAre("04:00"));
    const Json clock = ask("clock");
    EXPECT_NEAR(clock["time"].asNumber(), clock["serverTime"].asNumber(), 1);

    // Two keys that go down in one frame steer the hero at a slant.
    ask("wait 1");
    const Json before = ask("object 1");
    EXPECT_TRUE(before["shown"].asBool());
    EXPECT_FALSE(before["name"].asString().empty());
    EXPECT_EQ(before["barText"].asString(), before["name"].asString());
    // Eight hex digits: two each for red, green, blue and alpha.
    EXPECT_EQ(before["barColor"].asString().size(), 8u);
    // The answer is dropped. Asking here sets what was sent earlier apart from the steering that
    // is looked for below.
    ask("sent");
    // Both keys stand in one command so that they go down in the same frame. Two commands could
    // send a straight direction first.
    ask("keys w d down");
    ask("frames 30");
    ask("keys w d up");
    EXPECT_THAT(requestsSent(), Contains(HasSubstr(R"("name":"sceneJoystick","fields":{"dx":1,"dz":1})")));
    const Json after = ask("object 1");
    EXPECT_GT(after["x"].asNumber(), before["x"].asNumber());
    EXPECT_GT(after["z"].asNumber(), before["z"].asNumber());

    // A picked-up item flies to the bag, shrinking as it goes.
    ask(R"(recv bagItemFly {"list":["item_Back"]})");
    ask("wait 0.8");
    const std::vector<double> flying = numbers(ask("node topLayer/FlyTo")["scale"]);
    ask("wait 0.2");
    const std::vector<double> later = numbers(ask("node topLayer/FlyTo")["scale"]);
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_THAT(flying[0], AllOf(Lt(1), Gt(later[0])));
    EXPECT_EQ(flying[0], flying[1]);

    // A stronger hero's attribute lines rise and fade in their own colour.
    ask(R"(recv roleAttr {"attr":{"maxHp":5000,"wugongMin":300,"wugongMax":400}})");
    // By now the line must be partly faded, strictly between 0 and 1, so that the second reading
    // 0.3 seconds later can still be lower.
    ask("wait 1.5");
    const Json fading = ask("node " + toastNode + "/TipAttrItem(Clone)/min");
    EXPECT_EQ(fading["color"].asString().size(), 8u);
    EXPECT_THAT(fading["alpha"].asNumber(), AllOf(Gt(0), Lt(1)));
    ask("wait 0.3");
    EXPECT_LT(ask("node " + toastNode + "/TipAttrItem(Clone)/min")["alpha"].asNumber(),
              fading["alpha"].asNumber());

    // Back in through the role selection, a loss of the connection sets about getting the same role back. The
    // attempt that is held keeps the overlay up, which brings out its cancel button after a while.
    ask("click mainUILayer/MainUI(Clone)/rightTop/achievement");
    ask("click uiLayer/SystemSet(Clone)/toggle4");
    ask("click uiLayer/SystemSet(Clone)/setUpView/selectRole");
    ask("wait 1");
    ask("click topLayer/SelectRoleView(Clone)/btnEnterGame");
    ask("wait 3");
    // Must come before `drop`: the client starts to reconnect by itself, and that attempt has to
    // be caught and held.
    ask("connect hold");
    ask("drop");
    // Read and thrown away, so that the success message looked for at the end is not one from an
    // earlier login.
    ask("log");
    EXPECT_TRUE(ask("node " + overlay)["shown"].asBool());
    EXPECT_FALSE(ask("node " + overlay + "/node/cancel")["shown"].asBool(true));
    ask("wait 3.1");
    EXPECT_TRUE(ask("node " + overlay + "/node/cancel")["shown"].asBool());
    ask("sent");
    // Lets the held attempt through. Two frames later the overlay must be gone and a new login
    // sent.
    ask("connect accept");
    ask("frames 2");
    EXPECT_FALSE(ask("node " + overlay)["shown"].asBool(true));
    EXPECT_THAT(requestsSent(), Contains(HasSubstr(R"("name":"pfLogin")")));
    const Json lines = ask("log")["lines"];
    EXPECT_THAT(std::vector<Json>(lines.items()), Contains(testing::Truly([](const Json& line) {
                    return line.asString().find("连接成功") != std::string::npos;
                })));
}

// Every refused line must leave the client running: the frame counter and the login window are
// checked after the whole list.
TEST_F(Drive, AnswersWhatCannotBeDoneAndRunsOn) {
    start();
    // The second text is only a part of the expected error. "connect accept" fails here because no
    // attempt is being held, although the same command works in a reconnection.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"fly away", "unknown command fly"},
        {"node topLayer//NewLogin(Clone)", "empty segment"},
        {"node topLayer/#0", "#0"},
        {"node topLayer/Nothing", "no node topLayer/Nothing"},
        {"recv pfReg {\"user\":", "JSON"},
        {"frames -1", "N must be a whole number"},
        {"frames 2.5", "N must be a whole number"},
        {"keys w", "down or up"},
        {"keys w q sideways", "a key goes down or up"},
        {"keys nokey down", "unknown key nokey"},
        {"connect accept", "no attempt to connect is being held"},
        {"connect maybe", "not maybe"},
        {"wait -1", "cannot wait"},
        {"object 1.5", "ID must be a whole number"},
        {"screen 100 100", "cannot have a screen"},
    };
    for (const auto& [line, error] : cases) EXPECT_THAT(refusal(line), HasSubstr(error)) << line;
    const int frames = static_cast<int>(ask("clock")["frames"].asInteger());
    ask("frames 3");
    // Exact, so neither `clock` nor a refused line may advance a frame: three asked for, three
    // counted.
    EXPECT_EQ(ask("clock")["frames"].asInteger(), frames + 3);
    EXPECT_TRUE(ask("node topLayer/NewLogin(Clone)")["shown"].asBool());
}

TEST_F(Drive, GivesAPropertyOnlyWhereTheNodeHasIt) {
    start();
    const Json window = ask("node topLayer/NewLogin(Clone)/loginBox/btnLogin");
    EXPECT_TRUE(window["interactable"].asBool());
    EXPECT_EQ(window["scale"].items().size(), 2u);
    // `find` tells a missing property from one that is present but false or zero, which a plain
    // lookup with a fallback would blur.
    EXPECT_EQ(window.find("fontSize"), nullptr) << "the label is a child";
    const Json layer = ask("node topLayer");
    for (const char* absent : {"color", "grey", "raycast", "interactable", "fontSize"})
        EXPECT_EQ(layer.find(absent), nullptr) << absent;
    EXPECT_TRUE(layer["active"].asBool());
    EXPECT_TRUE(layer.find("sibling"));
}

TEST_F(Drive, ReadsALabelSpanBySpanAndWhatReachesTheScreen) {
    start();
    build(R"(<Node name="faded">
               <canvasGroup alpha="0.5"/>
               <Text name="line" color="#102030" alpha="0.5" fontSize="30" hits="true"
                     text="a&lt;color=#ff0000&gt;red&lt;/color&gt;b"/>
             </Node>)");
    const Json line = ask("node uiLayer/Test(Clone)/line");
    // The colour holds the label's own alpha only: 0.5 of 255 is about 128, hex 80.
    EXPECT_EQ(line["color"].asString(), "10203080");
    // `alpha` is what reaches the screen: 0.5 of the group times 0.5 of the label is 0.25.
    EXPECT_DOUBLE_EQ(line["alpha"].asNumber(), 0.25);
    EXPECT_EQ(line["fontSize"].asNumber(), 30);
    EXPECT_TRUE(line["raycast"].asBool());
    // The markup splits the text into three spans. The outer two keep the label's colour with
    // alpha 80, while the tagged one takes ff0000 with full alpha ff.
    EXPECT_EQ(
        ask("texts uiLayer/Test(Clone)")["texts"].dump(),
        R"([{"path":"uiLayer/Test(Clone)/line","text":"aredb","spans":[{"text":"a","color":"10203080"},)"
        R"({"text":"red","color":"ff0000ff"},{"text":"b","color":"10203080"}]}])");
}

TEST_F(Drive, LaysFixturesOnlyWhenTheyParse) {
    // The value is missing on the second line of the file, hence the ":2:" expected in the
    // message.
    writeFixture("shop/Broken.table", "[1] = { name = \"x\",\n  price = }\n");
    // Caught by hand instead of with `EXPECT_THROW`, because the message must name file and line.
    try {
        prepare(*this, {.zone = 0, .tables = fixtures.path()});
        ADD_FAILURE() << "a table that does not parse was laid";
    } catch (const Failure& refused) {
        EXPECT_THAT(refused.what(), HasSubstr("shop/Broken.table:2:"));
    }
    EXPECT_THROW(prepare(*this, {.zone = 15}), Failure);

    const files::TemporaryFolder maps;
    ASSERT_FALSE(files::replace(maps.path() / "9.table", "width = 4,\n"));
    prepare(*this, {.maps = maps.path()});
    // A folder of maps is laid over the shipped ones: map 9 comes from the fixture, and map 1 is
    // still found.
    EXPECT_EQ(Resources::instance().read("map/9.table"), "width = 4,\n");
    EXPECT_TRUE(Resources::instance().read("map/1.table")) << "the shipped maps are still there";
    prepare(*this, {.zone = -5});
    // The offset is in seconds, so five hours behind UTC is -18000.
    EXPECT_EQ(clock().utcOffset(0), -5 * 3600);
}

} // namespace
} // namespace jade
