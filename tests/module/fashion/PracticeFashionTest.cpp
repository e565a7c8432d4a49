/*
 * Follows one outfit through the practice server, from try-on to activation, wearing and hiding,
 * and checks the player's data and the hero in the scene as well as the panel. Each step that
 * needs an answer is followed by settle() before its result is read.
 */
#include "module/rolePanel/RolePanel.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

const std::string role = "uiLayer/RolePanle(Clone)/RoleView(Clone)/";
const std::string swimsuit =
    role + "FashionPanel(Clone)/typeList/Viewport/Content/1/list/Viewport/Content/equip_2_1_sz/";

TEST_F(OnPracticeServer, AnOutfitTriedOnThenActivatedAndWornDressesTheHeroInTheScene) {
    openAllFeatures();
    console("item item_szsp_yf2 1");
    RolePanel::openOnHero();
    settle();
    click(role + "btnFashion");
    settle();
    click(swimsuit + "action");
    EXPECT_EQ(image(role + "roleModelContainer/RoleModel(Clone)/role"), "UI/roleModel/25003");

    // Read after the try-on and just before the activation, so the rise of 160 can only come from
    // owning the outfit; it is not yet worn when checked.
    const std::int64_t defence = PlayerManager::player().roleAttr->wufangMax;
    click(swimsuit + "avtivate");
    settle();
    EXPECT_THAT(toasts(), Contains("获得夏日泳装（男）！"));
    EXPECT_EQ(text(swimsuit + "avtivate/Text"), "已激活");
    EXPECT_EQ(PlayerManager::player().roleAttr->wufangMax, defence + 160) << "owned, worn or not";

    click(swimsuit + "action");
    settle();
    EXPECT_EQ(text(swimsuit + "action/Text"), "脱下");
    EXPECT_EQ(PlayerManager::player().shizhuangList, std::vector<std::string>{"equip_2_1_sz"});
    EXPECT_EQ(GameScene::hero()->bodyId, "25003");

    click(role + "FashionPanel(Clone)/Toggle");
    settle();
    EXPECT_NE(GameScene::hero()->bodyId, "25003") << "the outfits are not shown";
    EXPECT_EQ(PlayerManager::player().shizhuanstate, 0);
}

} // namespace
} // namespace jade
