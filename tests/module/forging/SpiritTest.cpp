/*
 * Tests the two spirit tabs of the forging window, the one that puts spirit into a piece and the
 * one that takes it out. Each test wears or carries pieces with chosen spirit levels, opens a tab,
 * and reads its price or yield, its attribute lines and its bar. For the buttons, a test checks
 * the request sent and then plays the server's part. The store's update goes in before the reply,
 * because the tab must cope with a piece that has already changed or moved.
 */
#include "ForgingFixture.h"
#include "component/UISprite.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using namespace paths;

class Spirit : public WithForging {
protected:
    // The weapon is worn before the window opens, so the first tab has a piece to pick and that
    // choice carries over to the injection tab.
    void onInjectionTab(EquipData upgrades) {
        wear({worn(weapon, AREA_WEAPON, 1, upgrades)});
        openForging();
        selectTab("btnInjectSpirit");
    }
    std::vector<std::string> lines(std::string_view column) { return attributeLines(injection, column); }
    float fill(const std::string& view) {
        return node(view + "/slider/sliderValue").get<Image>().fillAmount();
    }
};

TEST_F(Spirit, ThePointsAreAskedForOnEveryReadUntilTheyCome) {
    onInjectionTab(levels(0, 0));
    EXPECT_EQ(text(injection + "/ownNumText"), "0");
    // Reading the sent messages also empties the list, so the later check for no request sees only
    // what was sent after this point.
    const std::vector<wire::Message> asked = sent();
    EXPECT_GE(std::ranges::count_if(
                  asked, [](const wire::Message& each) { return each == request::equipGhostNum{}; }),
              2);
    receive(server::equipGhostNum{500});
    EXPECT_EQ(text(injection + "/ownNumText"), "500");
    // Reads the points once more. Were they still unknown, this would send another request.
    ForgingPanel::ghostEquip();
    EXPECT_THAT(sent(), IsEmpty()) << "known now";
}

TEST_F(Spirit, TheInjectionTabShowsTheNextLevelAndItsPrice) {
    receive(server::equipGhostNum{500});
    onInjectionTab(levels(0, 0));
    // The weapon's rows raise every class's attack; a warrior sees his own.
    EXPECT_THAT(lines("nowAttribute"), ElementsAre("物理攻击:444-986"));
    // The next level adds 2 to the lower value and 3 to the upper one: 444 + 2 and 986 + 3.
    EXPECT_THAT(lines("nextAttribute"), ElementsAre("物理攻击:446-989"));
    EXPECT_EQ(text(injection + "/consumeNumText"), "10");
    EXPECT_EQ(text(injection + "/slider/value"), "0/12");
    EXPECT_EQ(fill(injection), 0);

    const Color normal = Color::rgb(0xD9C78F), shortOf = Color::rgb(0xFF0000);
    receive(server::equipUpdate{.updatelist = {worn(weapon, AREA_WEAPON, 1, levels(0, 0, 6))}});
    EXPECT_EQ(text(injection + "/consumeNumText"), "728");
    // The price of 728 is more than the 500 points owned, so both numbers turn red. With 800
    // points both go back to normal.
    EXPECT_EQ(colourOf(injection + "/consumeNumText"), shortOf);
    EXPECT_EQ(colourOf(injection + "/ownNumText"), shortOf);
    receive(server::equipGhostNum{800});
    EXPECT_EQ(colourOf(injection + "/consumeNumText"), normal);
    EXPECT_EQ(colourOf(injection + "/ownNumText"), normal);

    // Level 12 is the most this weapon takes, so there is no next level to show or to pay for, and
    // the bar is full.
    receive(server::equipUpdate{.updatelist = {worn(weapon, AREA_WEAPON, 1, levels(0, 0, 12))}});
    EXPECT_TRUE(shown(injection + "/Attribute/maxLevel"));
    EXPECT_EQ(text(injection + "/consumeNumText"), "0");
    EXPECT_THAT(lines("nextAttribute"), IsEmpty());
    EXPECT_EQ(fill(injection), 1);
}

TEST_F(Spirit, ARateIsShownInWholePercentRoundedUp) {
    // A rate of 150 is shown as 2%: at a hundred to the percent it is 1.5, rounded up. The current
    // column lists the rate as well, at 0%.
    TableStore::applyOverride("equip/equipGhost", TableLiteral::parse("[101] = {baolv = 150}"));
    onInjectionTab(levels(0, 0));
    EXPECT_THAT(lines("nowAttribute"), ElementsAre("物理攻击:444-986", "暴击率:0%"));
    EXPECT_THAT(lines("nextAttribute"), ElementsAre("物理攻击:446-989", "暴击率:2%"));
    EXPECT_TRUE(shown(injection + "/Attribute/promoteArrows2"));
}

TEST_F(Spirit, AnInjectionIsSentForThePieceAndItsSuccessRedrawsIt) {
    wear({});
    carry({carried(5, weapon, levels(0, 0, 2))});
    openForging();
    selectTab("btnInjectSpirit");
    showBag();
    click(injection + "/injectSpirit");
    // The location reads: the bag (2), no area, no position, slot 5.
    EXPECT_THAT(sent(), Contains(request::equipGhost{2, 0, 0, 5}));

    // Sorted into slot 1, and raised there: the tab reads it again by its key, not by its old slot.
    carry({{.grid = "g5", .id = weapon, .index = 1, .cnt = 1, .equipData = levels(0, 0, 3)},
           {.grid = "g9", .id = ring, .index = 5, .cnt = 1}});
    // Slot 5 holds the ring by now, so a tab that kept the slot would show the wrong piece instead
    // of 3/12.
    receive(server::equipGhost{1});
    EXPECT_EQ(text(injection + "/slider/value"), "3/12");
    EXPECT_EQ(node(injection + "/scene.obj.UISprite").get<UISprite>().res, "UI/Effect/injectionSuccess");
    // A reply of 0 leaves the level as it was.
    receive(server::equipGhost{0});
    EXPECT_EQ(text(injection + "/slider/value"), "3/12");
}

TEST_F(Spirit, ARecoveryShowsItsYieldAndEmptiesTheTabOnlyForThePieceSent) {
    // The plain weapon takes no spirit, yet it is given 2 levels here. It therefore passes the
    // recovery filter, and its bar has a maximum of 0.
    wear({worn(weapon, AREA_WEAPON, 1, levels(0, 0, 5)),
          worn(plainWeapon, AREA_NECKLACE, 1, levels(0, 0, 2))});
    openForging();
    selectTab("btnBackSpirit");
    EXPECT_EQ(text(backSpirit + "/recycleSpiritNumText"), "594");
    EXPECT_EQ(text(backSpirit + "/slider/value"), "5/12");
    click(backSpirit + "/backSpirit");
    EXPECT_THAT(sent(), Contains(request::equipRecGhost{1, AREA_WEAPON, 1, 0}));

    // The update arrives first: the weapon has no spirit now and the picker hands on the next piece.
    receive(server::equipUpdate{.updatelist = {worn(weapon, AREA_WEAPON, 1, levels(0, 0, 0))}});
    // The reply is for the weapon, but the tab already shows the plain weapon. Emptying the tab on
    // every success would wipe a piece that was not sent.
    receive(server::equipRecGhost{1});
    EXPECT_THAT(listed(), ElementsAre(plainWeapon));
    EXPECT_EQ(text(backSpirit + "/recycleSpiritNumText"), "43");
    EXPECT_EQ(text(backSpirit + "/slider/value"), "2/0");
    EXPECT_EQ(fill(backSpirit), 0) << "a piece that takes no spirit has an empty bar";

    click(backSpirit + "/backSpirit");
    // No update came in between this time, so the piece shown is still the one sent, and the
    // success empties the tab.
    receive(server::equipRecGhost{1});
    EXPECT_EQ(text(backSpirit + "/recycleSpiritNumText"), "0");
    EXPECT_FALSE(shown(backSpirit + "/slider"));
    click(backSpirit + "/backSpirit");
    EXPECT_THAT(toasts(), ElementsAre("请选择需要回灵装备!"));
}

} // namespace
} // namespace jade
