#include "module/SoulStone/SoulStoneProxy.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using Proxy = SoulStoneProxy;

class PracticeSoulStone : public OnPracticeServer {};

TEST_F(PracticeSoulStone, AStoneRisesForItsMaterialOnceItsTurnHasCome) {
    Msg::soulstoneInfo();
    settle();
    ASSERT_TRUE(Proxy::isExistData());
    EXPECT_EQ(Proxy::getAllLvTotal(), 0);

    Msg::soulstoneUp(1, 1);
    settle();
    EXPECT_THAT(toasts(), Contains("80级开放")) << "the part is closed";

    console("lv 80");
    console("item item_hsjj_sm 4");
    settle();
    Msg::soulstoneUp(1, 1);
    settle();
    EXPECT_THAT(toasts(), Contains("材料不足"));
    console("item item_hsjj_sm 1");
    settle();
    const std::int64_t hpBefore = PlayerManager::player().roleAttr->maxHp;
    Msg::soulstoneUp(1, 1);
    settle();
    EXPECT_EQ(Proxy::getLevel(1, 1), 1);
    EXPECT_EQ(Proxy::checkNeedProp(101001).held, 0) << "the material went";
    EXPECT_GT(PlayerManager::player().roleAttr->maxHp, hpBefore);

    console("item item_hsjj_mf 5");
    settle();
    Msg::soulstoneUp(1, 3);
    settle();
    EXPECT_THAT(toasts(), Contains("请先提升前一个魂石")) << "the physical-defence stone comes first";
    EXPECT_EQ(Proxy::getLevel(1, 3), 0);
}

} // namespace
} // namespace jade
