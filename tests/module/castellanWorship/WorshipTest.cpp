/*
 * Follows worship at the castellan's statue: talking to the NPC asks the server for the remaining
 * counts, and the reply fills the two buttons. The free one sends its request at once, while the
 * gold one asks for the counts again and opens a hint box with the price. The helpers play the
 * server's side of these exchanges and check that the question was asked before answering it.
 */
#include "manager/EventManager.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string panel = "uiLayer/CastellanWorship(Clone)";
const std::string box = "uiLayer/HintBox(Clone)";

class Worship : public InWorld {
protected:
    Worship() { newcomer.role.lv = 70; }

    // The counts are what is left today, not what has been used. The wait gives the panel time to
    // slide in before it is clicked.
    void talkToStatue(int freeNum, int goldNum) {
        TaskManager::openNpcPanel("npc_72");
        EXPECT_THAT(sent(), ElementsAre(request::worshipUpdateInfo{}));
        receive(server::worshipUpdateInfo{.freeNum = freeNum, .goldNum = goldNum, .worship = 0});
        wait(0.3);
    }
    // The box opens on the reply, not on the click, so the goldNum passed here decides which price
    // row it offers.
    void pressGold(int goldNum) {
        click(panel + "/GoldWorship");
        EXPECT_THAT(sent(), ElementsAre(request::worshipUpdateInfo{}));
        receive(server::worshipUpdateInfo{.freeNum = 0, .goldNum = goldNum, .worship = 0});
    }
};

TEST_F(Worship, TheButtonsTellWhatIsLeftAndTheFreeOneThanksAtOnce) {
    talkToStatue(1, 2);
    EXPECT_EQ(text(panel + "/FreeWorship/txtFree"), "免费膜拜");
    EXPECT_EQ(text(panel + "/GoldWorship/txtGold"), "元宝膜拜");
    click(panel + "/FreeWorship");
    EXPECT_THAT(sent(), ElementsAre(request::worshipWorship{1}));
    // No reply has been delivered yet: the thanks come with the click.
    EXPECT_THAT(toasts(), ElementsAre("免费膜拜获得1880万经验！"));

    receive(server::worshipUpdateInfo{.freeNum = 0, .goldNum = 0, .worship = 0});
    EXPECT_EQ(text(panel + "/FreeWorship/txtFree"), "已膜拜");
    EXPECT_EQ(text(panel + "/GoldWorship/txtGold"), "已膜拜");
    click(panel + "/FreeWorship");
    EXPECT_THAT(toasts(), Contains("今日已用完免费膜拜次数!"));
    EXPECT_THAT(sent(), IsEmpty());

    reachLevel(69);
    click(panel + "/FreeWorship");
    click(panel + "/GoldWorship");
    EXPECT_THAT(toasts(), Contains("等级不足，请先提高等级！"));
    EXPECT_THAT(sent(), IsEmpty());
}

// With two gold worships left the price is 888, with one left 1888. The 2000 held covers the
// first, and the 500 set before the second does not, so confirming leads to the top-up instead of
// a request.
TEST_F(Worship, TheGoldBoxOffersTheNextRowAndLeadsThePoorToATopUp) {
    PlayerManager::setGlod(2000);
    talkToStatue(0, 2);
    pressGold(2);
    ASSERT_TRUE(shown(box));
    EXPECT_EQ(text(box + "/explain1"), "花费888元宝膜拜，可获得8000万经验");
    EXPECT_EQ(text(box + "/explain2"), "今日还可元宝膜拜2次");
    wait(0.3);
    EXPECT_FALSE(shown(panel)) << "it slid away";
    click(box + "/Confirm");
    EXPECT_THAT(sent(), ElementsAre(request::worshipWorship{2}));
    receive(server::worshipUpdateInfo{.freeNum = 0, .goldNum = 1, .worship = 1});
    EXPECT_FALSE(shown(box));

    talkToStatue(0, 1);
    PlayerManager::setGlod(500);
    std::vector<std::string> opened;
    EventManager::AddListener(
        events::openNoticeWindow,
        {[&](const std::string& id, const std::optional<std::int64_t>&) { opened.push_back(id); }});
    pressGold(1);
    EXPECT_EQ(text(box + "/explain1"), "花费1888元宝膜拜，可获得16888万经验");
    click(box + "/Confirm");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(opened, ElementsAre("test_1")) << "one who has never topped up is offered the first top-up";
}

// The 5000 would pay for either known price, so it is the missing row and not a lack of money that
// keeps the request back.
TEST_F(Worship, ACountThatNoRowAnswersHasNoPrice) {
    PlayerManager::setGlod(5000);
    talkToStatue(0, 3);
    pressGold(3);
    ASSERT_TRUE(shown(box));
    EXPECT_EQ(text(box + "/explain1"), "");
    click(box + "/Confirm");
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
} // namespace jade
