#include "harness/Flaws.h"
#include "module/task/TaskPaths.h"
#include "module/userGuide/GuidePointer.h"
#include "module/userGuide/UserGuideProxy.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

/// A player who taps what the tutorial points at, and the tracker if the tutorial has lost its way.
class FirstSteps : public OnPracticeServer {
protected:
    FirstSteps() { newcomer.takesTutorial = true; }

    static std::string step() { return TaskManager::getMainTask()->taskId; }

    void followUntil(const std::function<bool()>& isThere) {
        for (int turn = 0; turn < 80 && !isThere(); ++turn) {
            const std::string before = step();
            const auto hasNews = [&] { return pointedAt(*this) || step() != before; };
            // A player left without a word for a while taps the task himself, as he does when the tutorial
            // points at nothing.
            if (!waitUntil(hasNews, UserGuideProxy::getGuideing() ? 3 : 20)) click(paths::goButtonOf(before));
            ASSERT_TRUE(waitUntil(hasNews, 90)) << "left alone at " << before;
            wait(0.5);
            if (pointedAt(*this)) tapPointer();
        }
        ASSERT_TRUE(isThere()) << "going round in circles at " << step();
    }

    void tapPointer() {
        const int id = shownGuide(*this);
        SCOPED_TRACE(fmt::format("node {} at {}", id, step()));
        Node& control = *pointedAt(*this);
        if (seen.insert(id).second) {
            EXPECT_THAT(findFlaws(control), IsEmpty());
            keepPicture(*this, fmt::format("guide-{}", id));
        }
        click(control);
        settle();
    }

    std::set<int> seen;
};

TEST_F(FirstSteps, ANewRoleIsLedFromTheVillageToTheTown) {
    ASSERT_NO_FATAL_FAILURE(followUntil([&] { return seen.contains(1); }));
    EXPECT_THAT(seen, ElementsAre(1, 10, 11, 12, trackerGuide, dialogGuide));
    EXPECT_EQ(PlayerManager::player().level, 24);
    const ItemPtr weapon = PlayerManager::getEquipByArea(AREA_WEAPON);
    EXPECT_EQ(weapon ? weapon->id : "", "equip_1_1_20"); // The smith's reward, worn at the prompt.
    EXPECT_THAT(sent(), Contains(request::wingWingInfo{}));

    ASSERT_NO_FATAL_FAILURE(followUntil([&] { return step() == "task_1_14_01"; }));
    EXPECT_THAT(seen, testing::IsSupersetOf({6, 7, 13, 20, 21}));

    receive(server::vipVipExp{.vipExp = 600});
    ASSERT_NO_FATAL_FAILURE(followUntil([&] { return seen.contains(vipTrialGuide); }));
}

/// The equipment button opens its menu and closes it again: were the tutorial to click it for a player who
/// has read the guide's words for a while, his own tap would close the menu that it had opened.
TEST_F(FirstSteps, TheForgesGuideOpensTheEquipmentMenuOnlyAtThePlayersTapAndTheForgeFromIt) {
    UserGuideFacade::instance().isEnabled = false;
    console("lv 34");
    settle();
    UserGuideFacade::instance().isEnabled = true;
    console("lv 35");
    ASSERT_TRUE(waitUntil([&] { return shownGuide(*this) == 6; }, 10));
    wait(12);
    EXPECT_EQ(shownGuide(*this), 6);
    click("mainUILayer/MainUI(Clone)/MainUIFunc(Clone)/left/equip/btnEquip");
    settle();
    EXPECT_TRUE(shown("mainUILayer/MainUI(Clone)/MainUIFunc(Clone)/equipBranch/forging"));
    EXPECT_EQ(shownGuide(*this), 7);
    click("mainUILayer/MainUI(Clone)/MainUIFunc(Clone)/equipBranch/forging");
    settle();
    EXPECT_TRUE(shown("uiLayer/Forging(Clone)"));
}

} // namespace
} // namespace jade
