/*
 * Plays the server to the achievements window and checks what it draws, keeps and asks for. A test
 * opens the window, which has to send the info request itself, then delivers a list with full() or
 * single changes with change(), and reads rows, tab cells and red dots back by their scene paths.
 * States and score are held by AchieveManager rather than by the window, so they outlast a close
 * and are gone after cleanUp().
 */
#include "component/Widgets.h"
#include "module/achievement/AchievementPanel.h"
#include "store/AchieveManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string window = "uiLayer/AchievementPanel(Clone)";
const std::string rows = window + "/AchievementView(Clone)/achList/Viewport/Content";
constexpr std::int64_t finished = AchieveManager::STATE_FINISH, taken = AchieveManager::STATE_RECEIVED;

/// The achievements window, with the test playing the server.
class Achievements : public InWorld {
protected:
    // Reading sent() also takes the opening requests away, so a later ElementsAre on sent() can
    // name a click's request alone.
    void open() {
        AchievementPanel::instance().show();
        frame();
        EXPECT_THAT(sent(), Contains(request::achieveAchieveInfo{}));
    }
    void full(std::vector<AchieveState> states, std::int64_t score = 0) {
        receive(server::achieveAchieveInfo{.achieveInfo = std::move(states), .achieveScore = score});
    }
    void change(std::vector<AchieveState> states) {
        receive(server::achieveUpgradeRecord{.achieveInfo = std::move(states)});
    }
    /// The titles of the rows shown, in order.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (Node* row : node(rows).children())
            if (row->GetActive()) names.push_back(row->find<Text>("txtName").text());
        return names;
    }
    std::string typeCell(int tab) { return fmt::format("{}/AchievementView(Clone)/**/type{}", window, tab); }
    bool isLit(int tab) { return shown(typeCell(tab) + "/red"); }
};

TEST_F(Achievements, EveryShowingAsksAndDrawsWhatIsHeldAtOnce) {
    open();
    EXPECT_THAT(listed(), IsEmpty()) << "nothing before the server's states";
    EXPECT_EQ(text(typeCell(1) + "/Label"), "初入江湖");
    EXPECT_EQ(text(typeCell(9) + "/Label"), "特殊活动");

    click(window + "/Close");
    full({{101, 0}, {102, finished}});
    open();
    EXPECT_EQ(listed().front(), "加入行会") << "drawn from the states held";
}

TEST_F(Achievements, FinishedComeFirstThenThoseInProgressByIdThenThoseTaken) {
    open();
    // 103 is finished and leads; 102 and 104 follow by id; 105 is not in the message but is listed
    // as in progress, because its premise 103 is finished; 101 is taken and closes the list.
    full({{101, taken}, {102, 0}, {103, finished}, {104, 0}});
    EXPECT_THAT(listed(), ElementsAre("结交好友", "加入行会", "初次强化", "广结善缘", "初次组队"));
    EXPECT_TRUE(shown(rows + "/#1/btnTake"));
    EXPECT_FALSE(shown(rows + "/#1/slider"));
    EXPECT_EQ(text(rows + "/#2/txtState"), "未达成");
    EXPECT_EQ(text(rows + "/#5/txtState"), "已达成");
    EXPECT_EQ(node(rows + "/#5/txtState").get<Text>().getColor(), Color::rgb(0x48a81e));
    EXPECT_EQ(text(rows + "/#5/txtReward"), "高级成就令牌：");
    EXPECT_FALSE(shown(rows + "/#2/txtReward"));

    click(rows + "/#1/btnTake");
    EXPECT_THAT(sent(), ElementsAre(request::achieveAchieveTake{103}));
}

TEST_F(Achievements, AnAchievementWaitsForItsPremise) {
    open();
    full({{103, 4}});
    EXPECT_THAT(listed(), Not(Contains("广结善缘")));
    change({{103, finished}});
    EXPECT_THAT(listed(), Contains("广结善缘"));
    // With 103 back at 0 the premise of 105 no longer holds, yet 105 stays because its own state
    // is taken.
    full({{103, 0}, {105, taken}});
    EXPECT_THAT(listed(), Contains("广结善缘")) << "listed while it is taken itself";
}

TEST_F(Achievements, ProgressBeyondTheTargetFillsTheBar) {
    open();
    full({{103, finished}, {105, 12}});
    // 103 leads as finished, then 101, 102 and 104 follow with no state sent, which makes 105 the
    // fifth row. Its label keeps the raw 12/10 while the fill is held at 1.
    click(typeCell(1));
    const std::string row = rows + "/#5";
    ASSERT_EQ(text(row + "/txtName"), "广结善缘");
    EXPECT_EQ(text(row + "/slider/txtProgress"), "12/10");
    EXPECT_DOUBLE_EQ(node(row + "/slider/Fill").get<Image>().fillAmount(), 1);
}

TEST_F(Achievements, TheRedDotsSteerTheChosenTab) {
    open();
    full({{201, finished}, {301, finished}});
    EXPECT_TRUE(isLit(2));
    EXPECT_TRUE(isLit(3));
    EXPECT_FALSE(isLit(1));
    EXPECT_TRUE(node(typeCell(2)).get<Toggle>().isOn()) << "the first lit one, in list order";
    EXPECT_EQ(listed().front(), "累计登录2天");

    click(typeCell(3));
    // 202 lights tab 2, which comes earlier in the list, but 301 still lights tab 3, so the choice
    // stays there.
    change({{202, finished}});
    EXPECT_TRUE(node(typeCell(3)).get<Toggle>().isOn()) << "a lit tab keeps the choice";
}

TEST_F(Achievements, ChangesBeforeTheFirstListAreDroppedAndUnknownIdsLeftOut) {
    open();
    change({{101, finished}});
    EXPECT_EQ(AchieveManager::getServerAchieveList(), nullptr);
    EXPECT_THAT(listed(), IsEmpty());
    full({{101, 0}, {777, finished}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("777")));
    EXPECT_EQ(AchieveManager::getItemStateById(101), 0);
    change({{102, finished}});
    EXPECT_EQ(AchieveManager::getItemStateById(101), 0) << "merged, not replaced";
    EXPECT_EQ(AchieveManager::getItemStateById(102), finished);
}

TEST_F(Achievements, ALogoutForgetsTheStatesAndTheScore) {
    full({{101, finished}}, 9000);
    EXPECT_EQ(AchieveManager::nowScore(), 9000);
    AchieveManager::cleanUp();
    EXPECT_EQ(AchieveManager::nowScore(), 0);
    EXPECT_EQ(AchieveManager::getServerAchieveList(), nullptr);
    // An id without a state reads 0, just like one with no progress; the null list is what tells
    // the two cases apart.
    EXPECT_EQ(AchieveManager::getItemStateById(101), 0);
}

} // namespace
} // namespace jade
