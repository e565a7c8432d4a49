/*
 * Sets the ring model's state directly, or feeds it server replies, and checks the star, next
 * ring, chain indices, cooldown and events that follow. The fixture chooses the kind of ring
 * first, because the lookups of rings and costs are made within the chosen kind.
 */
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/mainUI/MainUIEvents.h"
#include "support/InWorld.h"

namespace jade {
namespace {

/// A warrior in the world, with the paralysis ring chosen.
class RingState : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        SpecialRingModel::setType(SpecialRingModel::RING_MABI);
    }
};

TEST_F(RingState, TheStarFollowsTheRingsPlaceInItsChain) {
    // The star is the place within a step of ten, so 3_4 gives 4, but the last ring gives 999
    // instead of 10.
    const std::vector<std::pair<std::optional<std::string>, int>> cases = {{std::nullopt, 0},
                                                                           {"equip_zs_mabi_1_10", 10},
                                                                           {"equip_zs_mabi_3_4", 4},
                                                                           {"equip_zs_mabi_10_10", 999}};
    for (const auto& [ring, star] : cases) {
        SpecialRingModel::setRingId(ring);
        EXPECT_EQ(SpecialRingModel::getStarLv(), star) << ring.value_or("none");
    }
    // Relies on the last case of the loop, which leaves the final ring set.
    EXPECT_EQ(SpecialRingModel::getNextRingId(), "") << "the last ring";
    SpecialRingModel::setRingId("equip_zs_mabi_1_10");
    EXPECT_EQ(SpecialRingModel::getNextRingId(), "equip_zs_mabi_2_1");
}

TEST_F(RingState, WithNoRingTheFirstRingIsNextAtTheNoRingRowsCost) {
    SpecialRingModel::setRingId(std::nullopt);
    EXPECT_EQ(SpecialRingModel::getNextEquip()->first, "equip_zs_mabi_1_1");
    // getCfgInitialId() names the no-ring row, which holds the price, while getInitialId() names
    // the first real ring.
    const auto cost = SpecialRingModel::getSpecialRingCfg(SpecialRingModel::getCfgInitialId());
    EXPECT_EQ(cost->consume_num1, 3);
    EXPECT_EQ(cost->consume_num2, 0);
    SpecialRingModel::setType(SpecialRingModel::RING_FUHUO);
    EXPECT_EQ(SpecialRingModel::getInitialId(), "equip_zs_fuhuo_1_1");
}

TEST_F(RingState, TheChainRunEndsAtTheLastRing) {
    // Index 1000 is the warrior's no-ring row and 1100 his hundredth ring, so a search from 1095
    // to 1105 stops at 1100. When nothing is found the answer is one below the start, 2000 - 1 =
    // 1999.
    EXPECT_EQ(SpecialRingModel::getCacheId(SpecialRingModel::RING_MABI, 1000), "equip_zs_mabi_0");
    EXPECT_EQ(SpecialRingModel::getResidueMaxIndex(SpecialRingModel::RING_MABI, 1095, 1105), 1100);
    EXPECT_EQ(SpecialRingModel::getResidueMaxIndex(SpecialRingModel::RING_MABI, 2000, 2005), 1999)
        << "no mage chain";
}

TEST_F(RingState, TheRevivalCooldownCountsDownOnceASecondAndRestarts) {
    // Declared before owner and so destroyed after it, since the callback holds this vector by
    // reference.
    std::vector<std::int64_t> refreshed;
    struct Listener : Object {
    } owner;
    EventManager::AddModuleListener(events::refreshRingCd,
                                    {&owner, [&refreshed](std::int64_t cd) { refreshed.push_back(cd); }});
    receive(server::ringRebornCdUpdate{.cd = 5});
    EXPECT_THAT(refreshed, ElementsAre(5));
    // Two ticks have passed, 5 - 2 = 3; the extra 0.05 keeps the check clear of the tick itself.
    wait(2.05);
    EXPECT_EQ(SpecialRingModel::ringCd(), 3);
    receive(server::ringRebornCdUpdate{.cd = 5});
    wait(0.5);
    EXPECT_EQ(SpecialRingModel::ringCd(), 5) << "a new phase";
    // With the half second before it, 5.5 s have passed since the restart, enough for all five
    // ticks.
    wait(5);
    EXPECT_EQ(SpecialRingModel::ringCd(), 0);
    wait(2);
    EXPECT_EQ(SpecialRingModel::ringCd(), 0) << "the timer is gone";
}

TEST_F(RingState, AForgeReplyAsksForTheSuccessEffectAndEliteReachesTheModel) {
    int effects = 0;
    struct Listener : Object {
    } owner;
    EventManager::AddModuleListener(events::specialRingAttrPlayEff, {&owner, [&effects] { ++effects; }});
    // The reply raises the effect event even with no ring window open.
    receive(server::ringRingForge{.itemId = "equip_zs_mabi_1_2"});
    EXPECT_EQ(effects, 1);
    receive(server::ringEliteRing{.num = 60});
    EXPECT_EQ(SpecialRingModel::getRingElite(), 60);
    SpecialRingController::C_RingForge();
    EXPECT_THAT(sent(), ElementsAre(request::ringRingForge{SpecialRingModel::RING_MABI}));
}

} // namespace
} // namespace jade
