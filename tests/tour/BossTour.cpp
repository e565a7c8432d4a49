#include "Tour.h"

namespace jade {

TEST_F(Tour, BossBorn) {
    openAllFeatures();
    console("lv 70");
    console("bossborn");
    wait(1);
    visit("boss-born", "mainUILayer/MainUI(Clone)/btnActivity(Clone)");
}

} // namespace jade
