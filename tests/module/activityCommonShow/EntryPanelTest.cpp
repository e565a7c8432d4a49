/*
 * Drives the entry panels that open from the left of the UI through a simulated world, reading
 * back node positions, texts and visibility. One panel is shown directly through a small test
 * event, the others by opening an NPC's panel by id. Slides run over time, so each check depends
 * on how many seconds or frames have passed since the panel was opened or closed.
 */
#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "module/activityCommonShow/ActivityShow.h"
#include "module/activityCommonShow/OtherActivityShow.h"
#include "module/dailyActivity/ActivityTables.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string shared = "uiLayer/CommonMissionNpc(Clone)";
const std::string worship = "uiLayer/CastellanWorship(Clone)";

/// An event of the diamond mine's row, which enters by sending nothing.
class MineEntry : public ActivityShow<MineEntry> {
public:
    int entered = 0;

private:
    void init() override { fill(*excel::ActivityMgr.at("zskd"), "50级"); }
    void onEnterClick() override {
        ++entered;
        // Starts the slide out, so the panel is still on its way off when the click returns.
        onHideEff();
    }
};

using EntryPanel = InWorld;

TEST_F(EntryPanel, ItSlidesInFromTheLeftAndOutAgainWithItsRewardsPooled) {
    MineEntry& panel = MineEntry::instance();
    // Read before the first show, because showing moves the node away from its resting place.
    const float homeX = panel.node().getPos().x;
    panel.show();
    frame();
    // The slide starts 438 units left of home; the tolerance of 20 leaves room for what the first
    // frame has already travelled.
    EXPECT_NEAR(panel.node().getPos().x, homeX - 438, 20);
    wait(0.25);
    EXPECT_NEAR(panel.node().getPos().x, homeX, 1e-3);
    EXPECT_EQ(panel.node().getPos().y, 0);
    EXPECT_EQ(text(shared + "/name"), "钻石矿洞");
    EXPECT_EQ(text(shared + "/condition"),
              "活动时间：<color=#00ff00>16:05-16:08</color>\n开启条件：<color=#00ff00>50级</color>");
    EXPECT_EQ(node(shared + "/Content").childCount(), 1);

    // Shown again without closing first: cells that were not returned would make the count 2 here.
    panel.show();
    EXPECT_EQ(node(shared + "/Content").childCount(), 1) << "the cells of the last showing went back";
    wait(0.25);
    enterMap(2);
    EXPECT_TRUE(shown(shared)) << "scene entry leaves the shared template open";

    click(shared + "/close");
    // Closing is gradual: at 0.1 s the window is still up, at 0.25 s in total it is hidden and its
    // cells are gone.
    wait(0.1);
    EXPECT_TRUE(shown(shared));
    wait(0.15);
    EXPECT_FALSE(shown(shared));
    EXPECT_EQ(node(shared + "/Content").childCount(), 0);

    panel.show();
    wait(0.25);
    click(shared + "/enter");
    EXPECT_EQ(panel.entered, 1);
}

TEST_F(EntryPanel, TheBoxOfItsWordsIsAsTallAsTheyAreAndTheRewardsFollowIt) {
    struct Case {
        std::string npcId;
        std::string window;
        std::string words;
    };
    const std::vector<Case> cases{
        {"npc_11", shared, "rule"},                             // an event's one sentence
        {"npc_48", shared, "rule"},                             // the boss home's three
        {"npc_74", "uiLayer/TempleEnter(Clone)", "txtExplain"}, // the temple's envoy
    };
    for (const Case& entry : cases) {
        // The first two cases share a window, so one left open could satisfy the check for the
        // next.
        UIManager::closeAllUI();
        TaskManager::openNpcPanel(entry.npcId);
        wait(0.3);
        ASSERT_TRUE(shown(entry.window)) << entry.npcId;
        const Node& words = node(entry.window + "/" + entry.words);
        const Rect box = words.parent()->worldRect();
        const Rect lines = words.worldRect();
        EXPECT_GT(words.get<Text>().text().size(), 0u) << entry.npcId;
        EXPECT_GE(lines.size().y + .5f, words.get<Text>().preferredHeight()) << entry.npcId;
        EXPECT_TRUE(lines.min.y >= box.min.y && lines.max.y <= box.max.y) << entry.npcId;
        // The box may exceed its words by 32 units of padding: words 100 tall allow a box of at
        // most 132.
        EXPECT_LE(box.size().y, lines.size().y + 32) << entry.npcId << ": no empty room under the words";
        // World y grows upwards, so the rewards' top edge must not rise above the box's bottom
        // edge.
        if (entry.window == shared) EXPECT_LE(node(shared + "/Content").worldRect().max.y, box.min.y);
    }
}

TEST_F(EntryPanel, APanelOfItsOwnTemplateSlidesToo) {
    TaskManager::openNpcPanel("npc_72");
    wait(0.25);
    ASSERT_TRUE(shown(worship));
    click(worship + "/Close");
    wait(0.25);
    EXPECT_FALSE(shown(worship));

    TaskManager::openNpcPanel("npc_72");
    wait(0.25);
    enterMap(2);
    EXPECT_FALSE(shown(worship)) << "its own template is not kept open";
}

TEST_F(EntryPanel, ItKeepsToTheLeftEdgeOfAScreenThatWidenedAfterItWasBuilt) {
    // This first opening builds the panel at the old width; the reopening below then has to find
    // the new left edge.
    TaskManager::openNpcPanel("npc_72");
    wait(0.25);
    click(worship + "/Close");
    wait(0.25);
    setScreen(1600, 720);
    frame();
    const float screenLeft = node("uiLayer").worldRect().min.x;

    TaskManager::openNpcPanel("npc_72");
    wait(0.25);
    EXPECT_NEAR(node(worship).worldRect().min.x, screenLeft, 1e-3);
    click(worship + "/Close");
    float furthestRight = node(worship).worldRect().min.x, lastRight = 0;
    // Samples before each frame, so the last values kept are those of the final frame in which the
    // window was still shown.
    while (shown(worship)) {
        furthestRight = std::max(furthestRight, node(worship).worldRect().min.x);
        lastRight = node(worship).worldRect().max.x;
        frame();
    }
    EXPECT_LE(furthestRight, screenLeft + 1e-3) << "it does not first leap to the right";
    // That final frame may leave up to 6 units on screen: with the left edge at -800, the window's
    // right edge may stand at -794.
    EXPECT_LE(lastRight, screenLeft + 6 + 1e-3) << "it is off the screen by the time it hides";
}

} // namespace
} // namespace jade
