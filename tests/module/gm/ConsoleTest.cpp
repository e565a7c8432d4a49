/*
 * Drives the GM panel through its input line and buttons, and the log view through taps near the
 * screen corners. The Console fixture types a line, presses the ok button and looks at two
 * outcomes: chat requests sent to the server and lines that reached the log. The last test builds
 * on Started instead, so it has neither the open panel nor the log listener.
 */
#include "component/Widgets.h"
#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/nodes/Stage.h"
#include "module/gm/GmPanel.h"
#include "support/InWorld.h"

#include <regex>

namespace jade {
namespace {

class Console : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        Log::instance().onLine.add([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
        GmPanel::instance().show();
    }
    void send(std::string_view line) {
        type("**/gmPanel(Clone)/panelBg/inputText", line);
        click("**/gmPanel(Clone)/panelBg/okBtn");
    }
    // Takes the requests since the last look, so a second call sees just the newer chat lines; the
    // tests rely on this to check one batch after another.
    std::vector<std::string> chatSent() {
        std::vector<std::string> lines;
        for (const wire::Message& message : sent())
            if (message.is<request::chatChannel>())
                lines.push_back(message.as<request::chatChannel>().content);
        return lines;
    }

    std::vector<std::string> log_;
};

TEST_F(Console, OnlyAWellFormedDebugLineStaysOnTheClient) {
    // Near misses go out as chat, unchanged: a capital letter, a second space, an unknown name or
    // a missing argument. "debug oml guild" is sent, while "debug oml guild 1" below is handled on
    // the client.
    const std::vector<std::string> forTheServer{"lv 120",          "debug",           "debug  gridCount",
                                                "Debug gridCount", "debug nonsense",  "debug ag 2",
                                                "debug os",        "debug oml guild", "debug cm onePath"};
    for (const std::string& line : forTheServer) send(line);
    EXPECT_EQ(chatSent(), forTheServer);

    for (const char* line :
         {"", "debug gridCount", "debug ag 1 more", "debug oml guild 1", "debug testChat26"})
        send(line);
    EXPECT_THAT(chatSent(), IsEmpty());
    EXPECT_THAT(log_, Contains(HasSubstr("设置模块log状态[模块:guild][状态:开启]")));

    send("debug ae");
    EXPECT_EQ(chatSent().size(), 5u);
    EXPECT_EQ(text("**/panelBg/inputText"), "item equip_1_21_5080 1");
}

TEST_F(Console, TheSoakTestOfOneWindowClicksHiddenControlsButNotTheCloseButton) {
    const Node& window =
        build(R"(<Node><Button name="a"/><Button name="b" active="false"/><Button name="x"/></Node>)");
    std::string clicked;
    for (const char* name : {"a", "b", "x"})
        window.find<Button>(name).setClick([&clicked, name] { clicked += name; });

    send("debug cm uiLayer/Test(Clone) uiLayer/Test(Clone)/x");
    wait(0.3);
    EXPECT_THAT(chatSent(), Contains("lv 120"));
    // Clicks go round in order, a then the inactive b, and the wait may end half way through a
    // round, hence the optional last a. An x would break the match.
    EXPECT_THAT(clicked, testing::MatchesRegex("(ab)+a?"));
}

TEST_F(Console, PrintMemoryReportsTheHeapEveryTenthOfASecondOnOneTimer) {
    send("debug printMemory");
    send("debug printMemory");
    // Ticks fall at 0.1, 0.2 and 0.3 seconds, which makes 3 lines; a second timer from the
    // repeated command would make 6.
    wait(0.35);
    const auto lines = std::ranges::count_if(log_, [](const std::string& line) {
        return std::regex_match(line, std::regex("当前内存:[1-9][0-9]*(\\.[0-9]+)?"));
    });
    EXPECT_EQ(lines, 3);
}

TEST_F(Console, TheGrowthWalkReportsWhatGrewSinceTheLastOne) {
    std::vector<int> leak(2);
    Census::track(&GmPanel::instance(), "Test.leak", leak);
    send("debug printTable");
    wait(6.1);
    // Between two walks the vector goes from 2 to 5 elements, reported as 3 added and 5 at most.
    leak.resize(5);
    wait(6.1);
    EXPECT_THAT(log_, Contains("path:_G.Test.leak.\n新增数量:3   最大数量:5   (id:2)"));
}

TEST_F(Console, TheProfilerButtonsListAMinuteOfPlayAndWriteTheListsToAFile) {
    const files::TemporaryFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const auto listed = [this] {
        return std::ranges::count_if(log_,
                                     [](const std::string& line) { return line.starts_with("call count:"); });
    };
    click("**/gmPanel(Clone)/panelBg/btnMem");
    wait(60);
    // The first click just starts the recording; the lists come with the second.
    EXPECT_EQ(listed(), 0);
    click("**/gmPanel(Clone)/panelBg/btnMem");
    // Frames and timers run thousands of times a minute.
    EXPECT_GT(listed(), 0);
    click("**/gmPanel(Clone)/panelBg/btnSnapshot");
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        written.push_back(entry.path());
    // Goes back before the ASSERT below, which leaves the test on failure and would strand later
    // tests in the temporary folder.
    std::filesystem::current_path(before);
    ASSERT_EQ(written.size(), 1U);
    EXPECT_GT(std::filesystem::file_size(written[0]), 0U);
    EXPECT_THAT(log_, Contains("已经生成结果完成:" + written[0].filename().string()));
}

TEST_F(Started, FiveQuickTapsRoundTheCornersShowTheLog) {
    const Node& view = Stage::instance().root().find<Node>("LogView(Clone)");
    const auto tapCorners = [this](double pause) {
        for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            tap(corner * Vec2(636, 356));
            wait(pause);
        }
    };
    // With pauses of 3 seconds the five taps span 12 seconds and the view stays hidden; with 2.8
    // they span 11.2 and it opens.
    tapCorners(3);
    EXPECT_FALSE(view.isShown());
    tapCorners(2.8);
    Log::warning("a <color=red>line");
    frame();
    EXPECT_TRUE(view.isShown());
    EXPECT_THAT(plainText(view.find<Text>("lines").text()), HasSubstr("a <color=red>line"));
}

} // namespace
} // namespace jade
