// The special packs against the practice server: one payment buys a pack, which the window's button then
// claims.
#include "component/Widgets.h"
#include "module/recharge/TopUpPaths.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

using paths::packs;

class SpecialPacksInPlay : public OnPracticeServer {
protected:
    void openPacks() {
        click(paths::activityBar + "/open");
        click(paths::packsButton);
        settle();
    }
};

TEST_F(SpecialPacksInPlay, APaymentTurnsTheButtonToTheClaimAtOnceAndASecondTapPaysNothing) {
    console("offer 3600");
    openPacks();
    ASSERT_TRUE(shown(packs));
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnCharge");
    const std::int64_t gold = PlayerManager::player().gold;
    click(packs + "/Btn");
    click(packs + "/Btn"); // before the server has answered
    settle();
    EXPECT_EQ(PlayerManager::player().gold, gold + 3000) << "one top-up of ¥30";
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnGet") << "without opening the window again";
    EXPECT_FALSE(shown(packs + "/price"));

    click(packs + "/Btn");
    settle();
    EXPECT_FALSE(node(packs + "/Btn").get<Button>().interactable);
    EXPECT_EQ(BagManager::getPropExistTotal("item_ch_wzgl"), 1) << "the title that the pack shows";
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace jade
