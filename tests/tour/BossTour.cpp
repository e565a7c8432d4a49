#include "Tour.h"

namespace jade {

TEST_F(Tour, BossBorn) {
    openAllFeatures();
    console("lv 70");
    console("bossborn");
    wait(1);
    visit("boss-born", "mainUILayer/MainUI(Clone)/btnActivity(Clone)");
}

TEST_F(Tour, BossHub) {
    const std::string hub = "uiLayer/BattleBossPanel(Clone)";
    openAllFeatures();
    for (const char* line : {"lv 70", "vip 1"}) console(line);
    click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss");
    wait(1);
    visit("boss-hub-kill", hub);
    for (const char* tab : {"field", "user"}) {
        click(hub + "/toggleGroup/" + tab);
        wait(1);
        visit(std::string("boss-hub-") + tab, hub);
    }
}

} // namespace jade
