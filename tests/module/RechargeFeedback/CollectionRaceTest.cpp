/*
 * Checks the pages on which players race to collect a resource, hosted in the events window and
 * drawn as rows by `HarvestRank`. `SetUp` feeds the event list twice, because the first list only
 * builds the menu and the second opens a page, and then picks the first race. The tests push race
 * replies with hand-made tiers and read what each row shows and offers. Rows come from a pool, so
 * their number and identity are checked as well as their texts.
 */
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "module/RechargeFeedback/HarvestRank.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "support/InWorld.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string window = "uiLayer/RechargeFeedback(Clone)";
const std::string menu = window + "/menu/Content";
const std::string rows = window + "/HarvestRank/ScrollRank/Content";

server::marketActMgrOpenList openList(const std::vector<std::string>& ids) {
    server::marketActMgrOpenList list;
    for (const std::string& id : ids) list.list.push_back({.actId = id, .isNew = 0});
    return list;
}

using Tier = server::collectActActInfo::ListEntry;

// Each tier is given as its index, the places left and the player's claim: 0 for not reached, 1
// for claimed, 2 for ready to claim. The collected total is 320 for any race made here.
server::collectActActInfo race(std::string id, std::vector<Tier> tiers, std::string leader = "",
                               std::int64_t seconds = 0) {
    return {.actId = std::move(id),
            .totalNum = 320,
            .calculated = 0,
            .remainSec = seconds,
            .list = std::move(tiers),
            .firstName = std::move(leader)};
}

class CollectionRaces : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        receive(openList({"collectYM", "collectBS", "totalCharge"}));
        click("**/wonderfulActivities");
        receive(openList({"collectYM", "collectBS", "totalCharge"}));
        click(menu + "/collectYM");
        // `Contains` is used because opening the window sends requests of its own besides the
        // race's.
        EXPECT_THAT(sent(), Contains(request::collectActActInfo{"collectYM"}));
    }
    // Rows are numbered by their position in the reply, not by the tier's index.
    std::string row(int number) { return rows + "/#" + std::to_string(number); }
    std::size_t rowCount() { return HarvestRank::instance().rows(); }
    /// What a row offers: "claim", its state text, or "" for none.
    std::string offer(int number) {
        // The claim button is looked at first, so a state text under it would not be reported.
        if (shown(row(number) + "/Receive")) return "claim";
        return shown(row(number) + "/stateTxt") ? text(row(number) + "/stateTxt") : "";
    }
};

TEST_F(CollectionRaces, TheLeaderHoldsTheFirstTierWhileItsTimeRunsDown) {
    // No place is left and a leader is named, so the row shows the leader and the time. 86400 +
    // 3600 + 61 seconds are 1 day, 1 hour, 1 minute and 1 second.
    receive(race("collectYM", {{1, 0, 0}}, "<i>羽</i>", 86400 + 3600 + 61));
    EXPECT_EQ(text(row(1) + "/targetText"), "累积获得999羽毛");
    // `literal` gives the name as plain characters: a player may be called `<i>羽</i>`, and it must
    // not turn into italics.
    EXPECT_EQ(text(row(1) + "/surplusTxt"), "领先\n" + literal("<i>羽</i>"));
    EXPECT_EQ(offer(1), "1天1小时1分后\n仍领先获奖");
    // The first tick leaves exactly 1 minute past the hour, so the text stays. The second drops
    // below it and shows 0 minutes.
    wait(1.05);
    EXPECT_EQ(offer(1), "1天1小时1分后\n仍领先获奖");
    wait(1);
    EXPECT_EQ(offer(1), "1天1小时0分后\n仍领先获奖");
    EXPECT_EQ(text(window + "/progress"), "已经获得:320羽毛");
    EXPECT_EQ(text(window + "/time"), "剩余时间：1天1时1分");

    receive(race("collectYM", {{1, 0, 0}}));
    EXPECT_EQ(text(row(1) + "/surplusTxt"), "暂无\n领先");
    EXPECT_EQ(offer(1), "未达成");
    // A leader is named, but one place is left, so the name is not shown yet.
    receive(race("collectYM", {{1, 1, 0}}, "someone"));
    EXPECT_EQ(text(row(1) + "/surplusTxt"), "暂无\n领先") << "a place is still open";
}

TEST_F(CollectionRaces, EveryRewardOfTheFirstTierIsSeenWhole) {
    receive(race("collectYM", {{1, 1, 0}, {2, 2, 2}}));
    frame(2);
    const Node& rewards = node(row(1) + "/profitBody/Viewport/Content");
    // At least five rewards must be there, or the loop below would prove little.
    ASSERT_GE(rewards.childCount(), 5u);
    const Rect strip = pixelBox(node(row(1) + "/profitBody/Viewport"));
    int place = 0;
    for (const Node* reward : rewards.children()) {
        const Rect box = pixelBox(*reward);
        // The intersection equals the box only when the box lies wholly inside the strip; a reward
        // cut off at an edge gives a smaller one.
        EXPECT_TRUE(strip.intersection(box) == box) << "reward " << ++place;
    }
    for (const char* beside : {"/stateTxt", "/Receive", "/surplusTxt"})
        EXPECT_FALSE(strip.overlaps(pixelBox(node(row(1) + beside)))) << beside;
}

TEST_F(CollectionRaces, TheOtherTiersOfferWhatTheirPlacesAndClaimsAllow) {
    // Tiers 3 and 5 have no places left and read as full, even though tier 3 could be claimed.
    // Tier 4 has places but was claimed, and tier 2 has both a place and a claim.
    receive(race("collectYM", {{1, 1, 0}, {2, 2, 2}, {3, 0, 2}, {4, 3, 1}, {5, 0, 0}}));
    EXPECT_EQ(offer(2), "claim");
    EXPECT_EQ(offer(3), "已满额");
    EXPECT_EQ(offer(4), "已领取");
    EXPECT_EQ(offer(5), "已满额");
    EXPECT_EQ(text(row(2) + "/surplusTxt"), "2");
    EXPECT_GT(node(row(2) + "/profitBody/Viewport/Content").childCount(), 0u);
    sent();
    click(row(2) + "/Receive");
    EXPECT_THAT(sent(), ElementsAre(request::collectActTakeReward{.index = 2, .actId = "collectYM"}));

    receive(race("collectYM", {{1, 1, 0}, {2, 2, 0}, {3, 1, 0}}));
    EXPECT_EQ(rowCount(), 3u) << "rows past the list go back to the pool";
    EXPECT_EQ(offer(2), "未达成");
    receive(race("collectBS", {{1, 1, 0}})); // for a race not shown
    EXPECT_EQ(rowCount(), 3u);
}

TEST_F(CollectionRaces, RowsStayBetweenRacesAndGoBackForAnyOtherPage) {
    receive(race("collectYM", {{1, 1, 0}, {2, 2, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}}));
    // The node's address is kept to show later that the row was reused rather than built anew.
    const Node* second = &node(row(2));
    click(menu + "/collectBS");
    // Switching from one race to the other keeps the old rows until the new race's reply refills
    // them.
    EXPECT_EQ(rowCount(), 5u);
    receive(race("collectBS", {{1, 1, 0}, {2, 2, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}}));
    EXPECT_EQ(&node(row(2)), second) << "the same row, refilled";
    EXPECT_EQ(text(row(2) + "/targetText"), "3500宝石碎片");
    EXPECT_EQ(text(window + "/progress"), "已经获得:320宝石");

    click(menu + "/totalCharge");
    EXPECT_EQ(rowCount(), 0u);
    click(window + "/Close");
    receive(race("collectBS", {{1, 1, 0}}));
    EXPECT_EQ(rowCount(), 0u) << "nothing while the window is closed";
}

TEST_F(CollectionRaces, ATierThatTheTableLacksIsDrawnBare) {
    // Tier 9 has no table entry: its row is still made, with no target and no rewards, and the row
    // after it is drawn as usual.
    receive(race("collectYM", {{9, 1, 2}, {2, 1, 2}}));
    EXPECT_EQ(text(row(1) + "/targetText"), "");
    EXPECT_EQ(node(row(1) + "/profitBody/Viewport/Content").childCount(), 0u);
    EXPECT_EQ(offer(2), "claim");
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace jade
