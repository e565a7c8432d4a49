/*
 * Answers about another player are handed to the client as if they came from the server, and the
 * panel they open is then read node by node. The tests send two in a row because the same panel is
 * filled again, and whatever the first player left in it must go.
 */
#include "RoleFixture.h"

namespace jade {
namespace {

class OtherPlayer : public WithRole {
protected:
    static constexpr auto view = "uiLayer/OtherPlayerPanel(Clone)";
    // Hides the at() of WithRole, which leads into the character window; the base's own helpers,
    // such as role(), still call theirs.
    static std::string at(std::string_view below) {
        return fmt::format("uiLayer/OtherPlayerPanel(Clone)/{}", below);
    }
    server::roleExamine somebody(std::string name, int job, std::vector<EquipSlot> worn, std::int64_t wing) {
        return {
            .name = std::move(name), .sex = 2, .job = job, .lv = 70, .list = std::move(worn), .wingId = wing};
    }
};

TEST_F(OtherPlayer, ANameIsDrawnAsTypedAndASecondPlayerReplacesTheFirst) {
    receive(somebody("<color=#ff0000>红</color>", 2,
                     {worn("equip_2_1_40", AREA_WEAPON), worn("equip_2_4_66", AREA_RING, 2)}, 3));
    EXPECT_TRUE(shown(view));
    EXPECT_EQ(text(at("txtUserName")), "<color=#ff0000>红</color>");
    // text() above gives the string as it was set, texts() what a reader sees: had the tags taken
    // effect, this would be a bare 红.
    EXPECT_THAT(texts(at("txtUserName")), ElementsAre("<color=#ff0000>红</color>")) << "read as it was typed";
    EXPECT_EQ(text(at("txtGrade")), "70级");
    EXPECT_TRUE(find(at("gridRing1/Grid(Clone)")));
    EXPECT_EQ(image(at("roleModelContainer/RoleModel(Clone)/role")), "UI/roleModel/10006")
        << "a woman without clothes";
    EXPECT_EQ(image(at("roleModelContainer/RoleModel(Clone)/wing/Image")), "UI/roleModel/30002");

    receive(somebody("乙", 1, {worn("equip_1_6_40", AREA_CLOTHING)}, 0));
    EXPECT_FALSE(find(at("gridRing1/Grid(Clone)")));
    EXPECT_FALSE(find(at("gridWeapon/Grid(Clone)")));
    EXPECT_TRUE(find(at("gridCloth/Grid(Clone)")));
    EXPECT_FALSE(shown(at("roleModelContainer/RoleModel(Clone)/wing")));
    EXPECT_FALSE(shown(at("suitIcon1")));
    EXPECT_FALSE(shown(at("suitIcon2")));

    click(at("gridCloth/Grid(Clone)"));
    EXPECT_TRUE(shown("topLayer/ItemTipsPanel(Clone)"));
}

TEST_F(OtherPlayer, AClassOutsideTheThreeShowsNoSuit) {
    receive(somebody("丙", 3, {}, 0));
    receive(somebody("丁", 0, {worn("equip_1_1_40", AREA_WEAPON)}, 0));
    // Exactly one error is expected, so class 3 must pass without any and class 0 must raise it.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("class 0")));
    EXPECT_FALSE(shown(at("suitIcon1")));
    EXPECT_TRUE(find(at("gridWeapon/Grid(Clone)")));
}

} // namespace
} // namespace jade
