/*
 * Tests the frame at the top of the HUD that shows the targeted boss, its health, its drops and
 * the owner of its drop. Targeting a boss shows the frame in place of the activity bar; another
 * target, the boss's death, a logout or a scene entry hides it. bossHead::id() tells which boss is
 * followed, and can stay set while the frame is hidden. Tests send a target message, then health
 * changes or lists, and read the nodes.
 */
#include "module/bossHead/bossHead.h"
#include "module/mainUI/OnHud.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"

namespace jade {
namespace {

const std::string head = "mainUILayer/BossHead(Clone)";
const std::string bar = hud + "btnActivity(Clone)/btns";

/// A boss whose drop has an owner, and a beast, beside the hero.
class BossFrame : public OnHud {
protected:
    static constexpr ObjId boss = 9, beast = 10, chief = 11;

    void SetUp() override {
        OnHud::SetUp();
        play(monsterAt(boss, 120, 0, "monster_10017"), monsterAt(beast, -80, 0),
             monsterAt(chief, 0, 90, "monster_10101"));
    }
    // The message's name field carries the drop's owner, and an empty one means that nobody owns
    // it.
    void target(ObjId id, std::string owner = "") {
        receive(server::skillSelectedTarget{.id = id, .name = std::move(owner)});
        frame();
    }
    void health(ObjId id, std::int64_t hp) { play(aoi::Attr{id, {{aoi::AttrChangeEnum::hp, hp}}}); }
    std::string line() { return text(head + "/bossAffiliation"); }
};

TEST_F(BossFrame, TakesTheActivityBarsPlaceWithTheBossAndItsDrops) {
    target(boss);
    ASSERT_TRUE(shown(head));
    EXPECT_FALSE(shown(bar)) << "the activity bar folds away";
    EXPECT_THAT(line(), HasSubstr("<color=#EB7806>"));
    EXPECT_EQ(image(head + "/BossIcon").rfind("UI/Icon/monsterIcon/", 0), 0u);
    EXPECT_EQ(text(head + "/txtVolume"), "100/100");
    EXPECT_FLOAT_EQ(fill(head + "/imgVolume"), 1);
    EXPECT_GT(node(head + "/Grids").childCount(), 0u);
    EXPECT_EQ(node(head + "/Grids").children().front()->getScale().x, 0.33f);

    health(boss, 25);
    EXPECT_EQ(text(head + "/txtVolume"), "25/100");
    EXPECT_FLOAT_EQ(fill(head + "/imgVolume"), 0.25f);
    health(beast, 3);
    // Health changes are matched by id, so the beast's 3 must not replace the boss's 25.
    EXPECT_EQ(text(head + "/txtVolume"), "25/100") << "another monster's health is not the boss's";

    target(beast);
    EXPECT_FALSE(shown(head)) << "a monster that is no boss brings the bar back";
    EXPECT_TRUE(shown(bar));
    EXPECT_FALSE(bossHead::id());
}

TEST_F(BossFrame, LeavesTheRestOfTheHudsTopRowInSight) {
    target(boss);
    const std::string activity = hud + "btnActivity(Clone)/";
    // At a height of 720 these widths run from a 4:3 screen to one wider than 16:9, so the frame
    // is checked in narrow and wide layouts.
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const std::string& other :
             {activity + "open", activity + "yueka", hud + "heroHead", hud + "rightTop"}) {
            ASSERT_TRUE(shown(other)) << other;
            EXPECT_FALSE(node(head).worldRect().overlaps(node(other).worldRect()))
                << other << " at " << width;
        }
    }
}

TEST_F(BossFrame, TheOwnerIsGreenOnThePlayersSideAndRedOtherwise) {
    target(boss, "路人甲");
    EXPECT_THAT(line(), HasSubstr("<color=#FF1803>（归属：路人甲）</color>"));
    // The team list arrives while the frame is shown, which is what makes the mate's name green.
    // The same list received while it is hidden has no such effect in a later test.
    receive(server::teamMe{.teamId = "t1", .list = {{.name = "队友乙"}}});
    target(boss, "队友乙");
    EXPECT_THAT(line(), HasSubstr("<color=#07E50C>（归属：队友乙）</color>"));
    target(boss, PlayerManager::player().name);
    EXPECT_THAT(line(), HasSubstr("<color=#07E50C>"));
    receive(server::guildQueryMember{.list = {{.name = "<color=#07E50C>会友"}}});
    target(boss, "<color=#07E50C>会友");
    // The mate's name begins with the same green code, so the match includes the bracket that
    // follows the line's own tag; the name alone could not satisfy it.
    EXPECT_THAT(line(), HasSubstr("<color=#07E50C>（归属：")) << "a guild mate";
    EXPECT_THAT(texts(head + "/bossAffiliation").front(), HasSubstr("color=#07E50C>会友）"))
        << "the name is drawn as it was typed, not read as markup";
}

TEST_F(BossFrame, ALogoutWhileItIsShownReachesTheLogin) {
    target(boss, "路人甲");
    SdkManager::loginOut();
    frame();
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_TRUE(shown("topLayer/NewLogin(Clone)"));
    EXPECT_FALSE(shown(head));
    EXPECT_FALSE(bossHead::id());
}

TEST_F(BossFrame, ListsThatCameWhileHiddenAreNotSeen) {
    target(beast);
    receive(server::teamMe{.teamId = "t1", .list = {{.name = "队友乙"}}});
    target(boss, "队友乙");
    // The owner is on the team, yet red, because the list came while the beast was the target and
    // the frame was hidden.
    EXPECT_THAT(line(), HasSubstr("<color=#FF1803>"));
}

TEST_F(BossFrame, APersonalBossWhoseDropNobodyOwnsNamesNoOwner) {
    target(chief, "路人甲");
    EXPECT_THAT(line(), Not(HasSubstr("归属")));
}

TEST_F(BossFrame, ItsDeathHidesItAndLaterHealthIsIgnored) {
    target(boss);
    health(boss, 0);
    EXPECT_FALSE(shown(head));
    EXPECT_TRUE(shown(bar));
    EXPECT_FALSE(bossHead::id());
    // The boss is no longer followed after its death, so the text stays at 0/100.
    health(boss, 50);
    EXPECT_EQ(text(head + "/txtVolume"), "0/100");
}

TEST_F(BossFrame, AnotherPlayersFrameHidesItButTheBossIsStillFollowed) {
    play(humanAt(12, 40, 40, "云中君"));
    target(boss);
    target(12);
    EXPECT_FALSE(shown(head));
    // Hiding for another player does not clear the id, and the hidden text keeps up with the
    // boss's health. A scene entry does clear it.
    EXPECT_EQ(bossHead::id(), boss);
    health(boss, 40);
    EXPECT_EQ(text(head + "/txtVolume"), "40/100");

    moveToMap(2);
    EXPECT_FALSE(bossHead::id()) << "a scene entry forgets it";
    EXPECT_FALSE(shown(head));
}

TEST_F(BossFrame, TheBarsFoldBringsBackTheBossThatTookItsPlace) {
    target(boss);
    // The same button works both ways: the first click unfolds the bar over the frame, the second
    // folds it and the frame returns without a new target message.
    click(hud + "btnActivity(Clone)/open");
    EXPECT_FALSE(shown(head)) << "the bar's expanding hides the frame";
    EXPECT_TRUE(shown(bar));
    click(hud + "btnActivity(Clone)/open");
    EXPECT_TRUE(shown(head));
    EXPECT_EQ(node(head).siblingIndex(), 1) << "under the windows of its layer";
}

TEST_F(BossFrame, AMaximumOfZeroGivesAnEmptyBar) {
    target(boss);
    play(aoi::Attr{boss, {{aoi::AttrChangeEnum::maxHp, 0}, {aoi::AttrChangeEnum::hp, 5}}});
    EXPECT_EQ(text(head + "/txtVolume"), "5/0");
    // 5 of 0 has no usable quotient, so the fill is set to 0 while the text still shows both
    // numbers.
    EXPECT_EQ(fill(head + "/imgVolume"), 0);
}

} // namespace
} // namespace jade
