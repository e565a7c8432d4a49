#include "component/Grid.h"
#include "module/forging/ForgingPaths.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using ForgingOnPracticeServer = OnPracticeServer;

TEST_F(ForgingOnPracticeServer, PaysFromEitherPurseAndRefusesBeyondTheOpenLevels) {
    for (const char* line : {"forge", "money 0", "bindmoney 260000", "gold 10"}) console(line);
    const auto inBag = [](std::string_view id) { return BagManager::getItemById(id); };

    // Made certain at the first level, whose guarantee costs nothing; the coins come from the bound money.
    Msg::equipStreng(2, 1, 0, 0, inBag("equip_1_1_40")->index);
    settle();
    EXPECT_EQ(inBag("equip_1_1_40")->strengLv(), 1);
    EXPECT_EQ(PlayerManager::player().bindMoney, 10'000);

    // The clothing has used its five open levels; a count costs more than either purse holds.
    Msg::equipStreng(2, 0, 0, 0, inBag("equip_1_6_60")->index);
    Msg::equipBuyStrNum(2, 0, 0, inBag("equip_1_6_60")->index);
    settle();
    EXPECT_THAT(toasts(), Contains("强化次数不足，请购买强化次数"));
    EXPECT_EQ(inBag("equip_1_6_60")->equipData->stars, 5);

    // Levels 9 move for 60 ingots, and the target takes them.
    console("gold 60");
    Msg::equipStrengTrans(2, 0, 0, inBag("equip_1_1_105")->index, 2, 0, 0, inBag("equip_1_3_107")->index);
    settle();
    EXPECT_EQ(inBag("equip_1_3_107")->strengLv(), 9);
    EXPECT_EQ(inBag("equip_1_1_105")->strengLv(), 0);
    EXPECT_EQ(PlayerManager::player().gold, 0);

    // Taking the spirit out of a piece at level 12 gives its points back.
    PlayerManager::getNimbus();
    settle();
    const std::int64_t points = PlayerManager::getNimbus();
    ASSERT_GT(points, 0) << "a new role has some";
    Msg::equipRecGhost(2, 0, 0, inBag("equip_1_4_108")->index);
    settle();
    EXPECT_EQ(PlayerManager::getNimbus(), points + 10'927);
    EXPECT_EQ(inBag("equip_1_4_108")->ghostLv(), 0);
}

TEST_F(ForgingOnPracticeServer, ACountIsBoughtWithMoneyAndAGuaranteedAttemptIsPaidWholeOrNotAtAll) {
    for (const char* line : {"forge", "money 0", "bindmoney 900000", "gold 9"}) console(line);
    const auto inBag = [](std::string_view id) { return BagManager::getItemById(id); };

    // The clothing's sixth level is offered for 810000 金币, which the bound money does not pay.
    Msg::equipBuyStrNum(2, 0, 0, inBag("equip_1_6_60")->index);
    settle();
    EXPECT_THAT(toasts(), Contains("金币不足"));
    EXPECT_EQ(inBag("equip_1_6_60")->equipData->stars, 5);
    EXPECT_EQ(PlayerManager::player().bindMoney, 900'000);
    console("money 810000");
    Msg::equipBuyStrNum(2, 0, 0, inBag("equip_1_6_60")->index);
    settle();
    EXPECT_EQ(inBag("equip_1_6_60")->equipData->stars, 6);
    EXPECT_EQ(PlayerManager::player().money, 0);

    // The weapon's second level takes 500000 coins and 9 ingots for certainty: without the coins, the ingots
    // stay too.
    console("bindmoney 400000");
    Msg::equipStreng(2, 1, 0, 0, inBag("equip_1_1_40")->index);
    settle();
    ASSERT_EQ(inBag("equip_1_1_40")->strengLv(), 1);
    Msg::equipStreng(2, 1, 0, 0, inBag("equip_1_1_40")->index);
    settle();
    EXPECT_EQ(inBag("equip_1_1_40")->strengLv(), 1);
    EXPECT_EQ(PlayerManager::player().gold, 9);
    EXPECT_EQ(PlayerManager::player().bindMoney, 150'000);
}

class MageAtTheForge : public OnPracticeServer {
protected:
    MageAtTheForge() { newcomer.role.job = 2; }
};

/// The forge opens at level 35: on the first pieces, which a player may still wear then, and on those of the
/// twentieth level, which the story hands out before it.
TEST_F(MageAtTheForge, OpensOnTheWornPiecesOfTheLevelAtWhichItOpens) {
    for (const char* line : {"lv 35", "item equip_2_1_20"}) console(line);
    openAllFeatures();
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/forging");
    ASSERT_TRUE(shown(paths::pickerCell(1)));
    EXPECT_EQ(node(paths::pickerCell(1)).get<Grid>().data()->id, "equip_2_1_1");
    EXPECT_THAT(texts(paths::intensify), Contains("强化成功几率：100%"));

    Msg::equipPutOn(BagManager::getItemById("equip_2_1_20")->index);
    settle();
    EXPECT_EQ(node(paths::pickerCell(1)).get<Grid>().data()->id, "equip_2_1_20");
    EXPECT_EQ(node(paths::intensify + "/gridContainer").getComponentsInChildren<Grid>().at(0)->data()->id,
              "equip_2_1_20");
}

} // namespace
} // namespace jade
