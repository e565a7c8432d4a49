/*
 * Tests the outfit panel that opens over the role tab, with the test answering as the server. Each
 * shizhuangQuery message brings the whole state: what is owned, what is worn, the remaining times
 * and whether outfits are shown. Clicks that wear, take off or activate only send a request, and
 * the view follows when the next such message arrives. Trying on is local: it changes the model at
 * once and ends when the window closes.
 */
#include "engine/input/Input.h"
#include "module/fashion/FashionPanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/rolePanel/RoleFixture.h"
#include "support/DrawnPieces.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

/// The outfits of a warrior, a man, over the role tab; the test plays the server.
class Fashion : public WithRole {
protected:
    static std::string panel(std::string_view below) {
        return role(fmt::format("FashionPanel(Clone)/{}", below));
    }
    static std::string kind(int type, std::string_view below = "") {
        return panel(fmt::format("typeList/Viewport/Content/{}/{}", type, below));
    }
    static std::string outfit(int type, std::string_view id, std::string_view below) {
        return kind(type, fmt::format("list/Viewport/Content/{}/{}", id, below));
    }
    static std::string body() { return role("roleModelContainer/RoleModel(Clone)/role"); }

    void openFashion(server::shizhuangQuery owned = {}) {
        open();
        click(role("btnFashion"));
        receive(owned);
    }
    void carry(std::vector<std::pair<std::string, std::int64_t>> items) {
        server::bagList bag{.bagEnum = 1};
        for (const auto& [id, count] : items)
            bag.list.push_back({.grid = id, .id = id, .index = std::ssize(bag.list) + 1, .cnt = count});
        receive(bag);
    }
    /// The outfits listed under a kind, in their order.
    std::vector<std::string> listed(int type) {
        std::vector<std::string> ids;
        // The child named "cell" is left out, as are inactive children, so what remains is the
        // visible outfits in the order of the node's children.
        for (const Node* cell : node(kind(type, "list/Viewport/Content")).children())
            if (cell->GetActive() && cell->name() != "cell") ids.push_back(cell->name());
        return ids;
    }
};

TEST_F(Fashion, TheButtonAsksAndTheReplyOpensOverTheWornPiecesWithNothingOwned) {
    open();
    click(role("btnFashion"));
    // The request goes out and the worn pieces are hidden on the click, but the panel itself waits
    // for the reply.
    EXPECT_THAT(requestNames(), Contains("shizhuangQuery"));
    EXPECT_FALSE(shown(role("gridWeapon")));
    receive(server::shizhuangQuery{});
    ASSERT_TRUE(shown(panel("")));

    EXPECT_EQ(text(kind(1, "title/typeName")), "衣服时装");
    EXPECT_EQ(text(kind(1, "title/count")), "0/3") << "the women's outfits are not counted";
    EXPECT_EQ(text(kind(2, "title/count")), "0/4");
    EXPECT_EQ(text(kind(3, "title/count")), "0/4");
    EXPECT_THAT(listed(1), ElementsAre("equip_1_1_sz", "equip_2_1_sz", "equip_0_1_sz"));
    EXPECT_TRUE(shown(kind(1, "list")));
    EXPECT_FALSE(shown(kind(2, "list")));
    // Labels and values alternate, and all ten attributes are listed even when nothing is owned.
    EXPECT_THAT(texts(panel("attrs/lines")),
                ElementsAre("物理防御", "0 - 0", "魔法防御", "0 - 0", "物理攻击", "0 - 0", "魔法攻击",
                            "0 - 0", "道术攻击", "0 - 0", "物理免伤", "0%", "魔法免伤", "0%", "生命加成",
                            "0%", "暴击率", "0%", "暴击力", "0"));
    wait(0.2);
    EXPECT_EQ(node(kind(1, "list")).getSize().y, 300) << "six rows of the table, of both sexes";

    // The same button works as a switch: the second click closes the panel and brings the worn
    // pieces back.
    click(role("btnFashion"));
    EXPECT_FALSE(shown(panel("")));
    EXPECT_TRUE(shown(role("gridWeapon")));
}

TEST_F(Fashion, OwnedOutfitsComeFirstAndWhatTheyGrantIsSummed) {
    openFashion({.list = {"equip_0_1_sz", "equip_6_2_sz"}, .nowIdList = {"equip_0_1_sz"}, .state = 1});
    // The owned robe moves from last place to first, while the two others keep the order they had
    // with nothing owned.
    EXPECT_THAT(listed(1), ElementsAre("equip_0_1_sz", "equip_1_1_sz", "equip_2_1_sz"));
    EXPECT_EQ(text(kind(1, "title/count")), "1/3");
    EXPECT_TRUE(shown(outfit(1, "equip_0_1_sz", "worn")));
    EXPECT_EQ(text(outfit(1, "equip_0_1_sz", "action/Text")), "脱下");
    EXPECT_EQ(text(outfit(1, "equip_0_1_sz", "avtivate/Text")), "已激活");
    EXPECT_EQ(text(outfit(1, "equip_1_1_sz", "avtivate/Text")), "激活");
    EXPECT_TRUE(shown(panel("Toggle/Background/Checkmark")));
    EXPECT_EQ(image(body()), "UI/roleModel/25005") << "the king's robe is worn";
    const std::vector<std::string> lines = texts(panel("attrs/lines"));
    EXPECT_THAT(lines, Contains("120 - 240"));
    EXPECT_THAT(lines, Contains("2.4%")) << "a rate of 240 in 10000";
    EXPECT_THAT(lines, Contains("1.5%")) << "the footprint's life";
    // Drops the requests made while opening, so that the next check sees only the two clicks.
    sent();

    click(outfit(1, "equip_0_1_sz", "action"));
    click(panel("Toggle"));
    EXPECT_THAT(sent(), ElementsAre(request::shizhuangPutOff{"equip_0_1_sz"}, request::shizhuangState{}));
    // The reply names no worn outfit but still lists the robe as owned, so its button offers to
    // wear it rather than to try it on.
    receive(server::shizhuangQuery{.list = {"equip_0_1_sz"}, .state = 0});
    EXPECT_EQ(text(outfit(1, "equip_0_1_sz", "action/Text")), "穿戴");
    EXPECT_FALSE(shown(outfit(1, "equip_0_1_sz", "worn")));
    EXPECT_FALSE(shown(panel("Toggle/Background/Checkmark")));
}

TEST_F(Fashion, ATryOnReplacesTheOneOfItsKindAndEndsWithThePanel) {
    openFashion();
    click(outfit(1, "equip_1_1_sz", "action"));
    EXPECT_EQ(image(body()), "UI/roleModel/25001");
    EXPECT_EQ(text(outfit(1, "equip_1_1_sz", "action/Text")), "取消");
    // The second try-on is of the same kind and takes the place of the first, whose button goes
    // back to its offer without a click of its own.
    click(outfit(1, "equip_2_1_sz", "action"));
    EXPECT_EQ(image(body()), "UI/roleModel/25003");
    EXPECT_EQ(text(outfit(1, "equip_1_1_sz", "action/Text")), "试穿");

    // Opening one kind folds the one that was open, so an outfit's kind has to be opened before
    // its buttons are clicked.
    click(kind(3, "title"));
    EXPECT_FALSE(shown(kind(1, "list")));
    click(outfit(3, "equip_6_2_sz", "action"));
    EXPECT_EQ(node(role("roleModelContainer/RoleModel(Clone)/footPrint")).children().size(), 1u);

    click(at("Close"));
    EXPECT_EQ(image(body()), "UI/roleModel/10005") << "back to the worn look";
    EXPECT_TRUE(FashionPanel::instance().fittingList[0] == std::nullopt);
}

TEST_F(Fashion, EachKindsArrowPointsByItsTurnAndStandsInOnePlaceBetweenTheCountAndTheHeadingsEnd) {
    openFashion();
    // Kind 1 is open from the start, so the first click falls on a heading that is already open,
    // and its arrow must still stand at 0.
    for (const int open : {1, 2}) {
        click(kind(open, "title"));
        wait(0.2);
        std::set<std::pair<long, long>> places; // across, from the heading's right end
        for (int type = 1; type <= 3; ++type) {
            SCOPED_TRACE(fmt::format("kind {} with kind {} open", type, open));
            const Node& arrow = node(kind(type, "title/arrow"));
            EXPECT_EQ(arrow.getRotate(), type == open ? 0 : 180);
            const Rect heading = node(kind(type, "title")).worldRect();
            const Rect drawn = arrow.worldRect();
            EXPECT_EQ(heading.intersection(drawn), drawn);
            EXPECT_GE(apart(drawn, inked(node(kind(type, "title/count")).get<Text>())), 8);
            // Both edges are measured from the heading's right end and rounded, and a set keeps
            // equal pairs once. An arrow that shifted as it turned would add a second pair, so a
            // size of 1 proves that all three stand alike.
            places.insert(
                {std::lround(heading.max.x - drawn.min.x), std::lround(heading.max.x - drawn.max.x)});
        }
        EXPECT_EQ(places.size(), 1u) << "with kind " << open << " open";
    }
}

TEST_F(Fashion, ActivationIsToldOnlyWhenTheServerListsTheOutfit) {
    carry({{"item_szsp_yf2", 1}});
    openFashion();
    EXPECT_EQ(text(outfit(1, "equip_2_1_sz", "material")), "<color=#00ff12>夏日泳装礼券*1</color>");
    // None of these shards is carried, so the number needed is red, while the voucher that is held
    // in full is green throughout.
    EXPECT_EQ(text(outfit(1, "equip_1_1_sz", "material")),
              "<color=#00ff12>天使装碎片*</color><color=#ff0000>90</color>");
    sent();
    click(outfit(1, "equip_2_1_sz", "avtivate"));
    EXPECT_THAT(sent(), ElementsAre(request::shizhuangAct{"equip_2_1_sz"}));
    EXPECT_THAT(toasts(), IsEmpty()) << "not before the server has said";

    // An empty list after the request means that the activation failed. The same click is then
    // repeated with a reply that does list the outfit, and only that one brings the toast.
    receive(server::shizhuangQuery{});
    EXPECT_THAT(toasts(), IsEmpty()) << "refused";
    click(outfit(1, "equip_2_1_sz", "avtivate"));
    receive(server::shizhuangQuery{.list = {"equip_2_1_sz"}});
    EXPECT_THAT(toasts(), Contains("获得夏日泳装（男）！"));
}

TEST_F(Fashion, WithoutMaterialTheOffersTheShopOrAToastStandIn) {
    openFashion();
    // The lord's blade is bought with no material: its activation stays hidden, and a tap on it does nothing.
    click(kind(2, "title"));
    sent();
    EXPECT_FALSE(shown(outfit(2, "equip_0_1_sbk", "avtivate")));
    // The button is hidden, so the click is given straight to its node to show that even then no
    // request leaves.
    Input::simulateClick(node(outfit(2, "equip_0_1_sbk", "avtivate")));
    EXPECT_THAT(sent(), IsEmpty());

    click(kind(3, "title"));
    click(outfit(3, "equip_6_1_sz", "avtivate"));
    EXPECT_THAT(toasts(), Contains("仲夏之息礼券不足！")) << "the special offers are off";

    // Once the offers are on, the same click that gave a toast asks for the offers and selects the
    // second one.
    receive(server::specialchargeShowInfo{.show = 1, .remainSec = 600});
    click(outfit(3, "equip_6_1_sz", "avtivate"));
    EXPECT_THAT(sent(), ElementsAre(request::specialchargeInfo{}));
    EXPECT_EQ(SpecialPrintPanel::instance().selectIndex, 2);

    click(outfit(3, "equip_6_2_sz", "avtivate"));
    EXPECT_TRUE(shown("uiLayer/ShopBuyView(Clone)")) << "the quick buy of the footprint's shards";
}

TEST_F(Fashion, AnUnknownOutfitIsSkippedAndTheLastLimitedOneCountsDown) {
    TableStore::applyOverride("ShiZhuang", TableLiteral::parse("equip_1_1_sz = { limitTime = 1 },"
                                                               "equip_2_1_sz = { limitTime = 1 }"));
    // Times are matched to the list by position, and the unknown outfit keeps its place there. So
    // 0 belongs to equip_9_9_sz, 7200 to equip_1_1_sz, and equip_2_1_sz finds no entry. The count
    // is 2 because the unknown one is skipped.
    openFashion({.list = {"equip_9_9_sz", "equip_1_1_sz", "equip_2_1_sz"}, .time = {0, 7200}});
    EXPECT_THAT(errors(), Contains(HasSubstr("equip_9_9_sz")));
    EXPECT_EQ(text(kind(1, "title/count")), "2/3");
    EXPECT_TRUE(shown(outfit(1, "equip_1_1_sz", "time")));
    EXPECT_FALSE(shown(outfit(1, "equip_2_1_sz", "time"))) << "its time is missing, so none is left";

    TableStore::applyOverride("ShiZhuang", TableLiteral::parse("equip_1_1_sz = { limitTime = 1 },"
                                                               "equip_2_1_sz = { limitTime = 1 },"
                                                               "equip_0_1_sz = { limitTime = 1 }"));
    // 3661 seconds is one hour, one minute and one second. After a little over a second the outfit
    // listed last has gone from 2 to 1, while the first still shows its starting time.
    receive(server::shizhuangQuery{.list = {"equip_1_1_sz", "equip_0_1_sz"}, .time = {3661, 2}});
    wait(1.05);
    EXPECT_EQ(text(outfit(1, "equip_0_1_sz", "time")), "00:00:01后失效") << "the last one drawn";
    EXPECT_EQ(text(outfit(1, "equip_1_1_sz", "time")), "01:01:01后失效");
    // About four seconds have now passed on a time of 2, so the text must stop at zero instead of
    // running below it.
    wait(3);
    EXPECT_EQ(text(outfit(1, "equip_0_1_sz", "time")), "00:00:00后失效");
}

} // namespace
} // namespace jade
