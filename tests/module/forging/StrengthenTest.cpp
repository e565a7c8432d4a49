/*
 * Tests the strengthening tab: its stars, chance, prices, offers and attribute preview, and the
 * requests its buttons send. Most tests open the window on one worn weapon and then change its
 * levels by server updates, which the open tab must follow without being opened again. In the
 * levels, strengLv is how far the piece has been strengthened and stars is how many levels are
 * open to it. The last test works on a bag piece that is moved between the request and the reply.
 */
#include "ForgingFixture.h"
#include "component/UISprite.h"

namespace jade {
namespace {

using namespace paths;

class Strengthening : public WithForging {
protected:
    /// Wears the weapon with these levels, and opens the window on it.
    void showWeapon(EquipData upgrades) {
        wear({worn(weapon, AREA_WEAPON, 1, upgrades)});
        openForging();
    }
    // Goes through the twelve places and leaves out the hidden ones, so the length of the result
    // is the number of open levels and the count of "lit" is the level reached.
    std::vector<std::string> stars() {
        std::vector<std::string> shown;
        for (int star = 1; star <= 12; ++star) {
            const std::string path = fmt::format("{}/imgStar/imgStart{}", intensify, star);
            // The local list hides the fixture's method of the same name, hence the explicit this.
            if (this->shown(path)) shown.push_back(image(path) == "UI/Forging/imgStart" ? "lit" : "open");
        }
        return shown;
    }
    std::vector<std::string> lines(std::string_view column) { return attributeLines(intensify, column); }
};

TEST_F(Strengthening, TheStarsThePricesAndTheOffersFollowTheLevels) {
    struct Case {
        int strengLv, stars;
        std::vector<std::string> starRow;
        bool buyBox;
        std::string chance, cost, guarantee, buyPrice;
    };
    const std::vector<std::string> fiveLit(5, "lit");
    const Case cases[] = {
        {0, 0, {}, true, "强化成功几率：100%", "250000", "0元宝保证100%成功", "10000金币"},
        {5, 5, fiveLit, true, "强化成功几率：30%", "9000000", "758元宝保证100%成功", "810000金币"},
        {5,
         8,
         {"lit", "lit", "lit", "lit", "lit", "open", "open", "open"},
         false,
         "强化成功几率：30%",
         "9000000",
         "758元宝保证100%成功",
         "810000金币"},
        {9, 10, {}, false, "强化成功几率：10%", "20850000", "9104元宝保证100%成功", "450元宝"},
    };
    showWeapon({});
    // The window has just opened on a weapon with no open level, so the row is shifted by 12 * 17
    // = 204. Taking that off gives its place when all twelve stars show.
    const Vec2 designed = node(intensify + "/imgStar").getPos() - Vec2{12 * 17.f, 0};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {} of {}", each.strengLv, each.stars));
        receive(server::equipUpdate{
            .updatelist = {worn(weapon, AREA_WEAPON, 1, levels(each.strengLv, each.stars))}});
        // An empty row in the table means that the stars are not compared, as in the first and
        // last cases.
        if (!each.starRow.empty()) EXPECT_EQ(stars(), each.starRow);
        // Each star that is not open moves the row 17 to the right: with 8 open it stands 4 * 17 =
        // 68 from its designed place.
        EXPECT_EQ(node(intensify + "/imgStar").getPos().x,
                  designed.x + static_cast<float>(12 - each.stars) * 17);
        // More levels are offered only when the open ones are used up: 5 of 5 shows the box, 5 of
        // 8 does not.
        EXPECT_EQ(shown(intensify + "/buyTime"), each.buyBox);
        EXPECT_EQ(text(intensify + "/tips1"), each.chance);
        EXPECT_EQ(text(intensify + "/goldNumText"), each.cost);
        EXPECT_EQ(text(intensify + "/consumeGoldText"), "消耗绑金：");
        EXPECT_EQ(text(intensify + "/guarantee/guaranteeText"), each.guarantee);
        // Read even while the box is hidden, so the price must be filled in regardless. It is the
        // same for 5 of 5 and 5 of 8.
        EXPECT_EQ(text(intensify + "/buyTime/ingotNumText"), each.buyPrice);
        EXPECT_FALSE(shown(intensify + "/Attribute/maxLevel"));
        if (each.buyBox)
            EXPECT_GE(pixelBox(node(intensify + "/buyTime")).min.x,
                      pixelBox(node(intensify + "/guarantee/guaranteeText")).max.x + 12)
                << "the guarantee and the price stand apart";
    }

    // At level 12 there is no next level, so the chance, both offers and the next column go, and
    // the cost falls to 0.
    receive(server::equipUpdate{.updatelist = {worn(weapon, AREA_WEAPON, 1, levels(12, 12))}});
    EXPECT_EQ(stars(), std::vector<std::string>(12, "lit"));
    EXPECT_TRUE(shown(intensify + "/Attribute/maxLevel"));
    EXPECT_EQ(text(intensify + "/goldNumText"), "0");
    EXPECT_FALSE(shown(intensify + "/tips1"));
    EXPECT_FALSE(shown(intensify + "/guarantee"));
    EXPECT_FALSE(shown(intensify + "/buyTime"));
    EXPECT_THAT(lines("nextAttribute"), IsEmpty());
}

TEST_F(Strengthening, ThePreviewAddsTheNextLevelsGainToTheCurrentValues) {
    // 444-986 of its own, 24-73 at level 5, 34-100 at level 6.
    showWeapon(levels(0, 12));
    EXPECT_THAT(lines("nowAttribute"), ElementsAre("物理攻击:444-986"));
    EXPECT_THAT(lines("nextAttribute"), ElementsAre("物理攻击:446-995"));
    EXPECT_TRUE(shown(intensify + "/Attribute/promoteArrows1"));
    EXPECT_FALSE(shown(intensify + "/Attribute/promoteArrows2"));

    receive(server::equipUpdate{.updatelist = {worn(weapon, AREA_WEAPON, 1, levels(5, 12))}});
    EXPECT_THAT(lines("nowAttribute"), ElementsAre("物理攻击:468-1059"));
    // Level 5 gives 444 + 24 = 468 and 986 + 73 = 1059. The preview adds only the difference to
    // level 6, 34 - 24 = 10 and 100 - 73 = 27, which makes 478 and 1086.
    EXPECT_THAT(lines("nextAttribute"), ElementsAre("物理攻击:478-1086"));
}

TEST_F(Strengthening, CoinsAreCoveredByTheMoneyOrTheBoundMoneyAlone) {
    const std::string cost = intensify + "/goldNumText";
    const Color normal = Color::rgb(0xD9C78F), shortOf = Color::rgb(0xFF0000);
    receive(server::roleMoney{100'000});
    receive(server::roleBindMoney{200'000});
    showWeapon(levels(0, 3));
    EXPECT_EQ(colourOf(cost), shortOf) << "300000 together, but neither alone";
    // Exactly the price of 250000, so an equal amount is enough. The money stays at 100000.
    receive(server::roleBindMoney{250'000});
    ForgingPanel::strengthenRefreshEquip();
    EXPECT_EQ(colourOf(cost), normal);
}

TEST_F(Strengthening, TheButtonsSendTheLocationAndTheGuaranteeIsOffAfterEachPiece) {
    showWeapon(levels(5, 5));
    click(intensify + "/guarantee/checkBox");
    click(intensify + "/intensify");
    click(intensify + "/buyTime/buyTime");
    // The strengthening request has the guarantee as its second number, after the list. The
    // purchase carries the location alone: list, area, position and slot.
    EXPECT_THAT(sent(), ElementsAre(request::equipStreng{1, 1, AREA_WEAPON, 1, 0},
                                    request::equipBuyStrNum{1, 1, 1, 0}));

    // The server's update comes first, and the picker hands the piece over again.
    receive(server::equipUpdate{.updatelist = {worn(weapon, AREA_WEAPON, 1, levels(5, 6))}});
    // With 6 levels open and 5 used, the box goes away. The guarantee was ticked for the earlier
    // attempt and must not carry over, so the next request has 0 in its place.
    receive(server::equipBuyStrNum{1});
    EXPECT_FALSE(node(intensify + "/guarantee/checkBox").get<Toggle>().isOn());
    EXPECT_FALSE(shown(intensify + "/buyTime"));
    click(intensify + "/intensify");
    EXPECT_THAT(sent(), ElementsAre(request::equipStreng{1, 0, AREA_WEAPON, 1, 0}));
}

TEST_F(Strengthening, ABagPieceIsFoundByItsKeyAndTheResultIsPlayedOverIt) {
    wear({});
    carry({carried(4, weapon, levels(1, 5))});
    openForging();
    showBag();
    click(intensify + "/intensify");
    EXPECT_THAT(sent(), ElementsAre(request::equipStreng{2, 0, 0, 0, 4}));

    // Sorted into another slot, and then strengthened there: the tab reads it by its key.
    carry({{.grid = "g4", .id = weapon, .index = 9, .cnt = 1, .equipData = levels(2, 5)}});
    receive(server::equipStreng{0});
    // The chance belongs to level 2, which shows that the tab reads the piece again even when the
    // reply is a failure.
    EXPECT_EQ(text(intensify + "/tips1"), "强化成功几率：65%");
    ASSERT_NE(node(intensify).find("scene.obj.UISprite"), nullptr);
    EXPECT_EQ(node(intensify + "/scene.obj.UISprite").get<UISprite>().res, "UI/Effect/strengthenFail");
    // Counted while the effect is still playing, so its return to the pool adds exactly one.
    const std::size_t parked = PoolManager::count(TYPE_UI_SPRITE);
    wait(1.2);
    EXPECT_EQ(PoolManager::count(TYPE_UI_SPRITE), parked + 1) << "the effect went back to its pool";
    click(intensify + "/intensify");
    // The new slot goes into the next request. Slot 4, where the piece was picked, is empty by
    // now.
    EXPECT_THAT(sent(), ElementsAre(request::equipStreng{2, 0, 0, 0, 9}));
}

} // namespace
} // namespace jade
