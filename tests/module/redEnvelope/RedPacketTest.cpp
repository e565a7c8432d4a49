/*
 * Exercises the red packet pool and the donors' ladder, which open together from one button and
 * are filled by one reply. The pool side covers grabbing and the notice that rolls the amount won;
 * the ladder side covers donations, ranks and the tips about titles. Names come from players, so
 * both windows must show them as plain text. The notice runs on a timer, so its tests step the
 * clock with wait. The last test measures the drawn layout instead of reading node contents.
 */
#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "module/recharge/ChargeModel.h"
#include "module/redEnvelope/GloryPanel.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

#include <fmt/format.h>

namespace jade {
namespace {

const std::string pool = "uiLayer/RedWar(Clone)";
const std::string glory = "uiLayer/Glory(Clone)";
const std::string tipBox = "topLayer/CommonTipsBox(Clone)";

class RedPackets : public InWorld {
protected:
    // PlayerManager and ChargeModel each keep a level of their own, so both are set to agree.
    void atVip(int level) {
        PlayerManager::setVipLv(level);
        ChargeModel::setVipLv(level);
    }
    // Expects exactly one request from the click, so whatever ran before must have left nothing
    // unread in the record.
    void open(server::redpacketReqInfo state) {
        click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/down/redEnvelope");
        EXPECT_THAT(sent(), ElementsAre(request::redpacketReqInfo{}));
        receive(state);
    }
    std::vector<std::string> ranks() { return texts(glory + "/Crunchies/Viewport/Content"); }
    // Joins the visible number fields from left to right with commas. Hidden fields are left out,
    // so the result also tells how many fields are in use.
    std::string digits() {
        std::string shownDigits;
        for (int i = 1; i <= 3; ++i) {
            const std::string path = fmt::format("{}/showNotice/Number/Text{}", pool, i);
            if (shown(path)) shownDigits += (shownDigits.empty() ? "" : ",") + text(path);
        }
        return shownDigits;
    }
};

TEST_F(RedPackets, DonorsTakeTheFirstRankThatTheyReach) {
    // Rank 1 needs 50,000, so 60,000 takes it and 45,000 falls to rank 2, while 3000 reaches no
    // rank and is left out. Two equal gifts of 30,000 cannot share rank 3, so the second moves on
    // to 4. A donor of 5000 goes straight to 10, leaving the ranks above empty.
    const std::pair<std::vector<std::int64_t>, std::vector<int>> cases[] = {
        {{60000, 45000, 3000}, {1, 2}}, {{30000, 30000}, {3, 4}}, {{5000}, {10}}, {{}, {}}};
    for (const auto& [donations, expected] : cases) {
        server::redpacketReqInfo state{.firstSnatch = -1};
        for (std::size_t i = 0; i < donations.size(); ++i)
            state.donateRank.push_back({fmt::format("u{}", i), fmt::format("donor{}", i), donations[i]});
        open(state);
        std::vector<int> taken;
        for (const TitleRankEntry& entry : GloryPanel::instance().playerRank()) taken.push_back(entry.rank);
        EXPECT_EQ(taken, expected) << donations.size();
        click(pool + "/Close");
    }
    // Empty ranks wait for a donor; a name is shown as typed, never read as markup.
    open({.donateRank = {{"x", "<b>甲</b>", 60000}}, .firstSnatch = -1});
    EXPECT_THAT(texts(glory + "/Crunchies/Viewport/Content/#1"), Contains("<b>甲</b>"));
    EXPECT_THAT(texts(glory + "/Crunchies/Viewport/Content/#2"), Contains("虚位以待"));
}

TEST_F(RedPackets, TheNoticeRollsAsManyDigitsAsTheAmountHas) {
    atVip(1);
    open({.firstSnatch = 0});
    // There are three fields. The last two hold one digit each and the first takes all that
    // remains, so 1234 becomes 12, 3 and 4, while 7 needs one field only.
    const std::pair<std::int64_t, std::string> cases[] = {{7, "7"}, {45, "4,5"}, {1234, "12,3,4"}};
    for (const auto& [amount, expected] : cases) {
        receive(
            server::redpacketFirstSnatch{.firstSnatch = -1, .giveNum = static_cast<std::uint32_t>(amount)});
        EXPECT_TRUE(shown(pool + "/showNotice"));
        // Rolling takes about a second, so the digits are final here. One more second and the
        // notice has closed itself.
        wait(1.05);
        EXPECT_EQ(digits(), expected);
        wait(1);
        EXPECT_FALSE(shown(pool + "/showNotice"));
    }
}

TEST_F(RedPackets, TheNoticeInvitesToTopUpOnlyWhileThePoolIsOpen) {
    // The reply comes after the pool was closed; then the player logs out while the notice rolls.
    for (const bool closesFirst : {true, false}) {
        open({.firstSnatch = 0});
        if (closesFirst) click(pool + "/Close");
        receive(server::redpacketFirstSnatch{.firstSnatch = 5});
        wait(0.5);
        // Logs out half a second in, while the digits are still rolling. This is the second round
        // because it ends in the login window, from which the pool could not be opened again.
        if (!closesFirst) SdkManager::loginOut();
        // Outlasts the rolling and the showing of the amount, so an invitation still to come would
        // have appeared by now.
        wait(4);
        EXPECT_FALSE(shown("topLayer/HintPanel(Clone)")) << closesFirst;
    }
    EXPECT_TRUE(shown("topLayer/NewLogin(Clone)"));
}

TEST_F(RedPackets, TheSnatchButtonChecksTheCountTheWaitAndThePoolInThatOrder) {
    atVip(1);
    // Grabs made, seconds to wait and gold in the pool. Each row fails just one of the three
    // checks, so its toast shows which check refused the grab.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t, std::string> cases[] = {
        {10, 0, 500, "已抢红包10次，请明天再抢！"},
        {3, 20, 500, "倒计时中，请稍后再抢！"},
        {3, 0, 0, "没得抢了，发个红包吧！"},
    };
    // Inside this loop the name wait is the countdown and hides the fixture's function of the same
    // name.
    for (const auto& [times, wait, gold, toast] : cases) {
        open({.totalGold = gold, .snatchTimes = static_cast<int>(times), .cntDown = wait, .firstSnatch = -1});
        click(pool + "/Grab");
        // Only the newest toast is compared, whatever else is in the list.
        EXPECT_EQ(toasts().back(), toast);
        EXPECT_THAT(sent(), IsEmpty());
        click(pool + "/Close");
    }
    // Three grabs of ten, no countdown and gold in the pool: every check passes and the request
    // goes out.
    open({.totalGold = 500, .snatchTimes = 3, .firstSnatch = -1});
    EXPECT_EQ(text(pool + "/GrabTimes"), "已抢次数：3/10");
    click(pool + "/Grab");
    EXPECT_THAT(sent(), ElementsAre(request::redpacketSnatch{}));
}

// The request carries 32 unsigned bits. 4294967295 is the largest amount that fits, and 4294967296
// would wrap round to 0, so it is refused and not cut short.
TEST_F(RedPackets, OnlyWholeAmountsThatTheRequestCanCarryAreDonated) {
    atVip(1);
    for (const char* refused : {"", "0", "abc", "1.5", "-3", "4294967296", "5000000000"})
        EXPECT_EQ(GloryPanel::donation(refused), std::nullopt) << refused;
    EXPECT_EQ(GloryPanel::donation("4294967295"), 4294967295);
    open({.firstSnatch = -1});
    // The same rule through the window: a refused amount gives a toast and sends nothing, which
    // the exact match on the one request further down confirms.
    type(glory + "/InputBox", "0");
    click(glory + "/Redenvelope");
    EXPECT_THAT(toasts(), ElementsAre("每次最低发必须发送一元宝！"));
    type(glory + "/InputBox", "1000");
    click(glory + "/Redenvelope");
    EXPECT_THAT(sent(), ElementsAre(request::redpacketDonate{1000}));
}

TEST_F(RedPackets, AfterAHidingOfAllWindowsTheNextReplyIsDrawnAfresh) {
    atVip(1);
    open({.totalGold = 100, .snatchList = {{"乙", -5}}, .firstSnatch = -1});
    // Hides the windows without their close buttons. Whatever the first reply drew must then give
    // way to the second, or the old record would stand beside the new one.
    UIManager::closeAllUI();
    open({.totalGold = 900, .snatchTimes = 4, .snatchList = {{"<b>丙</b>", -7}}, .firstSnatch = -1});
    EXPECT_EQ(text(pool + "/GlodNum"), "900");
    EXPECT_EQ(text(pool + "/GrabTimes"), "已抢次数：4/10");
    // The records are the new ones, and a name in them is shown as typed, never read as markup.
    EXPECT_THAT(texts(pool + "/Record/Viewport/Content"), ElementsAre(HasSubstr("<b>丙</b>")));
}

TEST_F(RedPackets, TheTitleTipShowsTheLinesOfItsRankAndTheClass) {
    open({.firstSnatch = -1});
    click(glory + "/Crunchies/Viewport/Content/#1/Details");
    EXPECT_EQ(text(tipBox + "/box/Text1"), "第1名获得称号：<color=#FFFF00>富甲天下</color>");
    EXPECT_TRUE(shown(tipBox + "/box/Text4"));
    EXPECT_EQ(text(tipBox + "/box/Text7"), "注：第1名最低需要捐献50000元宝");
    // A tap in the corner, outside the box, closes the tip.
    tap({5, 5});
    EXPECT_FALSE(shown(tipBox));
    click(glory + "/Details/Details");
    EXPECT_EQ(text(tipBox + "/box/Text1"), "保底奖励获得称号：<color=#FFFF00>全民福利</color>");
    // The least reward has fewer lines than a rank, and the lines it does not use must be hidden,
    // even after a rank's tip has just shown them.
    EXPECT_FALSE(shown(tipBox + "/box/Text4"));
}

// True when inner lies within outer on all four sides. Half a unit of overhang is allowed, so that
// rounding of edges that should coincide does not fail a test.
bool holds(const Rect& outer, const Rect& inner) {
    constexpr float rounding = 0.5f;
    return inner.min.x >= outer.min.x - rounding && inner.max.x <= outer.max.x + rounding &&
           inner.min.y >= outer.min.y - rounding && inner.max.y <= outer.max.y + rounding;
}

TEST_F(RedPackets, TheLadderShowsItsTenRanksWholeAndTheTitleTipEndsUnderItsNoteCuttingNoLine) {
    open({.firstSnatch = -1});
    frame();
    const Rect list = node(glory + "/Crunchies/Viewport").worldRect();
    const auto rows = node(glory + "/Crunchies/Viewport/Content").children();
    ASSERT_EQ(rows.size(), 10u);
    for (const Node* row : rows)
        EXPECT_TRUE(holds(list, row->worldRect())) << row->find<Text>("Ranking").text();

    // The first rank's tip has three lines more than the least reward's, and each box ends a margin under
    // its note.
    float heights[2] = {};
    // Key 1 is the tip of the first rank and key 0 that of the least reward; each also indexes its
    // height.
    for (const int key : {1, 0}) {
        if (key == 1)
            click(glory + "/Crunchies/Viewport/Content/#1/Details");
        else
            click(glory + "/Details/Details");
        frame();
        const Rect box = node(tipBox + "/box").worldRect();
        const Rect note = inked(node(tipBox + "/box/Text7").get<Text>());
        EXPECT_TRUE(holds(box, note)) << key;
        // The box's lower edge is its smallest y, so this is the space left under the drawn note.
        EXPECT_LT(note.min.y - box.min.y, 30) << key;
        // Standing over the two windows of the war, its edges cut none of their lines.
        for (const auto& [line, letters] : readablePieces(node("uiLayer"))) {
            // Pieces that are not text, or that lie wholly to the left or right of the box, cannot
            // be cut by its upper or lower edge.
            if (!line->getComponent<Text>() || letters.max.x <= box.min.x || letters.min.x >= box.max.x)
                continue;
            // An edge cuts a line when it runs strictly between the bottom and the top of its
            // letters. Touching either is allowed.
            for (const float edge : {box.min.y, box.max.y})
                EXPECT_FALSE(letters.min.y < edge && edge < letters.max.y)
                    << line->path() << " under " << key;
        }
        heights[key] = box.size().y;
        tap({5, 5});
    }
    // The box must grow with its contents: three more lines have to add more than 78 to its
    // height.
    EXPECT_GT(heights[1], heights[0] + 3 * 26);
}

} // namespace
} // namespace jade
