/*
 * Drives the title collection window from outside: a test opens it, injects a server reply naming
 * the owned titles and the worn one, then reads texts, cells and buttons back by node path. The
 * reply, not the opening, fills the list, the totals, the detail and the button, so assertions on
 * these come after it. Each reply carries the complete state rather than a change, which is why
 * the wearing test repeats the owned list every time. Requests are checked through sent(), which
 * hands over what has gathered since it was last called.
 */
#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "module/rolePanel/RolePanel.h"
#include "module/titleSystem/TitleSystemPanel.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string collection = "uiLayer/TitleSystemPanel(Clone)";
const std::string list = collection + "/titleList/Viewport/Content";

/// The title collection, opened as the character window opens it, and filled by the server's replies.
class TitleCollection : public InWorld {
protected:
    void open() {
        TitleSystemPanel::instance().show();
        frame();
    }
    void reply(std::vector<std::string> owned, std::string worn = "") {
        receive(server::chenghaoQuery{.list = std::move(owned), .nowId = std::move(worn)});
    }
    std::string at(std::string_view path) { return text(collection + "/" + std::string(path)); }
    /// The keys of the listed titles, in order.
    std::vector<std::string> listed() {
        std::vector<std::string> keys;
        // Walks the cells in sibling order, which is the order on screen. Hidden cells are passed
        // over, so that one left inactive under the content does not count as a listed title.
        for (Node* cell : node(list).children())
            if (cell->GetActive()) keys.push_back(cell->name());
        return keys;
    }
    /// The key of the cell that holds the selection frame.
    std::string selected() { return node(collection + "/**/imgSelect").parent()->name(); }
    std::vector<std::string> detail() { return texts(collection + "/propretyScroll/Viewport/Content"); }
};

TEST_F(TitleCollection, WithNoTitleOwnedTheTotalsAreNoneAndTheButtonIsGreyed) {
    open();
    reply({});
    // These attributes are single numbers, while the attacks below are low-high pairs; an empty
    // total must keep the shape of its kind, "0" or "0-0".
    for (const char* cell : {"txtHp", "txtShanbi", "txtWumian", "txtMomian"})
        EXPECT_EQ(at(std::string("totalAttr/") + cell), "0");
    for (const char* cell : {"txtWugong", "txtMogong", "txtDaogong"})
        EXPECT_EQ(at(std::string("totalAttr/") + cell), "0-0");
    EXPECT_EQ(at("totalAttr/txtPkHarm"), "0%");
    const std::vector<std::string> keys = listed();
    // Nothing is owned, yet the list is full: unowned titles are listed too, marked as such. Only
    // rows without a picture, such as chenghao_17, stay out.
    ASSERT_EQ(keys.size(), 22u) << "every row with a picture";
    EXPECT_EQ(keys.front(), "chenghao_23") << "the lowest order";
    EXPECT_THAT(keys, Not(Contains("chenghao_17")));
    EXPECT_EQ(text(list + "/chenghao_2/txtState"), "<color=#FF0000FF>未获得</color>");
    EXPECT_EQ(selected(), "chenghao_23");
    EXPECT_FALSE(node(collection + "/btnShow").get<Button>().interactable);
    EXPECT_EQ(at("btnShow"), "显  示");
    EXPECT_FALSE(node(collection + "/btnShow").get<Image>().takesHits) << "it takes no clicks";
}

TEST_F(TitleCollection, OwnedTitlesComeFirstAndCountEvenOutOfTheList) {
    open();
    // Covers three kinds of id: chenghao_17 is in the table but not listed, chenghao_2 and
    // chenghao_5 are listed, and chenghao_404 has no row. The last costs one logged error and must
    // not stop the others from being counted.
    reply({"chenghao_17", "chenghao_2", "chenghao_5", "chenghao_404"});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("chenghao_404")));
    const std::vector<std::string> keys = listed();
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "chenghao_2");
    EXPECT_EQ(keys[1], "chenghao_5");
    // The first unowned title follows the owned ones; it is the same chenghao_23 that leads the
    // list when nothing is owned.
    EXPECT_EQ(keys[2], "chenghao_23");
    EXPECT_EQ(text(list + "/chenghao_5/txtState"), "<color=#00FF00FF>已获得</color>");
    EXPECT_EQ(text(list + "/chenghao_5/txtCondition"), "全民红包捐献排名第四即可获得此称号");
    // The picture comes from the row and not from the key: chenghao_5 is drawn with the picture of
    // chenghao_8.
    EXPECT_EQ(image(list + "/chenghao_5/imgTitle/picture"), "UI/Title/chenghao_8");
    EXPECT_EQ(at("totalAttr/txtHp"), "4500") << "3000 + 1000 + 500 of the unlisted one";
    EXPECT_EQ(at("totalAttr/txtWugong"), "1000-500");
    EXPECT_EQ(at("totalAttr/txtPkHarm"), "6%");
    EXPECT_EQ(at("totalAttr/txtShanbi"), "2");
}

TEST_F(TitleCollection, TheTotalsStandInTwoColumnsWhateverTheWidthOfTheirLabels) {
    open();
    reply({"chenghao_2", "chenghao_3"});
    // Positions are measured here and not just texts, so another frame passes for the layout to
    // take in the values of the reply.
    frame();
    const auto column = [&](std::initializer_list<const char*> names) {
        std::vector<Node*> values;
        for (const char* name : names) values.push_back(&node(collection + "/totalAttr/" + name));
        return startsAcross(values);
    };
    // One start for the whole group means that its values line up; a value pushed aside by a
    // longer label would add a second.
    EXPECT_EQ(column({"txtHp", "txtWugong", "txtMogong", "txtDaogong"}).size(), 1u);
    EXPECT_EQ(column({"txtShanbi", "txtWumian", "txtMomian", "txtPkHarm", "txtPkAvoid"}).size(), 1u);
}

TEST_F(TitleCollection, TheDetailSpacesItsNamesAndScrollsOnlyWhenLong) {
    open();
    reply({"chenghao_1", "chenghao_2"});
    click(list + "/chenghao_1/imgTitle");
    EXPECT_EQ(selected(), "chenghao_1");
    // Labels and values alternate. The match is exact, so an attribute that chenghao_1 does not
    // give must not appear as a zero line.
    EXPECT_THAT(detail(), ElementsAre("生       命 ：", "100", "物理攻击 ：", "25-10", "魔法攻击 ：", "25-10",
                                      "道术攻击 ：", "25-10"));
    EXPECT_FLOAT_EQ(node(collection + "/propretyScroll/Scrollbar").get<CanvasGroup>().alpha, 0);

    click(list + "/chenghao_2/imgTitle");
    EXPECT_THAT(detail(), Contains("PK   伤害 ："));
    EXPECT_THAT(detail(), Contains("5%"));
    EXPECT_FLOAT_EQ(node(collection + "/propretyScroll/Scrollbar").get<CanvasGroup>().alpha, 1);
    EXPECT_EQ(node(collection + "/**/imgSelect").siblingIndex(), 0) << "beneath the cell's content";
}

TEST_F(TitleCollection, WearingAnotherTitleIsOneRequestAndTheSelectionStaysOnIt) {
    open();
    reply({"chenghao_2", "chenghao_3"}, "chenghao_2");
    EXPECT_EQ(selected(), "chenghao_2");
    EXPECT_EQ(at("btnShow"), "隐  藏");
    click(list + "/chenghao_3/imgTitle");
    // The button speaks of the selected title, not the worn one: chenghao_2 is still worn, but
    // chenghao_3 is selected and can be put on.
    EXPECT_EQ(at("btnShow"), "显  示");
    click(collection + "/btnShow");
    // The exact match rules out a put-off for chenghao_2 sent beforehand; changing titles is a
    // single put-on.
    EXPECT_THAT(sent(), ElementsAre(request::chenghaoPutOn{"chenghao_3"}));

    reply({"chenghao_2", "chenghao_3"}, "chenghao_3");
    EXPECT_EQ(selected(), "chenghao_3");
    EXPECT_EQ(at("btnShow"), "隐  藏");
    click(collection + "/btnShow");
    EXPECT_THAT(sent(), ElementsAre(request::chenghaoPutOff{"chenghao_3"}));
    // No title is named as worn now. The selection must keep to chenghao_3 instead of falling back
    // to the first cell.
    reply({"chenghao_2", "chenghao_3"});
    EXPECT_EQ(selected(), "chenghao_3");
    EXPECT_EQ(at("btnShow"), "显  示");

    // Closing ends the memory of the selection. The same reply that kept chenghao_3 above now
    // selects the first owned title.
    click(collection + "/Close");
    open();
    reply({"chenghao_2", "chenghao_3"});
    EXPECT_EQ(selected(), "chenghao_2") << "the first reply of a showing starts at the top";
}

TEST_F(TitleCollection, TheReplyTakesThePlaceOfTheCharacterWindow) {
    RolePanel::openOnHero();
    frame();
    ASSERT_TRUE(shown("uiLayer/RolePanle(Clone)"));
    // Empties the record of requests, so that the next check sees only what the click on btnTitle
    // sends.
    sent();
    click("uiLayer/RolePanle(Clone)/**/btnTitle");
    EXPECT_THAT(sent(), ElementsAre(request::chenghaoQuery{}));
    EXPECT_TRUE(shown(collection));
    reply({"chenghao_2"});
    EXPECT_FALSE(shown("uiLayer/RolePanle(Clone)"));
    EXPECT_TRUE(shown(collection));
}

} // namespace
} // namespace jade
