/*
 * Checks the VIP window: the header with its progress bar, the tabs with their red dots, and the
 * page of the chosen level with its gift. The level and the total come with the VIP state, while a
 * page's gift contents are asked for and received separately. A level change redraws the header
 * and the tabs but not the choice of page, whereas a claim may move the choice. The list scrolls
 * to the chosen tab only after a short delay, so tests of its position wait first.
 */
#include "component/Widgets.h"
#include "module/recharge/TopUpPaths.h"
#include "module/vip/VipPanel.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using paths::vip;
using paths::vipTabs;

class VipWindow : public InWorld {
protected:
    // The level is set before the click because the window already chooses a page and asks for its
    // gift on opening. The reply then carries the same level, the total and the gifts taken.
    void open(int level, std::int64_t chargeCnt, std::vector<int> taken = {}) {
        PlayerManager::setVipLv(level);
        click(paths::vipBadge);
        server::vipVipInfo info{.vipLv = level, .chargeCnt = chargeCnt};
        for (int each : taken) info.takenInfo.push_back({each});
        receive(info);
    }
    std::vector<std::string> tabs() { return texts(vipTabs); }
    // Names the tabs with a visible dot. Inactive tabs are passed over, since a dot left on a
    // hidden one is not seen by the player.
    std::vector<std::string> redDots() {
        std::vector<std::string> dotted;
        for (const Node* tab : node(vipTabs).children())
            if (tab->GetActive() && tab->find<Node>("Vip/imgRedDot").GetActive())
                dotted.push_back(tab->find<Text>("Vip/Text").text());
        return dotted;
    }
    // Gives the empty string when no tab is on, which is the expected result for a level above the
    // table.
    std::string selectedTab() {
        for (const Node* tab : node(vipTabs).children())
            if (tab->GetActive() && tab->find<Toggle>("Vip").isOn())
                return tab->find<Text>("Vip/Text").text();
        return "";
    }
    bool canClaim() { return node(vip + "/Get").get<Button>().interactable; }
};

TEST_F(VipWindow, WithoutALevelThePageOfTheFirstShowsTheWayToIt) {
    open(0, 0);
    // The gift is asked for twice: once when the window opens on the level known locally, and
    // again when the server's state has arrived.
    EXPECT_THAT(sent(), ElementsAre(request::rewardGiftBagInfo{"vip_gift1"}, request::vipVipInfo{},
                                    request::rewardGiftBagInfo{"vip_gift1"}));
    EXPECT_EQ(text(vip + "/titleDescribe"),
              "再充值<color=#FDA200FF>600</color>元宝即可成为<color=#00FF02FF>VIP1</color>");
    EXPECT_EQ(text(vip + "/txtScale"), "0/600");
    EXPECT_EQ(node(vip + "/YellowBar/Fill").get<Image>().fillAmount(), 0);
    EXPECT_EQ(image(vip + "/img6"), "UI/NewVIP/img6");
    EXPECT_THAT(tabs(), ElementsAre("VIP1", "VIP2", "VIP3"));
    EXPECT_THAT(redDots(), IsEmpty());
    EXPECT_EQ(selectedTab(), "VIP1");
    EXPECT_EQ(text(vip + "/Get/txtGet"), "领取");
    EXPECT_FALSE(canClaim());
    // The button is greyed, so this click must do nothing. The check at the end of the test would
    // find the claim if it had been sent.
    click(vip + "/Get");
    EXPECT_EQ(text(vip + "/DesScroll/Content/#1/des"), "1、每日<color=#00ff20>抢10次红包</color>");
    EXPECT_EQ(texts(vip + "/DesScroll/Content").size(), 8U);

    receive(server::rewardGiftBagInfo{.itemList = {{"item_ym", 10}, {"item_dxfjh", 5}}});
    EXPECT_EQ(node(vip + "/Award").childCount(), 2);
    // An empty answer has to clear the two slots drawn before it.
    receive(server::rewardGiftBagInfo{});
    EXPECT_EQ(node(vip + "/Award").childCount(), 0);
    EXPECT_THAT(sent(), IsEmpty()) << "no claim without a level";
}

TEST_F(VipWindow, ATopUpPastTheNextLevelFillsTheBarBeforeTheLevelChanges) {
    // The total of 6000 is past the 5000 for level 2 while the level is still 1. The missing
    // amount stops at 0 instead of -1000 and the bar at 1 instead of 1.2, but the figures are
    // shown as they are.
    open(1, 6000, {1});
    EXPECT_EQ(text(vip + "/titleDescribe"),
              "再充值<color=#FDA200FF>0</color>元宝即可成为<color=#00FF02FF>VIP2</color>");
    EXPECT_EQ(text(vip + "/txtScale"), "6000/5000");
    EXPECT_EQ(node(vip + "/YellowBar/Fill").get<Image>().fillAmount(), 1);
    EXPECT_EQ(text(vip + "/Get/txtGet"), "已领取");

    // A level change redraws the header and the tabs, and leaves the page where it was.
    receive(server::vipVipLvChange{.vipLv = 2, .chargeCnt = 6000});
    EXPECT_THAT(tabs(), ElementsAre("VIP1", "VIP2", "VIP3", "VIP4", "VIP5"));
    // Gift 1 is taken and levels 3 to 5 are not reached, which leaves only level 2 to claim.
    EXPECT_THAT(redDots(), ElementsAre("VIP2"));
    EXPECT_EQ(VipPanel::instance().vipLv(), 1);
    click(vipTabs + "/#4/Vip");
    EXPECT_EQ(image(vip + "/VIPimg"), "UI/Vip/4");
    EXPECT_EQ(text(vip + "/Get/txtGet"), "领取");
    EXPECT_FALSE(canClaim()) << "a level not reached";
}

TEST_F(VipWindow, TheTabsStopAtTheTopLevel) {
    // Three tabs beyond the player's level are shown, up to 14: level 3 gives 6, while 12 would
    // give 15 and is cut to 14.
    const std::pair<int, std::size_t> cases[] = {{12, 14}, {14, 14}, {15, 14}, {3, 6}};
    for (const auto& [level, count] : cases) {
        open(level, 20'000'000);
        EXPECT_EQ(tabs().size(), count) << level;
        click(vip + "/Close");
    }
    // The tab of level 1 stands first already.
    open(1, 600);
    // Longer than the 0.1 s after which the list scrolls. A position of 1 is the top of the list.
    wait(0.15);
    EXPECT_EQ(node(vip + "/VIPLv").get<ScrollView>().normalizedPosition().y, 1);
    click(vip + "/Close");

    // Above the table the header is the top one's and no tab is chosen.
    open(15, 20'000'000);
    EXPECT_EQ(text(vip + "/titleDescribe"), "您的vip等级已达最高级VIP14！");
    EXPECT_EQ(text(vip + "/txtScale"), "20000000/20000000");
    EXPECT_EQ(image(vip + "/img6"), "UI/Vip/14");
    EXPECT_EQ(selectedTab(), "");
    EXPECT_THAT(tabs(), Not(Contains("VIP99")));
}

TEST_F(VipWindow, AClaimMovesToTheLowestGiftLeftAndTheListScrollsToTheLevel) {
    open(5, 50'000, {1, 2, 3});
    EXPECT_THAT(redDots(), ElementsAre("VIP4", "VIP5"));
    // On opening the page is that of the player's own level, even though the gift of level 4 is
    // also waiting.
    EXPECT_EQ(selectedTab(), "VIP5");
    EXPECT_EQ(node(vip + "/VIPLv").get<ScrollView>().normalizedPosition().y, 1) << "not before 0.1 s";
    wait(0.15);
    // Four tabs of 83 down, which is past the end of a list of 8 tabs, 649 tall in a view of 330.
    EXPECT_NEAR(node(vip + "/VIPLv").get<ScrollView>().normalizedPosition().y, 0, 0.01);

    // Scrolled to the end, the list has pushed most of the fourth tab out of view, so it is
    // brought back before the click.
    reveal(vipTabs + "/#4/Vip");
    click(vipTabs + "/#4/Vip");
    click(vip + "/Get");
    EXPECT_THAT(sent(), Contains(request::vipTakeVipGift{4}));
    receive(server::vipTakeVipGift{.takenInfo = {{1}, {2}, {3}, {4}}});
    wait(0.02);
    EXPECT_EQ(selectedTab(), "VIP5");
    EXPECT_TRUE(canClaim());

    // With no gift left there is nowhere to move, so the page stays on level 5 and shows it as
    // claimed.
    receive(server::vipTakeVipGift{.takenInfo = {{1}, {2}, {3}, {4}, {5}}});
    wait(0.02);
    EXPECT_EQ(selectedTab(), "VIP5");
    EXPECT_EQ(text(vip + "/Get/txtGet"), "已领取");
    EXPECT_THAT(redDots(), IsEmpty());

    click(vip + "/PromoteVIP");
    EXPECT_TRUE(shown(paths::topUp));
    EXPECT_FALSE(shown(vip));
}

} // namespace
} // namespace jade
