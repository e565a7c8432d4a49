/*
 * Gives a role preview a body, a wing and a weapon, checks that they show, then updates each again
 * and checks that they are hidden.
 */
#include "component/display/RoleModel.h"

#include "manager/UIManager.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

using RolePreview = Started;

TEST_F(RolePreview, ShowsThePartsThatHaveAPathAndPlacesTheWeaponBySex) {
    RoleModel& model = RoleModel::create();
    UIManager::layer(UILayer::uiLayer).addChild(model);
    model.updateBody("UI/roleModel/10005");
    model.updateWing("UI/Skin/glow");
    model.updateWeapon("UI/Skin/arrow", 1);
    EXPECT_TRUE(shown("**/role") && shown("**/wing/Image") && shown("**/weapon/Image"));
    EXPECT_EQ(image("**/role"), "UI/roleModel/10005");
    EXPECT_NEAR(node("**/weapon/Image").getPos().x, 69.58, 0.01);

    model.updateBody("");
    model.updateWing("");
    // The weapon's image is placed even while hidden; 2 puts it elsewhere than the 1 above.
    model.updateWeapon("", 2);
    EXPECT_FALSE(shown("**/role") || shown("**/wing") || shown("**/weapon"));
    EXPECT_EQ(node("**/weapon/Image").getPos(), Vec2(76.8f, -5.5f));
}

} // namespace
} // namespace jade
