/*
 * Covers three pop-ups: the notice window, the guild recommendations and the task hints. Events
 * and server messages open them or change what they may show, and the tests read back the texts,
 * the requests sent and the errors logged. The hint list depends on state gathered from several
 * messages, so the order of the receive() calls within a test matters.
 */
#include "Global.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/recharge/ChargeModel.h"
#include "module/task/TaskTables.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string notice = "topLayer/HintPanel(Clone)";
const std::string guilds = "topLayer/GuildRecommend(Clone)";
const std::string hints = "tinkShowLayer/TaskHint(Clone)";

class Notices : public InWorld {
protected:
    Notices() { newcomer.role.lv = 78; }

    // The type is set on the shared instance before show(), because show() takes no argument. The
    // window must have drawn at least its heading, since erasing from an empty vector is
    // undefined.
    std::vector<std::string> hintsFor(TaskOrderType taskType) {
        TaskHint::instance().taskType = taskType;
        TaskHint::instance().show();
        frame();
        std::vector<std::string> names = texts(hints);
        names.erase(names.begin()); // The heading.
        return names;
    }
};

TEST_F(Notices, OneReplacesTheOtherAndItsButtonClosesItAndFollowsItsLink) {
    EventManager::Notify(events::openNoticeWindow, "test_3", 88);
    EXPECT_THAT(texts(notice), Contains("抢到88元宝，成为VIP1，即可领红\n包，每天可以领10次哦！！"));
    // An unknown id is logged and still takes the earlier notice away, so no window is left.
    EventManager::Notify(events::openNoticeWindow, "test_9", std::nullopt);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("未配置的特殊窗口id:test_9")));
    EXPECT_FALSE(find(notice));

    receive(server::noticeNotEnoughVip{});
    receive(server::noticeNotEnoughGold{});
    EXPECT_EQ(text(notice + "/openModule"), "查看活动");
    click(notice + "/openModule");
    EXPECT_FALSE(find(notice));
    EXPECT_THAT(sent(), Contains(request::rewardGiftBagInfo{"item_sclb"}));
}

TEST_F(Notices, RecommendedGuildsAreAppliedToOneByOneOrAllAtOnce) {
    // The listener owns a share of the list because this test never removes it; a reference to a
    // local vector would dangle once the test body ends.
    const auto applied = std::make_shared<std::vector<std::string>>();
    EventManager::AddListener(events::C_ApplyEnterGuild,
                              [applied](const std::string& name) { applied->push_back(name); });
    // Taps a screen position after a frame has passed, so the tap goes to whatever stands there at
    // that moment.
    const auto press = [&](const std::string& path) {
        frame();
        tap(centerOf(guilds + path));
    };
    const server::guildRecommand two{.guildName = {"甲盟", "乙盟"}};
    const std::string first = "/**/甲盟/apply", second = "/**/乙盟/apply";

    receive(two);
    // The repeated tap on the second guild adds nothing, and with both applied to singly, AllApply
    // has nothing left to do.
    for (const std::string& path : {second, second, first, std::string("/AllApply")}) press(path);
    EXPECT_THAT(std::exchange(*applied, {}), ElementsAre("乙盟", "甲盟"));
    receive(two);
    // Here one guild is still open, and AllApply applies to the whole list, the second guild
    // included again. The tap on the first guild afterwards adds nothing.
    for (const std::string& path : {second, std::string("/AllApply"), first}) press(path);
    EXPECT_THAT(*applied, ElementsAre("乙盟", "甲盟", "乙盟"));

    click(guilds + "/Close");
    Global::instance().isFirstGame = false;
    receive(two);
    EXPECT_FALSE(find(guilds));
}

TEST_F(Notices, HintsLeaveOutTheWaysThatAreClosed) {
    EXPECT_THAT(hintsFor(OTYPE_LEVEL), ElementsAre("直升一级", "未知神殿", "装备回收"));
    // Three changes, three effects: the opened refining and the one remaining entry each add a
    // hint, while the first charge removes the instant level.
    receive(server::exprefineOpen{});
    receive(server::fubenSwlcNum{.num = 1});
    ChargeModel::setFirstCharge(1);
    EXPECT_THAT(hintsFor(OTYPE_LEVEL), ElementsAre("经验炼制", "未知神殿", "守卫龙城", "装备回收"));
    // From here the open window is read without another show(), so it must follow the messages by
    // itself.
    receive(server::fubenSwlcNum{.num = 0});
    EXPECT_THAT(texts(hints), Not(Contains("守卫龙城")));
    receive(server::exprefineRefineExp{.times = 5});
    EXPECT_THAT(texts(hints), Not(Contains("经验炼制")));
    reachLevel(69);
    EXPECT_THAT(hintsFor(OTYPE_LEVEL), ElementsAre("装备回收"));
    // Rows keep their own names: the only hint left is still 6, not 1.
    click(hints + "/Content/6");
    EXPECT_THAT(sent(), Contains(request::sceneFlyToNpc{2, "npc_16"}));
    EXPECT_FALSE(shown(hints));

    receive(server::serveractGiftBagLeft{.index = 2, .canBuy = 0});
    EXPECT_THAT(hintsFor(OTYPE_EQUIPLV), Contains("装备礼包"));
    receive(server::serveractGiftBagLeft{.index = 1, .canBuy = 0});
    EXPECT_THAT(texts(hints), Not(Contains("装备礼包")));
    // Index 1 is made buyable again so that the server day alone can account for the missing gift
    // bag. Index 2 had no effect on the hint.
    receive(server::serveractGiftBagLeft{.index = 1, .canBuy = 1});
    receive(server::pfCrossDay{.serverDay = 8});
    EXPECT_THAT(hintsFor(OTYPE_EQUIPLV), Not(Contains("装备礼包")));
    tap({300, 0});
    EXPECT_FALSE(shown(hints));
}

} // namespace
} // namespace jade
