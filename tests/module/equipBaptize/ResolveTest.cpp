/*
 * Tests breaking pieces down: clicks in the picker move pieces into numbered slots, each with a
 * mark on its cell, and the button sends the filled slots as four parallel lists. The picker can
 * show worn or carried pieces, while the choice spans both. A successful answer or leaving the tab
 * empties the choice, and a refusal keeps it.
 */
#include "RefiningFixture.h"

namespace jade {
namespace {

using namespace paths;

const std::string resolveTab = refining + "/EquipResolve(Clone)";

class BreakingDown : public WithRefining {
protected:
    void SetUp() override {
        WithRefining::SetUp();
        wear({worn(helmet, AREA_HELMET)});
        std::vector<BagGrid> pieces;
        // Eleven, one more than the slots take, so that the limit can be reached.
        for (int index = 1; index <= 11; ++index) pieces.push_back(carried(index, necklace));
        // This helmet and the next must not be listed: one is strengthened to 9, the other has
        // spirit.
        pieces.push_back(carried(12, helmet, levels(9, 9)));
        pieces.push_back(carried(13, helmet, levels(0, 0, 2)));
        carry(pieces);
        openRefining();
        // The window opens on the washing tab, so this one has to be chosen first.
        click(refining + "/toggleGroup/equipResolve");
        ASSERT_TRUE(shown(resolveTab));
    }
    /// Whether each of the first n slots holds a piece.
    std::vector<bool> filled(int n) {
        std::vector<bool> held;
        for (int slot = 1; slot <= n; ++slot)
            held.push_back(find(fmt::format("{}/EquipGridNode/#{}/Grid(Clone)", resolveTab, slot)) !=
                           nullptr);
        return held;
    }
    int checkMarks() {
        int count = 0;
        for (Node* cell : node(refinePicker + "/scrollView/Viewport").children())
            count += cell->GetActive() && cell->find("equipSelMark(Clone)") != nullptr;
        return count;
    }
};

TEST_F(BreakingDown, UpToTenPiecesInSlotOrderWithAMarkOnEach) {
    showBagPieces();
    int cells = 0;
    for (Node* cell : node(refinePicker + "/scrollView/Viewport").children()) cells += cell->GetActive();
    EXPECT_EQ(cells, 11) << "no piece strengthened to 9 or with spirit";
    // The first ten fill the slots in order; the eleventh is turned away with the toast.
    for (int n = 1; n <= 11; ++n) click(refinePickerCell(n));
    EXPECT_THAT(toasts(), ElementsAre("已达最大分解数量!"));
    EXPECT_EQ(checkMarks(), 10);

    // The frame round the slot's item, which opens its tips.
    tap(centerOf(resolveTab + "/EquipGridNode/#3/equipGridBg") + Vec2{44, 0});
    // The tap emptied slot 3, and its mark in the picker went with it.
    EXPECT_EQ(checkMarks(), 9);
    click(refinePickerCell(1)); // Taken out again by a second tap.
    EXPECT_THAT(filled(3), ElementsAre(false, true, false));
    // Piece 11 goes into the first free slot, 1, and not into 3. Slot 3 stays empty and is left
    // out of the lists, so the indexes run 11, 2, 4 and on to 10, nine in all.
    click(refinePickerCell(11));
    click(resolveTab + "/resolve");
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeResolve{{2, 2, 2, 2, 2, 2, 2, 2, 2},
                                                                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                                 {11, 2, 4, 5, 6, 7, 8, 9, 10}}));
    receive(server::equipBaptizeResolve{0});
    EXPECT_EQ(checkMarks(), 9) << "a refusal keeps the choice";
    receive(server::equipBaptizeResolve{1});
    EXPECT_EQ(checkMarks(), 0);
    EXPECT_THAT(filled(2), ElementsAre(false, false));
}

TEST_F(BreakingDown, MarksFollowTheirPiecesAcrossListsAndWornPiecesGoAsKindOne) {
    click(refinePickerCell(1)); // The worn helmet.
    showBagPieces();
    EXPECT_EQ(checkMarks(), 0);
    click(refinePickerCell(2));
    click(refinePicker + "/bodyEquip");
    EXPECT_EQ(checkMarks(), 1);
    click(resolveTab + "/resolve");
    // The worn helmet goes as kind 1 with its place, a 1 and index 0; the necklace as kind 2 with
    // two zeros and index 2. Slot order decides which comes first.
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeResolve{{1, 2}, {AREA_HELMET, 0}, {1, 0}, {0, 2}}));

    click(refining + "/toggleGroup/equipBaptize");
    click(refining + "/toggleGroup/equipResolve");
    EXPECT_EQ(checkMarks(), 0) << "the tab starts empty";
    click(resolveTab + "/resolve");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(BreakingDown, APieceThatHasGoneIsLetGoWithNothingSent) {
    showBagPieces();
    click(refinePickerCell(1));
    click(refinePickerCell(2));
    carry({carried(2, necklace)}); // A sale took the first, and no window heard of it.
    // One missing piece stops the whole request: its slot is emptied, and the piece that remains
    // waits for a second click.
    click(resolveTab + "/resolve");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(filled(2), ElementsAre(false, true));
    click(resolveTab + "/resolve");
    // Only the second necklace is left, so each list has one entry.
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeResolve{{2}, {0}, {0}, {2}}));
}

} // namespace
} // namespace jade
