/*
 * Checks the character window's role tab: which tab an opening starts on, when changes are drawn,
 * how attributes and the figure look, and the suit icons with their tips. Equipment and attributes
 * arrive as server messages, either before the window opens or while it is open. An open window
 * follows them at once, while a closed one keeps them for its next opening. The tests read the
 * slots, texts and pictures by path through the helpers of the shared fixture.
 */
#include "RoleFixture.h"
#include "module/bag/Tips/SuitTips.h"
#include "module/mainUI/MainUI.h"
#include "module/rolePanel/Inside/InsideView.h"
#include "module/rolePanel/RoleView.h"

#include <cmath>
#include <set>

namespace jade {
namespace {

class CharacterWindow : public WithRole {};

TEST_F(CharacterWindow, EveryOpeningStartsOnTheRoleTabAndATabChosenAgainIsShownAgain) {
    openTab("Recycle");
    EXPECT_TRUE(shown(recycle("leftPart")));
    EXPECT_TRUE(node(at("Recycle")).get<Toggle>().isOn());
    click(at("Close"));
    EXPECT_FALSE(shown(window));

    open();
    EXPECT_TRUE(shown(role("gridWeapon")));
    EXPECT_FALSE(node(recycle("")).GetActive()) << "the rebirth view was hidden by the opening";
    EXPECT_TRUE(node(at("Role")).get<Toggle>().isOn());
    EXPECT_FALSE(node(at("Recycle")).get<Toggle>().isOn());
    EXPECT_EQ(node(at("Role/txtTabLabel")).get<Text>().getColor(), (Color{0.79f, 0.66f, 0.37f, 1}));
    EXPECT_EQ(node(at("Inside/txtTabLabel")).get<Text>().getColor(), (Color{0.51f, 0.41f, 0.27f, 1}));

    // A deep link to the tab that is shown runs it through hiding and showing: inner power draws again.
    RolePanel::instance().setTabIndex(RolePanel::INSIDE);
    receive(server::neigongQuery{.neigongLv = 2, .neigongExp = 10});
    // The text is blanked by hand so that the next check can tell a new drawing from the old one.
    // Without this, "等级2" would still be there even if choosing the same tab did nothing.
    node(inside("txtInsideLv")).get<Text>().setText("");
    RolePanel::instance().setTabIndex(RolePanel::INSIDE);
    EXPECT_EQ(text(inside("txtInsideLv")), "等级2");
    EXPECT_TRUE(node(at("Inside")).get<Toggle>().isOn());
}

TEST_F(CharacterWindow, ChangesWhileClosedWaitForTheNextOpening) {
    // The slot names run against the positions: the ring at position 1 goes to gridRing2 and the
    // one at position 2 to gridRing1.
    receive(server::equipList{{worn("equip_1_1_40", AREA_WEAPON), worn("equip_1_4_66", AREA_RING, 1)}});
    open();
    EXPECT_TRUE(find(role("gridRing2/Grid(Clone)"))) << "the ring at position 1 is on the right";
    EXPECT_FALSE(find(role("gridRing1/Grid(Clone)")));
    click(at("Close"));

    // Both messages arrive while the window is closed. The ring and the attack text must therefore
    // come from what was stored, drawn by the opening below.
    receive(server::equipUpdate{.updatelist = {worn("equip_1_4_66", AREA_RING, 2)}});
    receive(server::roleAttr{.attr = {.maxHp = 900, .wugongMin = 5, .wugongMax = 40}});
    EXPECT_FALSE(find(role("gridRing1/Grid(Clone)"))) << "nothing was drawn while the window was closed";
    open();
    EXPECT_TRUE(find(role("gridRing1/Grid(Clone)")));
    EXPECT_EQ(text(role("txtAD")), "5-40");

    receive(server::equipUpdate{.delList = {worn("equip_1_4_66", AREA_RING, 2)}});
    EXPECT_FALSE(find(role("gridRing1/Grid(Clone)"))) << "the open window follows at once";
    click(at("Close"));
    EXPECT_FALSE(find(role("gridWeapon/Grid(Clone)"))) << "the slots went back to the pool";
}

TEST_F(CharacterWindow, TheAttributesReadAsTheyAre) {
    struct Case {
        AttrBlock attr;
        std::string curseLabel, curse, rate, attack;
    };
    // Negative luck changes the label to the curse and loses its sign, so -5 reads 5, while 0
    // still counts as luck. The rate is a hundredth of the value rounded up: 150 gives 2% and 1
    // gives 1%. Magic attack does not count for this role, so 30 of it reads 0, while 70 physical
    // reads 70.
    const Case cases[] = {
        {{.maxHp = 100, .mogongMax = 30, .xingyun = -5, .baolv = 150}, "诅\u3000    咒：", "5", "2%", "0"},
        {{.maxHp = 100, .wugongMax = 70, .xingyun = 0, .baolv = 1}, "幸\u3000    运：", "0", "1%", "70"},
    };
    open();
    for (const Case& each : cases) {
        receive(server::roleAttr{.attr = each.attr});
        EXPECT_EQ(text(role("txtCurseL")), each.curseLabel);
        EXPECT_EQ(text(role("txtCurse")), each.curse);
        EXPECT_EQ(text(role("txtCritValue")), each.rate);
        EXPECT_EQ(text(role("txtATKValue")), each.attack) << "the warrior's own attack";
    }
    // With no maximum the bar is empty, not undefined.
    receive(server::roleAttr{.attr = {.maxMp = 0}});
    EXPECT_EQ(node(role("mpProgressBar/imgBlue")).get<Image>().fillAmount(), 0);
    EXPECT_EQ(text(role("mpProgressBar/txtMP")), "0/0");
}

TEST_F(CharacterWindow, EachOfTheTwoLowRowsOfSevenPiecesHasOneGapBetweenAnyTwo) {
    open();
    // The names stand in their order from left to right on the screen. The gap is measured from
    // one piece's right edge to the next one's left edge, so a changed order here would fail even
    // with a correct layout.
    const std::vector<std::vector<const char*>> rows = {
        {"gridBracelet1", "gridKneecap", "gridVizard", "gridPendant", "gridBead", "gridBlood", "gridMedal"},
        {"gridBelt", "gridSheid", "gridJewel", "gridJade", "gridTojue1", "gridTojue2", "gridShould"}};
    for (const auto& row : rows) {
        // A set keeps equal gaps once, so a size of 1 means that they all match. Rounding to whole
        // units keeps tiny float differences from counting as separate gaps. The check for more
        // than 0 rules out pieces that touch or overlap evenly.
        std::set<long> gaps;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const Rect before = node(role(row[i - 1])).worldRect(), after = node(role(row[i])).worldRect();
            EXPECT_EQ(std::lround(after.center().y), std::lround(before.center().y)) << row[i];
            gaps.insert(std::lround(after.min.x - before.max.x));
        }
        EXPECT_EQ(gaps.size(), 1u) << row.front() << " to " << row.back();
        EXPECT_GT(*gaps.begin(), 0);
    }
}

TEST_F(CharacterWindow, TheFigureIsDressedByOutfitOverEquipmentAndWearsItsWing) {
    receive(server::equipList{{worn("equip_1_1_40", AREA_WEAPON), worn("equip_1_6_40", AREA_CLOTHING)}});
    open();
    const std::string model = role("roleModelContainer/RoleModel(Clone)");
    // The body with clothing on is compared with the default picture first. Otherwise the later
    // check for the default could pass without the clothing ever having changed anything.
    const std::string body = image(model + "/role");
    EXPECT_NE(body, "UI/roleModel/10005");
    EXPECT_TRUE(shown(model + "/weapon"));

    receive(server::equipUpdate{
        .delList = {worn("equip_1_6_40", AREA_CLOTHING), worn("equip_1_1_40", AREA_WEAPON)}});
    EXPECT_EQ(image(model + "/role"), "UI/roleModel/10005") << "the default body of a man";
    EXPECT_FALSE(shown(model + "/weapon"));

    // Level 4 puts a wing on the figure before the loop, so the loop sees it being taken away.
    // Levels 0 and 17 have no wing to show and must hide the old one.
    RoleView::instance().updateWingMode(4, SEX_MAN);
    EXPECT_EQ(image(model + "/wing/Image"), "UI/roleModel/30003");
    for (const int level : {0, 17}) {
        RoleView::instance().updateWingMode(level, SEX_MAN);
        EXPECT_FALSE(shown(model + "/wing")) << level;
    }
}

TEST_F(CharacterWindow, TheGodSuitIconAppearsWithTheEighthPieceAndOpensItsTip) {
    // Three single pieces and two positions each for ring and bracelet make 3 + 2 * 2 = 7, one
    // short of the icon. The shoes that arrive later are the eighth.
    std::vector<EquipSlot> god;
    for (const Area area : {AREA_HELMET, AREA_NECKLACE, AREA_WAISTBAND})
        god.push_back(worn(fmt::format("equip_1_{}_1104", static_cast<int>(area)), area));
    for (const Area area : {AREA_RING, AREA_BRACELET})
        for (const int position : {1, 2})
            god.push_back(worn(fmt::format("equip_1_{}_1104", static_cast<int>(area)), area, position));
    receive(server::equipList{god});
    open();
    EXPECT_FALSE(shown(role("suitIcon2")));
    receive(server::equipUpdate{.updatelist = {worn("equip_1_7_1104", AREA_SHOES)}});
    ASSERT_TRUE(shown(role("suitIcon2"))) << "at once, while the window is open";
    EXPECT_FALSE(shown(role("suitIcon1")));

    click(role("suitIcon2"));
    const std::string tip = "uiLayer/SuitTip(Clone)/Bg";
    EXPECT_EQ(text(tip + "/txtSuitName"), "<color=#FF8811FF>神套装属性</color>");
    EXPECT_THAT(text(tip + "/nowEquipDes"), HasSubstr("<color=#FF8811FF>当前套装属性\n"));
    EXPECT_THAT(text(tip + "/nowEquipDes"), HasSubstr("\n\t<color=#01F439FF>"));
    EXPECT_THAT(text(tip + "/nextEquipEquip"), HasSubstr("下阶套装属性\n"));
    RolePanel::instance().setTabIndex(RolePanel::SKILL);
    EXPECT_FALSE(shown(tip)) << "a tab change puts the tip away";
}

TEST_F(CharacterWindow, TheTopSuitTipNamesItsFamilyAndSaysWhenNothingIsLeftToReach) {
    // Builds the first pieces of one family, at most the six places listed. Numbers below 21 end
    // in family * 1000 + 100 and the rest in family * 1000 + 4090, so family 2 gives
    // equip_0_1_2100 and equip_0_21_6090.
    const auto epicSet = [](int family, int pieces) {
        std::vector<EquipSlot> set;
        const std::pair<int, Area> places[] = {{1, AREA_WEAPON},   {2, AREA_CLOTHING}, {21, AREA_SHOULDER},
                                               {22, AREA_KNEECAP}, {23, AREA_VIZARD},  {24, AREA_PENDANT}};
        for (int each = 0; each < pieces; ++each) {
            const auto [number, area] = places[each];
            set.push_back(
                worn(fmt::format("equip_0_{}_{}", number, family * 1000 + (number < 21 ? 100 : 4090)), area));
        }
        return set;
    };
    const std::string tip = "uiLayer/SuitTip(Clone)/Bg";
    // Two pieces are enough for the icon but not for the whole set, so the tip must hold both
    // active and inactive lines, and a further stage is still named.
    receive(server::equipList{epicSet(2, 2)});
    open();
    ASSERT_TRUE(shown(role("suitIcon1")));
    EXPECT_EQ(image(role("suitIcon1")), "UI/Icon/suitIcon/B1");
    click(role("suitIcon1"));
    EXPECT_EQ(text(tip + "/txtSuitName"), "<color=#FF8811FF>镇岳套装属性</color>");
    EXPECT_THAT(text(tip + "/nowEquipDes"), HasSubstr("<color=#01F439FF>(激活)"));
    EXPECT_THAT(text(tip + "/nowEquipDes"), HasSubstr("<color=#938C83FF>(未激活)"));
    EXPECT_THAT(text(tip + "/nextEquipEquip"), Not(HasSubstr("已满阶")));

    // The old tip is put away before the full set of family 4 arrives, and the icon is clicked
    // again after the window is reopened, so that the text is built from the new equipment.
    SuitTips::instance().hide();
    receive(server::equipList{epicSet(4, 6)});
    RolePanel::openOnHero();
    click(role("suitIcon1"));
    EXPECT_THAT(text(tip + "/nextEquipEquip"), HasSubstr("<color=#FF8811FF>下阶套装属性(已满阶)</color>"));
}

} // namespace
} // namespace jade
