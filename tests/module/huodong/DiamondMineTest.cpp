/*
 * Plays the server to the diamond mine's two windows: messages go in through receive(), the
 * windows are opened by talking to the overseer or entering the mine map, and their texts and the
 * requests they send are compared. The requests pile up until sent() hands them over and clears
 * them, so a bare sent() marks where a test begins to count. The bag feeds both windows.
 */
#include "module/dailyActivity/ActivityTables.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string overseer = "topLayer/kuangdong(Clone)";
const std::string tracker = "uiLayer/kuangdongtime(Clone)";
constexpr int mineMap = 242;

BagGrid stack(std::int64_t index, std::string id, std::int64_t cnt) {
    return {.grid = fmt::format("m{}", index), .id = std::move(id), .index = index, .cnt = cnt};
}

class DiamondMine : public InWorld {
protected:
    // A failed ASSERT here leaves just this helper and not the test, which is why the caller
    // checks the panel again.
    void openOverseer() { ASSERT_TRUE(TaskManager::openNpcPanel(excel::ActivityMgr.at("zskd")->npcId)); }
};

TEST_F(DiamondMine, TheOverseerColoursTheCountsByWhatSuffices) {
    receive(server::bagList{.bagEnum = 1, .list = {stack(1, "item_iron", 5)}});
    receive(server::kuangdongNum{.num = 2});
    // Drops what the setup sent. The list at the end of the test therefore also proves that
    // opening the panel sends nothing.
    sent();
    openOverseer();
    ASSERT_TRUE(shown(overseer));
    const std::string des = text(overseer + "/kuangdong/exchange/des");
    EXPECT_THAT(des, HasSubstr("<color=#FF0000FF>5</color>"));
    EXPECT_THAT(des, HasSubstr("<color=#00FF00FF>2</color>"));
    EXPECT_THAT(des, HasSubstr("8"));
    EXPECT_EQ(text(overseer + "/kuangdong/into/des"), "16:05-16:08开启钻石矿");

    // Eight iron is exactly the price, so the count turns green at equality, while zero in the
    // other count turns red.
    receive(server::bagList{.bagEnum = 1, .list = {stack(1, "item_iron", 8)}});
    receive(server::kuangdongNum{.num = 0});
    receive(server::kuangdongExChange{.state = 1});
    const std::string after = text(overseer + "/kuangdong/exchange/des");
    EXPECT_THAT(after, HasSubstr("<color=#00FF00FF>8</color>"));
    EXPECT_THAT(after, HasSubstr("<color=#FF0000FF>0</color>"));

    click(overseer + "/kuangdong/exchange/Button");
    EXPECT_TRUE(shown(overseer)) << "the server decides, and the panel stays";
    click(overseer + "/kuangdong/into/Button");
    EXPECT_THAT(sent(), ElementsAre(request::kuangdongExChange{}, request::kuangdongInto{}));
    EXPECT_FALSE(shown(overseer));
}

TEST_F(DiamondMine, TheTrackerAsksForStaminaOnceAndTellsItsState) {
    // A panel left standing would already have asked for its stamina, so it is removed to let the
    // bag message build a new one.
    KuangdongtimePanel::destroy();
    receive(server::bagUpdate{.bagEnum = 1});
    EXPECT_THAT(sent(), ElementsAre(request::kuangdongPower{})) << "the first bag message builds it";
    enterMap(mineMap);
    ASSERT_TRUE(shown(tracker));
    EXPECT_EQ(text(tracker + "/Content/power/TextStr"), "<color=#FF0000FF>精疲力尽</color>");
    // 20 and 21 pin the lower edge of the green state. 501 is orange again, so green has an upper
    // end as well, and zero alone is red.
    for (const auto& [power, state] : {std::pair{21, "<color=#00FF00FF>精力充沛</color>"},
                                       std::pair{20, "<color=#FF8811FF>疲惫不堪</color>"},
                                       std::pair{1, "<color=#FF8811FF>疲惫不堪</color>"},
                                       std::pair{501, "<color=#FF8811FF>疲惫不堪</color>"},
                                       std::pair{0, "<color=#FF0000FF>精疲力尽</color>"}}) {
        receive(server::kuangdongPower{.powerNum = power});
        EXPECT_EQ(text(tracker + "/Content/power/TextStr"), state) << power;
    }
    enterMap(2);
    enterMap(mineMap);
    EXPECT_THAT(sent(), Not(Contains(request::kuangdongPower{}))) << "asked only when built";
}

TEST_F(DiamondMine, TheOreIsCountedAndPricedAndSold) {
    enterMap(mineMap);
    receive(server::bagList{.bagEnum = 1, .list = {stack(1, "item_p_gold", 3), stack(2, "item_iron", 2)}});
    EXPECT_EQ(text(tracker + "/Content/item_p_gold/num"), "3");
    EXPECT_EQ(text(tracker + "/Content/item_iron/num"), "2");
    EXPECT_EQ(text(tracker + "/Content/money/TextStr"), "1504000");
    sent();
    click(tracker + "/Content/buy/Button");
    click(tracker + "/Content/buy/Button2");
    EXPECT_THAT(sent(), ElementsAre(request::equipRec{.id = 7, .isLeve = 0, .isStrength = 0},
                                    request::sceneAutoKuang{}));
    click(tracker + "/Toggle");
    EXPECT_FALSE(shown(tracker + "/Content"));
    click(tracker + "/Toggle");
    EXPECT_TRUE(shown(tracker + "/Content"));

    enterMap(2);
    // The empty bag arrives while the tracker is hidden: the label keeps its old 3 until the
    // return to the mine draws it from the current bag.
    receive(server::bagList{.bagEnum = 1, .list = {}});
    EXPECT_EQ(text(tracker + "/Content/item_p_gold/num"), "3") << "hidden, it is not redrawn";
    enterMap(mineMap);
    EXPECT_EQ(text(tracker + "/Content/item_p_gold/num"), "0");
}

} // namespace
} // namespace jade
