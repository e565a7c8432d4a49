/*
 * Runs the path check on a client with its features opened up and reads the three reports back
 * from the log. The fixture copies each log line that holds the report title into results_. The
 * test plants table rows with paths it knows, starts the check, starts it again after 30 seconds
 * and then compares the paths listed in each report.
 */
#include "module/gm/CheckPath.h"
#include "engine/core/Log.h"
#include "support/OnPracticeServer.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

class CheckPaths : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        openAllFeatures();
        console("lv 100");
        wait(3);
        Log::instance().onLine.add([this](LogLevel, std::string_view line) {
            if (line.find("路径检测结果") != line.npos) results_.emplace_back(line);
        });
    }
    static void add(std::string_view table, std::string_view rows) {
        TableStore::applyOverride(table, TableLiteral::parse(rows));
    }
    /// The paths of an entry, without its title.
    std::vector<std::string> pendingIn(std::string_view title) const {
        for (const std::string& entry : results_)
            if (entry.find(title) != entry.npos) {
                std::vector<std::string> paths;
                std::string_view rest(entry);
                // For an entry without a newline, npos + 1 wraps to 0, so nothing is cut off and
                // the loop below finds no path.
                rest.remove_prefix(rest.find('\n') + 1);
                // A path counts when a newline closes it: a title line followed by "a" and "b",
                // each with its newline, gives a and b, while an unclosed tail is dropped.
                for (std::size_t end; (end = rest.find('\n')) != rest.npos; rest.remove_prefix(end + 1))
                    paths.emplace_back(rest.substr(0, end));
                return paths;
            }
        ADD_FAILURE() << "no entry " << title;
        return {};
    }

    std::vector<std::string> results_;
};

TEST_F(CheckPaths, TheRunOpensItsScreensOneASecondAndReportsThePathsThatNoneResolved) {
    const std::string stale = "uiLayer/Nowhere(Clone)/button";
    // A path to a node that is neither a button nor a toggle resolves only for a red dot.
    const std::string plainNode = "mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns";
    // The stale path stands under two ids so that the count of 1 below proves duplicates are
    // merged, and 993 has an empty path that must not be listed.
    add("userGuide/userGuide",
        fmt::format(
            R"([990] = {{ guideCom = "{0}" }}, [991] = {{ guideCom = "{0}" }}, [992] = {{ guideCom = "{1}" }},
                       [993] = {{ guideCom = "" }})",
            stale, plainNode));
    add("systemOpen", fmt::format(R"(staleOne = {{ selfCom = "{}" }})", stale));
    add("redPoint", fmt::format(R"([990] = {{ path1 = "{}", path2 = "{}" }})", stale, plainNode));

    CheckPath::startCheck();
    wait(30);
    // A second start begins again from the first screen.
    CheckPath::startCheck();
    // A first run left going would report about 30 seconds sooner, inside this wait, and break the
    // check for no results.
    wait(CheckPath::screenCount - 1);
    EXPECT_THAT(results_, IsEmpty());
    ASSERT_TRUE(waitUntil([this] { return !results_.empty(); }, 5));
    ASSERT_EQ(results_.size(), 3U);
    EXPECT_THAT(results_[0], HasSubstr("小红点路径检测结果[状态:异常]"));
    EXPECT_THAT(results_[1], HasSubstr("新手引导路径检测结果[状态:异常]"));
    EXPECT_THAT(results_[2], HasSubstr("系统开启路径检测结果[状态:异常]"));
    EXPECT_THAT(pendingIn("小红点"), Contains(stale));
    EXPECT_THAT(pendingIn("小红点"), Not(Contains(plainNode)));
    EXPECT_THAT(pendingIn("新手引导"), Contains(stale));
    EXPECT_THAT(pendingIn("新手引导"), Contains(plainNode));
    EXPECT_EQ(std::ranges::count(pendingIn("新手引导"), stale), 1);
    EXPECT_THAT(pendingIn("新手引导"), Not(Contains("")));
    EXPECT_THAT(pendingIn("系统开启"), Contains(stale));
    // The HUD's own paths resolve whatever screen is open, and the last screen stays open.
    EXPECT_THAT(pendingIn("系统开启"),
                Not(Contains("mainUILayer/MainUI(Clone)/MainUIFunc(Clone)/left/role/btnRole")));
    EXPECT_TRUE(shown("uiLayer/BattleBossPanel(Clone)"));
    for (const std::string& line : errors()) ADD_FAILURE() << line;
}

} // namespace
} // namespace jade
