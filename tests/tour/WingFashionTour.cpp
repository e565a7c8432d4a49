#include "module/mainUI/MainUI.h"
#include "module/rolePanel/RolePanel.h"
#include "tour/Tour.h"

namespace jade {
namespace {

TEST_F(Tour, Wing) {
    openAllFeatures();
    for (const char* line : {"wing 6", "item item_ym 12"}) console(line);
    MainUI::instance().openMenu();
    wait(1);
    click("mainUILayer/MainUI(Clone)/MainUIFunc(Clone)/right/godWing/btnGodWing");
    settle();
    click("uiLayer/Wing(Clone)/update/Start");
    wait(3); // Until the toasts of the training have gone.
    visit("wing", "uiLayer/Wing(Clone)");
}

TEST_F(Tour, Fashion) {
    const std::string role = "uiLayer/RolePanle(Clone)/RoleView(Clone)/";
    const std::string clothes =
        role + "FashionPanel(Clone)/typeList/Viewport/Content/1/list/Viewport/Content/";
    console("item item_szsp_yf2 1");
    RolePanel::openOnHero();
    settle();
    click(role + "btnFashion");
    settle();
    click(clothes + "equip_2_1_sz/avtivate");
    settle();
    click(clothes + "equip_2_1_sz/action");
    wait(3);
    visit("fashion", "uiLayer/RolePanle(Clone)"); // In the swimsuit, which is now worn.
    click(clothes + "equip_1_1_sz/action");
    settle();
    visit("fashion-try-on", "uiLayer/RolePanle(Clone)"); // Trying on the angel's robe, which it does not own.
}

} // namespace
} // namespace jade
