/*
 * Turns lists of flags, one for each table row, into markers on window nodes and states for
 * buttons, and checks both. The fixture replaces the "redPoint" rows with paths into a small test
 * window and keeps the latest button states. Markers are attached over time, so the tests wait
 * after sending flags and then count the children of a node.
 */
#include "manager/ModuleRemindManager.h"
#include "component/UISprite.h"
#include "manager/EventManager.h"
#include "support/ClientTest.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

class RedDots : public Started {
protected:
    static constexpr int rowCount = 82;

    void SetUp() override {
        Started::SetUp();
        EventManager::AddListener(events::updateBtnSprite,
                                  [this](const ButtonRemindStates& states) { buttons = states; });
        // Rows 2 and 3 share the node "a". Row 4 has an effect, and the rows from 70 on have a node each.
        std::string rows =
            R"([2] = { path1 = 'uiLayer/Test(Clone)/a' }, [3] = { path4 = 'uiLayer/Test(Clone)/a' },
            [4] = { path1 = 'uiLayer/Test(Clone)/b', showType = 1, effectId = '10036' },)";
        // Row 70 belongs to "many/1" and row 82 to "many/13", which matches the 13 nodes the
        // window repeats.
        for (int row = 70; row <= rowCount; ++row)
            rows += fmt::format("[{}] = {{ path1 = 'uiLayer/Test(Clone)/many/{}' }},", row, row - 69);
        TableStore::applyOverride("redPoint", TableLiteral::parse(rows));
    }
    Node& buildWindow() {
        return build(
            R"(<Node><Node name="a"/><Node name="b"/><Node name="many"><Node name="$i" repeat="13"/></Node></Node>)");
    }
    void flag(const std::vector<int>& rows, int length = rowCount) {
        std::vector<int> flags(length);
        // Rows count from 1 and the list from 0, so row 2 sets flag 1.
        for (const int row : rows) flags.at(row - 1) = 1;
        ModuleRemindManager::setModuleRemindData(flags);
    }
    int markersOn(const std::string& path) { return node("uiLayer/Test(Clone)/" + path).childCount(); }

    ButtonRemindStates buttons;
};

TEST_F(RedDots, APathKeepsOneMarkerUntilItsLastRowIsCleared) {
    buildWindow();
    flag({2, 3, 4});
    EXPECT_EQ(buttons.at("role"), (ButtonRemindState{true, 2}));
    EXPECT_EQ(buttons.at("social"), (ButtonRemindState{false, 2}));
    EXPECT_FALSE(buttons.contains(""));
    wait(0.6);
    EXPECT_TRUE(node("uiLayer/Test(Clone)/b").getChild(0).getComponent<UISprite>());

    flag({3});
    // Removal is immediate, unlike attaching, which needs a wait.
    EXPECT_EQ(markersOn("b"), 0);
    // A list of 81 flags is one short and is ignored: it would otherwise clear "a".
    flag({}, rowCount - 1);
    wait(1);
    EXPECT_EQ(markersOn("a"), 1);
    EXPECT_TRUE(buttons.at("role").state);

    flag({});
    EXPECT_EQ(markersOn("a"), 0);
    EXPECT_GE(PoolManager::count(TYPE_MODULE_REMIND), 1u);
}

TEST_F(RedDots, AMarkerWaitsForItsWindowAndComesBackWithIt) {
    flag({2});
    wait(0.6);
    Node& window = buildWindow();
    wait(2.5);
    EXPECT_EQ(markersOn("a"), 0) << "a failed search is not repeated for three seconds";
    window.SetActive(false);
    // The three seconds are over by now, so it is the hidden window that keeps the marker away.
    wait(2);
    EXPECT_EQ(markersOn("a"), 0);
    window.SetActive(true);
    wait(0.6);
    EXPECT_EQ(markersOn("a"), 1);

    window.destroy();
    buildWindow();
    EXPECT_TRUE(waitUntil([&] { return markersOn("a") == 1; }, 4.2));
}

TEST_F(RedDots, EachTickVisitsSixPathsAndAllAreReachedTwiceASecond) {
    const Node& many = buildWindow().find<Node>("many");
    std::vector<int> rows(13);
    std::iota(rows.begin(), rows.end(), 70);
    flag(rows);
    // Counts nodes with exactly one child, so a doubled marker would not pass.
    const auto marked = [&] { return std::ranges::count(many.children(), 1, &Node::childCount); };
    wait(0.2);
    EXPECT_EQ(marked(), 6);
    // Thirteen paths at six a tick take three ticks: 6, 12, 13.
    wait(0.37);
    EXPECT_EQ(marked(), 13);
}

} // namespace
} // namespace jade
