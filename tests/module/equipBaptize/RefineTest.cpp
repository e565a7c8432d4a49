/*
 * Tests the washing tab through its whole cycle: choose a piece and a stone, send the wash,
 * receive the changes, then keep them. The server is played by receive(), which brings differences
 * to the stored values and not finished ones. Nothing is stored until a keep is answered, so the
 * base lines come from the piece in the bag or on the body and the result lines from the last
 * answer. The later tests check when the choice and the result must be forgotten.
 */
#include "RefiningFixture.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"

namespace jade {
namespace {

using namespace paths;

class Refining : public WithRefining {
protected:
    void SetUp() override {
        WithRefining::SetUp();
        // Worn and carried pieces are in place before the window opens, so its lists and stone
        // counts start from them. The ring is there to be left out.
        wear({worn(helmet, AREA_HELMET), worn(weapon, AREA_WEAPON)});
        carry({carried(1, helmet,
                       washed({.wufangMin = 80, .wufangMax = 100, .mofangMin = 10, .mofangMax = 60})),
               carried(2, topHelmet, washed({.baomian = 150})),
               carried(3, necklace, washed({.wugongMin = 7})), stones(4, "item_ZSPAR", 2), carried(5, ring)});
        openRefining();
    }
    void pickBagPiece(int n) {
        showBagPieces();
        // The number counts listed cells, not bag slots; the two agree for 1 to 3 here because
        // those slots hold the washable pieces.
        click(refinePickerCell(n));
    }
    /// A wash with star ore, and its answer.
    void rolled(AttrBlock deltas, int state = 1) {
        // A piece must already be chosen, or the wash is refused and the answer belongs to
        // nothing. Black ore is the default and there is none, hence the change of stone.
        click(refineTab + "/ExpendItemGroup/expendItem_2");
        click(refineTab + "/normalBaptize");
        receive(server::equipBaptizeBaptize{state, deltas});
    }
};

TEST_F(Refining, OpensOnTheRefineTabWithOnlyWashablePiecesAndNothingChosen) {
    EXPECT_TRUE(shown(refineTab));
    EXPECT_FALSE(slotHolds());
    EXPECT_EQ(text(refineTab + "/ExpendItemGroup/expendItem_1/txtItemName"), "黑铁矿石");
    EXPECT_EQ(text(refineTab + "/ExpendItemGroup/expendItem_1/txtItemTotal"), "x0");
    EXPECT_EQ(text(refineTab + "/ExpendItemGroup/expendItem_2/txtItemTotal"), "x2");
    showBagPieces();
    int cells = 0;
    // Counts active cells, as the list may hold others that are switched off.
    for (Node* cell : node(refinePicker + "/scrollView/Viewport").children()) cells += cell->GetActive();
    EXPECT_EQ(cells, 3) << "the ring and the stones are not washable";
}

TEST_F(Refining, BaseLinesShowTheStoredValuesUnderTheCaps) {
    pickBagPiece(1);
    EXPECT_THAT(baseLines(), ElementsAre("物理防御：80-100", "魔法防御：10-60", "物理攻击：0-0"));
    EXPECT_THAT(resultLines(), IsEmpty());

    pickBagPiece(3);
    EXPECT_THAT(baseLines(), ElementsAre("物理攻击：7-0")) << "a necklace washes only its attack";
    pickBagPiece(2);
    // The stored 150 is in hundredths of a percent, hence 1.5%; the other critical attribute is a
    // plain number.
    EXPECT_THAT(baseLines(), ElementsAre("物理防御：0-0", "魔法防御：0-0", "物理攻击：0-0", "暴击抗性：0",
                                         "暴击免伤：1.5%"));
}

TEST_F(Refining, ResultsAreHeldBetweenZeroAndTheCapAndAlwaysCountFromTheStoredValues) {
    pickBagPiece(1);
    // With stored 80-100 and 10-60 and caps 90/110 and 30/65: 80 + 20 is cut to 90, 100 - 5 gives
    // 95, and 10 - 15 is raised to 0.
    rolled({.wufangMin = 20, .wufangMax = -5, .mofangMin = -15, .wugongMin = 3});
    EXPECT_THAT(resultLines(), ElementsAre("物理防御：90-95", "魔法防御：0-60", "物理攻击：3-0"));
    EXPECT_THAT(marks(), ElementsAre("up", "down", "up")) << "a pair rose when either half rose";

    // Gives 81 and not 91, since the first result was never kept and so does not count.
    rolled({.wufangMin = 1});
    EXPECT_THAT(resultLines(), ElementsAre("物理防御：81-100", "魔法防御：10-60", "物理攻击：0-0"));
    EXPECT_THAT(marks(), ElementsAre("up", "", ""));

    rolled({.wufangMin = 5}, 0);
    EXPECT_THAT(resultLines(), ElementsAre("物理防御：81-100", "魔法防御：10-60", "物理攻击：0-0"))
        << "a refusal shows nothing new";
}

TEST_F(Refining, AWashNeedsAPieceAndTheChosenStone) {
    click(refineTab + "/normalBaptize");
    EXPECT_THAT(toasts(), ElementsAre("请放入洗炼装备!"));
    pickBagPiece(1);
    click(refineTab + "/normalBaptize");
    // The toasts pile up across checks, unlike the sent requests, so the first one is listed
    // again.
    EXPECT_THAT(toasts(), ElementsAre("请放入洗炼装备!", "道具不足!"))
        << "black ore is chosen, and there is none";
    EXPECT_THAT(sent(), IsEmpty());

    click(refineTab + "/ExpendItemGroup/expendItem_2");
    click(refineTab + "/normalBaptize");
    // The numbers are the second stone, kind 2 for the bag, two zeros where a worn piece gives its
    // place, and bag index 1.
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeBaptize{2, 2, 0, 0, 1, {}, 0}));
}

TEST_F(Refining, KeepingSendsThePlaceAndRedrawsFromTheStoredPiece) {
    click(refinePickerCell(1)); // The worn helmet.
    click(refineTab + "/saveAttr");
    EXPECT_THAT(sent(), IsEmpty()) << "nothing is shown to keep";

    click(refineTab + "/ExpendItemGroup/expendItem_2");
    click(refineTab + "/normalBaptize");
    // For a worn piece the kind is 1, the place follows, and the bag index is 0.
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeBaptize{2, 1, AREA_HELMET, 1, 0, {}, 0}));
    receive(server::equipBaptizeBaptize{1, {.wufangMin = 30, .mofangMin = 20}});
    click(refinePickerCell(1));
    EXPECT_THAT(resultLines(), ElementsAre("物理防御：30-0", "魔法防御：20-0", "物理攻击：0-0"))
        << "the same piece again keeps the result";
    click(refineTab + "/saveAttr");
    // The keep carries the piece's place and no values; the server is left to know what it rolled.
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeEnsure{1, AREA_HELMET, 1, 0}));

    // The changed piece comes before the answer to the keep, because that answer redraws the base
    // lines from the stored piece.
    receive(server::equipUpdate{
        .updatelist = {worn(helmet, AREA_HELMET, 1, washed({.wufangMin = 30, .mofangMin = 20}))}});
    receive(server::equipBaptizeEnsure{1});
    EXPECT_THAT(baseLines(), ElementsAre("物理防御：30-0", "魔法防御：20-0", "物理攻击：0-0"));
    EXPECT_THAT(resultLines(), IsEmpty());
    // The result was used up by the first keep, so a second click has nothing to send.
    click(refineTab + "/saveAttr");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Refining, AResultIsDrawnOnlyForThePieceItWasSentFor) {
    click(refineTab + "/ExpendItemGroup/expendItem_2");
    pickBagPiece(1);
    click(refineTab + "/normalBaptize");
    pickBagPiece(3);
    // An attack change suits the necklace now chosen, so a mix-up would show here as 7 + 4 = 11.
    receive(server::equipBaptizeBaptize{1, {.wugongMin = 4}});
    EXPECT_THAT(resultLines(), IsEmpty()) << "the answer was for the helmet";
    click(refineTab + "/saveAttr");
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeBaptize{2, 2, 0, 0, 1, {}, 0}))
        << "and it arms no keep";
}

TEST_F(Refining, APieceIsFoundWhereItLiesNowBeforeAWashIsSent) {
    click(refineTab + "/ExpendItemGroup/expendItem_2");
    pickBagPiece(1);
    // A sort moves the helmet to slot 9, and tells no window.
    carry({{.grid = "g1", .id = helmet, .index = 9, .cnt = 1}, stones(4, "item_ZSPAR", 2)});
    // The piece keeps its grid name g1 while its index is now 9. The request names 9, so the index
    // is looked up at the click and not at the choice.
    click(refineTab + "/normalBaptize");
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeBaptize{2, 2, 0, 0, 9, {}, 0}));

    carry({stones(4, "item_ZSPAR", 2)});
    // The click itself discovers the loss: it empties the slot and the lines, and sends nothing.
    click(refineTab + "/normalBaptize");
    EXPECT_THAT(sent(), IsEmpty()) << "a piece that has gone is not named";
    EXPECT_FALSE(slotHolds());
    EXPECT_THAT(baseLines(), IsEmpty());
}

TEST_F(Refining, LeavingTheTabEmptiesItAndClosesTheAutomaticWash) {
    click(refineTab + "/ExpendItemGroup/expendItem_2");
    pickBagPiece(1);
    click(refineTab + "/smartBaptize");
    ASSERT_TRUE(shown(refineTab + "/EquipSmartBaptize(Clone)"));
    click(refining + "/toggleGroup/equipShift");
    click(refining + "/toggleGroup/equipBaptize");
    frame();
    // Looks for the node itself, since the automatic wash must be gone and not just hidden.
    EXPECT_EQ(find(refineTab + "/EquipSmartBaptize(Clone)"), nullptr);
    EXPECT_FALSE(slotHolds());
    EXPECT_TRUE(node(refineTab + "/ExpendItemGroup/expendItem_1").get<Toggle>().isOn());
    // Shows that the choice is forgotten too, and not merely the picture in the slot.
    click(refineTab + "/normalBaptize");
    EXPECT_THAT(toasts(), ElementsAre("请放入洗炼装备!"));
}

TEST_F(Refining, TheCloseButtonForgetsEverythingWhileClosingAllOnlyHides) {
    pickBagPiece(1);
    UIManager::closeAllUI();
    frame();
    EXPECT_FALSE(shown(refining));
    openRefining();
    EXPECT_TRUE(slotHolds()) << "shown as it was left";
    EXPECT_THAT(baseLines(), ElementsAre("物理防御：80-100", "魔法防御：10-60", "物理攻击：0-0"));

    // Unlike closing all, this destroys the window and clears the piece held by the proxy, so the
    // next opening starts empty.
    click(refining + "/baptizeClose");
    frame();
    EXPECT_EQ(find(refining), nullptr);
    EXPECT_EQ(EquipBaptizeProxy::getPrepareBaptizeData(), nullptr);
    openRefining();
    EXPECT_FALSE(slotHolds());
    EXPECT_THAT(baseLines(), IsEmpty());
}

TEST_F(Refining, ALogoutLeavesNothingForTheNextRole) {
    pickBagPiece(1);
    // The window is hidden first, so the clearing event has to reach it even when it is not on
    // screen.
    UIManager::closeAllUI();
    EventManager::Notify(events::gameClearData);
    frame();
    EXPECT_EQ(find(refining), nullptr);
    EXPECT_EQ(EquipBaptizeProxy::getPrepareBaptizeData(), nullptr);
}

TEST_F(Refining, APieceThatHasGoneHasNoLines) {
    // Made by hand and never put in the bag, so the lookup fails: the result is empty and a line
    // goes to the log.
    const ItemPtr gone = makeItem(BagGrid{.grid = "g7", .id = helmet, .index = 7, .cnt = 1});
    EXPECT_EQ(EquipBaptizeProxy::getEquipBaseBaptize(*gone), std::nullopt);
    EXPECT_THAT(logLines(), Contains(HasSubstr("不存在此装备~")));
}

} // namespace
} // namespace jade
