/*
 * Runs refining against the practice server, so the answers come from its rules and not from
 * messages written in the test. A console command prepares the pieces, a request goes out through
 * Msg or a click, and settle() lets the answer reach the bag and the worn equipment. Items are
 * fetched again after each change, because the checks are about what the stores hold now.
 */
#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/equipBaptize/EquipBaptizeProxy.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using RefiningOnPracticeServer = OnPracticeServer;

TEST_F(RefiningOnPracticeServer, WashesKeepsBreaksDownAndMovesUnderTheCaps) {
    console("refine");
    settle();
    const auto inBag = [](std::string_view id) { return BagManager::getItemById(id); };
    const ItemPtr helmet = PlayerManager::getEquipByArea(AREA_HELMET);
    ASSERT_TRUE(helmet);
    // Counted first, since the wash is checked by the difference it makes.
    const std::int64_t blackOre = BagManager::getPropExistTotal("item_SPAR");

    // A wash takes one stone and stores nothing until it is kept.
    Msg::equipBaptizeBaptize(1, 1, AREA_HELMET, 1, 0, {}, 0);
    settle();
    EXPECT_EQ(BagManager::getPropExistTotal("item_SPAR"), blackOre - 1);
    EXPECT_FALSE(EquipBaptizeProxy::isExistBaptize(*PlayerManager::getEquipByArea(AREA_HELMET)));
    Msg::equipBaptizeEnsure(1, AREA_HELMET, 1, 0);
    settle();
    const ItemPtr kept = PlayerManager::getEquipByArea(AREA_HELMET);
    ASSERT_TRUE(EquipBaptizeProxy::isExistBaptize(*kept));
    const auto caps = excel::equipBaptizeMax.at("baptizeMax_1_2_4");
    // The rolled values are not known beforehand, so each attribute is held to its range, from 0
    // up to the cap for this piece.
    for (const Property& property : PROPERTY) {
        EXPECT_GE(property.of(kept->equipData->baptize), 0) << property.name;
        EXPECT_LE(property.of(kept->equipData->baptize), property.of(*caps)) << property.name;
    }

    // The worn ring's washing moves onto the unwashed ring in the bag, and leaves the source bare.
    const ItemPtr target = inBag("equip_1_4_1106");
    Msg::equipBaptizeStrengTrans(1, AREA_RING, 1, 0, 2, 0, 0, target->index);
    settle();
    EXPECT_FALSE(EquipBaptizeProxy::isExistBaptize(*PlayerManager::getEquipByArea(AREA_RING)));
    // The target is read again at its old index: the move changes the piece but not its slot.
    EXPECT_EQ(BagManager::getItemDataByIndex(target->index)->equipData->baptize.mofangMax, 70);

    // Two pieces break down into ore; a piece strengthened to 9 cannot.
    const std::int64_t before = BagManager::getPropExistTotal("item_SPAR");
    const ItemPtr necklace = inBag("equip_1_3_1110");
    const ItemPtr bracelet = inBag("equip_1_9_1104");
    // The four lists run in parallel, one entry for each piece. Kind 2 means the bag, where the
    // last list gives the index and the two between stay 0.
    Msg::equipBaptizeResolve({2, 2}, {0, 0}, {0, 0}, {necklace->index, bracelet->index});
    settle();
    EXPECT_FALSE(inBag("equip_1_3_1110"));
    // A lower bound, 64 ore for the two pieces together, as the yield may be higher.
    EXPECT_GE(BagManager::getPropExistTotal("item_SPAR"), before + 60 + 4);
    // Zero stands for not found, and the assertion below stops the test before a request could
    // name it.
    std::int64_t strengthened = 0;
    for (const auto& [index, stack] : BagManager::getBagDb())
        if (stack->id == "equip_1_7_1104" && stack->strengLv() == 9) strengthened = index;
    ASSERT_NE(strengthened, 0);
    Msg::equipBaptizeResolve({2}, {0}, {0}, {strengthened});
    settle();
    EXPECT_THAT(toasts(), Contains("此装备无法分解!"));
}

TEST_F(RefiningOnPracticeServer, TheWashingTabSaysThatOnlyGodPiecesAreListed) {
    const std::string refining = "uiLayer/EquipBaptizePanel(Clone)";
    const std::string picker = refining + "/equipSelectNode/equipSelect(Clone)";
    const std::string cells = picker + "/scrollView/Viewport";
    openAllFeatures();
    ASSERT_TRUE(PlayerManager::getEquipByArea(AREA_WEAPON)) << "a newcomer's piece, which cannot be washed";
    EquipBaptizePanel::instance().show();
    settle();
    EXPECT_EQ(node(cells).childCount(), 0);
    EXPECT_THAT(texts(refining + "/EquipBaptize(Clone)"), Contains(HasSubstr("只有神装可以洗炼")));

    console("refine");
    // Going to the bag list and back makes the picker list the worn pieces afresh, now with those
    // the command gave.
    click(picker + "/bagEquip");
    click(picker + "/bodyEquip");
    EXPECT_GT(node(cells).childCount(), 0) << "the god pieces worn";
}

} // namespace
} // namespace jade
