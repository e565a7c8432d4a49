/*
 * Tests the blacksmith's window of eight trials: their costs, the countdown to the next points,
 * the tier chosen by rebirths, and the level lock. A test opens the window through npc_94, which
 * sends one equipectypeInfo request, and then plays the server by feeding in answers. The info
 * message sets points and countdown together, while the score message changes the points alone.
 * Cells are addressed by place, from 1.
 */
#include "component/Widgets.h"
#include "module/blacksmith/BlacksmithItem.h"
#include "store/TaskManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string window = "uiLayer/BlacksmithPanel(Clone)";
const std::string cells = window + "/itemContainer/Viewport/";
const std::string label = window + "/timeScoreLabel";

constexpr Color green{0, 1, 0, 1}, red{1, 0, 0, 1};

// The line shown while points are still to come; the clock is passed in as text because its format
// varies.
std::string gain(std::string_view clock) {
    return fmt::format("<color=#00ff00>{}</color>后增加<color=#00ff00>300</color>副本点数", clock);
}

class Blacksmith : public InWorld {
protected:
    // Above the level 65 at which the trials open.
    Blacksmith() { newcomer.role.lv = 70; }

    void open() {
        ASSERT_TRUE(TaskManager::openNpcPanel("npc_94"));
        EXPECT_THAT(sent(), ElementsAre(request::equipectypeInfo{}));
    }
    /// The dungeon of the cell at that place, from 1.
    int dungeonAt(int place) {
        return node(cells + "#" + std::to_string(place)).get<BlacksmithItem>().itemData->fuben;
    }
    Color costColour(int place) {
        return node(cells + "#" + std::to_string(place) + "/scoreNum").get<Text>().getColor();
    }
};

TEST_F(Blacksmith, TheTrialsCostPointsThatTheServerCountsDown) {
    open();
    ASSERT_TRUE(shown(window));
    EXPECT_EQ(image(cells + "#1/title"), "UI/blacksmith/itemTitle1");
    EXPECT_EQ(image(cells + "#8/imgIcon"), "UI/blacksmith/blacksmithIcon8");
    EXPECT_EQ(text(cells + "#1/scoreNum"), "3600");

    receive(server::equipectypeInfo{.score = 900, .totalScore = 900, .remainSec = 3725});
    EXPECT_EQ(text(window + "/scoreNum"), "900");
    EXPECT_EQ(costColour(3), green) << "a cost that the points just pay";
    EXPECT_EQ(costColour(2), red);
    // 3725 s is 1 h, 2 min and 5 s, written without leading zeros. The wait of 1.05 s below is
    // just over one tick.
    EXPECT_EQ(text(label), gain("1:2:5"));
    wait(1.05);
    EXPECT_EQ(text(label), gain("1:2:4"));

    receive(server::equipectypeScore{.score = 2250});
    // The second cell is red at 900 points and green at 2250, so costs are coloured anew on a
    // score message too.
    EXPECT_EQ(costColour(2), green);
    EXPECT_EQ(text(label), gain("1:2:4")) << "the count is left alone";

    click(cells + "#2");
    EXPECT_THAT(sent(), ElementsAre(request::equipectypeEnter{2})) << "the slot, however short the points";
}

TEST_F(Blacksmith, EachCardsNameAndPictureAndCostStandApart) {
    open();
    for (int place = 1; place <= 8; ++place) {
        const std::string cell = cells + "#" + std::to_string(place);
        const Rect title = node(cell + "/title").worldRect();
        const Rect picture = node(cell + "/imgIcon").worldRect();
        EXPECT_FALSE(title.overlaps(picture)) << place;
        // Measures the inked part of each text, not its node's box, so empty space around the
        // letters does not count as an overlap.
        for (const Text* text : node(cell).getComponentsInChildren<Text>())
            EXPECT_FALSE(picture.overlaps(inked(*text)) || title.overlaps(inked(*text)))
                << place << ": " << text->text();
    }
}

TEST_F(Blacksmith, TheEndOfACountAsksOnceForTheNextOne) {
    open();
    receive(server::equipectypeInfo{.score = 0, .totalScore = 300, .remainSec = 1});
    EXPECT_EQ(text(label), gain("0:0:1"));
    wait(1.05);
    // The finished clock is padded, unlike the running one, which read 0:0:1.
    EXPECT_EQ(text(label), gain("00:00:00"));
    EXPECT_THAT(sent(), ElementsAre(request::equipectypeInfo{}));
    // An answer of 0 must not trigger another request, or window and server would keep asking and
    // answering without end.
    receive(server::equipectypeInfo{.score = 0, .totalScore = 300, .remainSec = 0});
    wait(3);
    EXPECT_THAT(sent(), IsEmpty()) << "a server that keeps saying 0 is asked once a showing";

    // The cap goes by totalScore: the points in hand are 0, yet a total of 18000 replaces the
    // countdown with the red line, and its 2 s run out without a request.
    receive(server::equipectypeInfo{.score = 0, .totalScore = 18000, .remainSec = 2});
    EXPECT_EQ(text(label), "<color=#ff0000>进入获得副本点数已到上限！</color>");
    wait(3);
    EXPECT_EQ(text(label), "<color=#ff0000>进入获得副本点数已到上限！</color>");
    EXPECT_THAT(sent(), IsEmpty()) << "at the cap there is nothing to wait for";

    click(window + "/Close");
    receive(server::equipectypeInfo{.score = 5, .totalScore = 300, .remainSec = 0});
    EXPECT_THAT(sent(), IsEmpty()) << "a closed window hears nothing";
}

TEST_F(Blacksmith, EachSlotShowsTheHighestTierThatTheRebirthsReach) {
    open();
    // Pairs of rebirths and the dungeon in the first cell. Each tier is a block of eight dungeons,
    // so at 3 rebirths the cells run from 44 to 51. Counts on both sides of a step are included,
    // such as 2 and 3.
    const std::pair<int, int> tiers[] = {{0, 36}, {2, 36}, {3, 44}, {4, 44}, {5, 52}, {7, 60}, {12, 60}};
    for (const auto& [rebirths, weapon] : tiers) {
        receive(server::zhuanshengQuery{.zhuan = rebirths});
        EXPECT_EQ(dungeonAt(1), weapon) << rebirths << " rebirths";
        EXPECT_EQ(dungeonAt(8), weapon + 7) << rebirths << " rebirths";
    }
    EXPECT_EQ(node(cells).childCount(), 8) << "the cells are kept";
}

class YoungBlacksmith : public Blacksmith {
protected:
    // Runs after the base constructor and so replaces its 70 with a level below 65.
    YoungBlacksmith() { newcomer.role.lv = 60; }
};

TEST_F(YoungBlacksmith, BelowItsLevelTheTrialsAreLocked) {
    receive(server::taskList{}); // The features' locks are read with the first tasks.
    open();
    receive(server::equipectypeInfo{.score = 9000, .totalScore = 9000, .remainSec = 20});
    EXPECT_FALSE(shown(label));
    click(cells + "#1");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(toasts(), Contains("65级开启挑战"));
}

} // namespace
} // namespace jade
