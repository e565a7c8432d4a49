#include "module/mainUI/MainUI.h"
#include "store/StrengthenManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string window = "uiLayer/StrengthenPanel(Clone)";

class BecomingStronger : public InWorld {
protected:
    void open() { click("mainUILayer/MainUI(Clone)/rightTop/strengthen"); }
    void chooseTab(int tab) { click(node(window + "/leftTabSv/Viewport/Content").getChild(tab - 1)); }
    std::vector<Node*> entries() { return node(window + "/BuildRight/Viewport/Content").children(); }
    void go(std::size_t entry) { click(entries().at(entry)->find<Node>("goTo")); }
    void follow(const std::string& openKey, int tab) {
        StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, {.openKey = openKey, .tab = tab});
    }
    static bool isHudInPlace() { return MainUI::instance().getPos().x == 0; }
};

TEST_F(BecomingStronger, ListsEachGoalAndGivesTheMainScreenBackAfterAJump) {
    receive(server::taskList{});
    open();
    EXPECT_FALSE(isHudInPlace());
    chooseTab(2);
    EXPECT_EQ(entries().size(), 8u);
    chooseTab(1);
    ASSERT_EQ(entries().size(), 3u);
    EXPECT_TRUE(entries()[1]->find("strengthenStars4")->isShown());
    EXPECT_FALSE(entries()[1]->find("strengthenStars5")->isShown());
    go(1);
    EXPECT_THAT(sent(), Contains(request::sceneFlyToNpc{2, "npc_70"}));
    EXPECT_FALSE(shown(window));
    EXPECT_TRUE(isHudInPlace());

    open();
    chooseTab(3);
    go(1); // Rebirth, which is closed.
    EXPECT_THAT(toasts(), Contains("此功能未开放"));
    EXPECT_TRUE(isHudInPlace());

    open();
    go(2); // Back on the first tab: recycling.
    EXPECT_TRUE(shown("uiLayer/ReceivePanel(Clone)"));
    EXPECT_FALSE(isHudInPlace());
}

TEST_F(BecomingStronger, ALinkLeadsOnlyToWhatIsOpenAndKnown) {
    receive(server::taskList{});
    sent();
    follow("godWing", 0);
    follow("email", 0);
    follow("wonderfulActivities", 5);
    EXPECT_THAT(toasts(), ElementsAre("此功能未开放"));
    EXPECT_THAT(sent(), IsEmpty());

    reachLevel(30);
    follow("godWing", 0);
    EXPECT_THAT(sent(), Contains(request::wingWingInfo{}));
    follow("systemSet", 4);
    EXPECT_TRUE(shown("uiLayer/SystemSet(Clone)/setUpView"));
    follow("systemSet", 99);
    EXPECT_TRUE(shown("uiLayer/SystemSet(Clone)/protectView"));
}

} // namespace
} // namespace jade
