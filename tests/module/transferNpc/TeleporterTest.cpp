/*
 * Opens the teleporter through an NPC, directly or with an item that pays, and checks what its
 * places say, refuse and send. A click on a place either raises a toast naming the lacking level
 * or rebirth, or sends one roleTran with the place's id and the paying item, and closes the panel.
 * Rows are looked up by place name, since the list has hidden rows and its labels carry
 * conditions.
 */
#include "module/bag/BagPanel.h"
#include "module/transferNpc/MapItem.h"
#include "module/transferNpc/TransferNpcPanel.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string teleporter = "topLayer/TransferNPC(Clone)";

class Teleporter : public InWorld {
protected:
    // One level short of 60, so that the places asking for 60 refuse at first and reachLevel(60)
    // is enough to open them.
    Teleporter() { newcomer.role.lv = 59; }

    /// The list's row of that place, whatever its label says besides.
    std::string rowOf(std::string_view place) {
        // Counts the active rows only, from 1, as the #n step of the path does. Advancing it for a
        // hidden row would make the path point at a later place.
        int number = 0;
        for (Node* row : node(teleporter + "/Map/Content").children()) {
            if (!row->GetActive()) continue;
            const std::string path = fmt::format("{}/Map/Content/#{}", teleporter, ++number);
            if (text(path + "/Map/Text1").starts_with(place)) return path + "/Map";
        }
        ADD_FAILURE() << "no row " << place;
        // The failure is already recorded; the panel's own path is returned so that the caller
        // still has a path to go on with.
        return teleporter;
    }
};

TEST_F(Teleporter, EachPlaceNamesWhatItAsksAndRefusesAHeroWhoLacksIt) {
    TaskManager::openNpcPanel("npc_8");
    frame();
    ASSERT_TRUE(shown(teleporter));
    EXPECT_EQ(text(rowOf("白龙堆") + "/Text1"), "白龙堆<color=#FF0033>(60级)</color>");
    EXPECT_EQ(text(teleporter + "/City/City_4/Text1"), "皇城");
    EXPECT_EQ(text(teleporter + "/Citydown/City_4/Text1"), "BOSS之家<color=#FF0033>(60级)</color>");
    click(rowOf("白龙堆"));
    click(teleporter + "/Citydown/City_4");
    EXPECT_THAT(toasts(), ElementsAre("玩家需要达到60等级", "玩家需要达到60等级"));
    EXPECT_THAT(sent(), IsEmpty());

    PlayerManager::setZhuan(1);
    reachLevel(60);
    TransferNpcPanel::instance().show();
    frame();
    EXPECT_EQ(text(rowOf("狼嚎谷") + "/Text1"), "狼嚎谷<color=#FF0033>(转2)</color>");
    // A condition that is met stays in the label and only loses its red: rebirth 1 satisfies this
    // place, while the one asking for 2 stays red.
    EXPECT_EQ(text(rowOf("黑水城") + "/Text1"), "黑水城(转1)");
    click(rowOf("狼嚎谷"));
    EXPECT_THAT(toasts(), Contains("玩家需要达到2转生等级"));
    click(rowOf("白龙堆"));
    // With no item paying, both item fields go out empty.
    EXPECT_THAT(sent(), ElementsAre(request::roleTran{17, "", ""}));
    EXPECT_FALSE(shown(teleporter));
}

TEST_F(Teleporter, TheListCutsThroughTheMiddleOfARowSoThatItIsSeenToGoOn) {
    TaskManager::openNpcPanel("npc_8");
    frame();
    const Rect box = node(teleporter + "/Map").worldRect();
    int rows = 0, cut = 0;
    for (const Node* row : node(teleporter + "/Map/Content").children()) {
        if (!row->GetActive()) continue;
        ++rows;
        const Rect place = row->worldRect();
        // The share of the row's height inside the box, never below 0. A row from 0 to 40 in a box
        // from 20 to 300 gives (40 - 20) / 40 = 0.5.
        const float seen =
            std::max(0.f, std::min(place.max.y, box.max.y) - std::max(place.min.y, box.min.y)) /
            place.size().y;
        // Rows wholly in or out of sight are no concern here; the bounds below apply to a row that
        // the edge cuts.
        if (seen <= 0 || seen >= 1) continue;
        ++cut;
        // A sliver would read as the list's edge; a row nearly whole would read as a row that is there.
        EXPECT_GE(seen, .3f) << text(teleporter + "/Map/Content/#" + std::to_string(rows) + "/Map/Text1");
        EXPECT_LE(seen, .7f);
    }
    EXPECT_GT(rows, 12) << "more maps than three rows of four";
    // Without a cut row the bounds in the loop would never be tested and the test would pass idly.
    EXPECT_GT(cut, 0);
}

TEST_F(Teleporter, AnItemPaysForOneOpeningOnly) {
    TransferNpcPanel::openWithItem("g7", "item_transfer");
    frame();
    click(teleporter + "/City/City_2");
    EXPECT_THAT(sent(), ElementsAre(request::roleTran{2, "g7", "item_transfer"}));

    // The item of the last use is not spent again by a visit to the NPC.
    TransferNpcPanel::openWithItem("g8", "item_transfer");
    frame();
    // Closing without travelling must drop g8 as well; otherwise the journey from the NPC below
    // would carry it.
    click(teleporter + "/Close");
    TaskManager::openNpcPanel("npc_8");
    frame();
    click(rowOf("幽萤洞"));
    EXPECT_THAT(sent(), ElementsAre(request::roleTran{11, "", ""}));
}

TEST_F(Teleporter, ItStaysAboveTheWindowsAndUsesItsRowsAgain) {
    for (int opening = 0; opening < 10; ++opening) {
        TransferNpcPanel::instance().show();
        frame();
    }
    // The count stays at 16 after ten openings; rows added afresh at each showing would pile up
    // here.
    EXPECT_EQ(node(teleporter + "/Map/Content").childCount(), 16);
    // The rows stay with the list between showings and are not left in the pool.
    EXPECT_EQ(PoolManager::count(TYPE_TRANSFER_ITEM), 0u);
    enterMap(2);
    EXPECT_TRUE(shown(teleporter)) << "entering a map closes the windows, not this";
}

} // namespace
} // namespace jade
