/*
 * Brings the activity bar, the map and the notice windows into chosen states and passes each to
 * visit under its own name. Console lines and server messages prepare a state, and clicks, taps
 * and waits bring up the window that shows it. Steps within a test build on one another, so their
 * order matters.
 */
#include "Tour.h"

#include "module/minMap/MapPicture.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/task/TaskTables.h"
#include "store/BagManager.h"
#include "wire/Msg.h"

namespace jade {

TEST_F(Tour, ActivityBar) {
    const std::string bar = "mainUILayer/MainUI(Clone)/btnActivity(Clone)";
    openAllFeatures();
    for (const char* line : {"lv 80", "activity zskd 300", "offer 9000", "remind zhanshen"}) console(line);
    wait(3);
    visit("activity-bar", bar);

    click(bar + "/open");
    // The potions have run out, which the reminder says, and the quick slot shows.
    context();
    // The grid is looked up by item id, so the potion must still be in the bag here.
    Msg::bagDel(1, BagManager::getGridId("item_healing_P").value(), 0);
    settle();
    for (const std::string key : {"lack_medicine", "new_mail", "achieve"}) console("remind " + key);
    visit("activity-bar-collapsed", bar);
    visit("reminders", "mainUILayer/PushPanel(Clone)");
}

TEST_F(Tour, Map) {
    const std::string map = "uiLayer/Map(Clone)";
    // Each tap lands where its pin and label hide none of the map's own.
    const std::tuple<const char*, int, int> taps[]{
        {"1", 1400, -1700}, {"2", 1536, -1536}, {"3", -1600, -1700}, {"11", -600, 400}, {"21", -600, 400}};
    for (const auto& [id, x, z] : taps) {
        console(fmt::format("map {}", id));
        wait(2);
        click("**/openMapBtn");
        // The target is the mask node's position plus the offset that pointOf gives for x and z,
        // so it follows the map wherever the window lies.
        tap(node(map + "/mask/minMap").worldPosition() + MapPicture::instance().pointOf(x, z));
        wait(0.5);
        visit(fmt::format("map-{}", id), map);
    }
}

TEST_F(Tour, Notices) {
    receive(server::noticeNotEnoughGold{});
    visit("notice", "topLayer/HintPanel(Clone)");
    receive(server::vipVipExp{.vipExp = 60});
    // The two messages take the VIP experience from 60 down to 0, in that order, before VipOver is
    // visited.
    receive(server::vipVipExp{.vipExp = 0});
    visit("notice-vip-over", "topLayer/VipOver(Clone)");
    console("guilds");
    visit("notice-guilds", "topLayer/GuildRecommend(Clone)");
    click("topLayer/GuildRecommend(Clone)/Close");

    openAllFeatures();
    console("lv 78");
    wait(4);
    TaskHint::instance().taskType = OTYPE_LEVEL;
    TaskHint::instance().show();
    visit("task-hints", "tinkShowLayer/TaskHint(Clone)");
}

} // namespace jade
