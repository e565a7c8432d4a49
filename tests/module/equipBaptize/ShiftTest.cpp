/*
 * Drives the tab that moves washed values from one piece of equipment to another, through clicks
 * on the bag picker and checks on the two places, the attribute lines and the requests sent. A
 * washed piece picked there becomes the source and an unwashed one the target, so the test bodies
 * choose a role by choosing a cell. Each pick is checked against the piece already held, and a
 * clash of tier or class lets the earlier one go.
 */
#include "RefiningFixture.h"

namespace jade {
namespace {

using namespace paths;

const std::string shiftTab = refining + "/EquipShift(Clone)";
const std::string shiftAttr = shiftTab + "/equipAttrNode/EquipAttr(Clone)";

class Shifting : public WithRefining {
protected:
    static constexpr auto ring4 = "equip_1_4_1104"; ///< Magic defence caps 30/65.
    static constexpr auto ring6 = "equip_1_4_1106"; ///< Magic defence caps 45/95.

    void SetUp() override {
        WithRefining::SetUp();
        // The first argument is the bag index, and the picker cells used below carry the same
        // numbers. Pieces 1 and 6 are washed and serve as sources; the others are plain and serve
        // as targets.
        carry({carried(1, ring4, washed({.mofangMin = 60, .mofangMax = 90, .wugongMin = 20})),
               carried(2, ring4), carried(3, ring6), carried(4, helmet), carried(5, "equip_2_4_1106"),
               carried(6, ring6, washed({.mofangMin = 40, .mofangMax = 50}))});
        openRefining();
        click(refining + "/toggleGroup/equipShift");
        ASSERT_TRUE(shown(shiftTab));
        showBagPieces();
    }
    bool holds(std::string_view place) {
        return find(fmt::format("{}/{}/EquipGrid(Clone)/Grid(Clone)", shiftTab, place)) != nullptr;
    }
    std::vector<std::string> values(std::string_view group) {
        std::vector<std::string> found;
        for (int n = 1; n <= 6; ++n) {
            const std::string line = fmt::format("{}/{}{}", shiftAttr, group, n);
            if (shown(line)) found.push_back(text(line + "/attValue"));
        }
        return found;
    }
    std::vector<std::string> preview() { return values("changeAttrGroup/changeAtt_"); }
    std::vector<std::string> source() { return values("baseAttrGroup/baseAtt_"); }
};

TEST_F(Shifting, APreviewHoldsEachValueUnderTheTargetsOwnCaps) {
    click(refinePickerCell(3)); // Unwashed: the target, whichever comes first.
    EXPECT_TRUE(holds("targetEquipNode"));
    click(refinePickerCell(1));
    EXPECT_TRUE(holds("baseEquipNode"));
    EXPECT_EQ(text(shiftAttr + "/txtChangeAttrName"), "效果预览");
    // The source holds magic defence 60-90 and the target ring6 caps it at 45/95, so 60 drops to
    // 45 while 90 stays. Attack 20-0 passes through unchanged.
    EXPECT_THAT(preview(), ElementsAre("45-90", "20-0")) << "each half against its own cap";

    click(refinePickerCell(6)); // What the source holds at 0 shows as 0, as the refine tab shows it.
    EXPECT_THAT(source(), ElementsAre("40-50", "0-0", "0"));
    EXPECT_THAT(preview(), ElementsAre("40-50", "0-0", "0"));
    click(refinePickerCell(2)); // A target of a lower tier drops the source.
    EXPECT_FALSE(holds("baseEquipNode"));
    click(refinePickerCell(6)); // And a source of a higher tier drops the target.
    EXPECT_FALSE(holds("targetEquipNode"));
    click(shiftTab + "/EquipShift");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Shifting, ATransferNamesBothPiecesAndAnyAnswerEmptiesTheTab) {
    click(refinePickerCell(1));
    click(refinePickerCell(5)); // A mage's ring drops the source, as a helmet would.
    EXPECT_FALSE(holds("baseEquipNode"));
    EXPECT_THAT(logLines(), Contains(HasSubstr("原始装备与目标装备职业不一致，不可转移~")));
    click(refinePickerCell(1));
    click(refinePickerCell(3));
    click(shiftTab + "/EquipShift");
    // The fourth and last numbers are the bag indexes of the source, 1, and of the target, 3.
    EXPECT_THAT(sent(), ElementsAre(request::equipBaptizeStrengTrans{2, 0, 0, 1, 2, 0, 0, 3}));
    receive(server::equipBaptizeStrengTrans{0});
    EXPECT_FALSE(holds("baseEquipNode") || holds("targetEquipNode"));
    EXPECT_THAT(preview(), IsEmpty());
}

TEST_F(Shifting, APieceThatHasGoneIsLetGoWithNothingSent) {
    click(refinePickerCell(1));
    click(refinePickerCell(3));
    // The new bag list lacks piece 3, so the click finds the target gone and releases that place
    // alone.
    carry({carried(1, ring4, washed({.mofangMin = 60, .mofangMax = 90, .wugongMin = 20}))});
    click(shiftTab + "/EquipShift");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(holds("targetEquipNode"));
    EXPECT_TRUE(holds("baseEquipNode"));
}

} // namespace
} // namespace jade
