/*
 * Opens the boss handbook as the game would, plays the server's part and reads the texts, pictures
 * and requests that result. A reply carries keys and states paired by position, from which the
 * panel fills its cells, set-bonus lines and totals. Clicks are checked through the requests they
 * send. The tests depend on the order of messages, because an upgrade's answer is interpreted with
 * the data that came before it.
 */
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedEvents.h"
#include "module/BossIllustrated/IllustratedModel.h"
#include "module/BossIllustrated/IllustratedPanel.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string handbook = "uiLayer/IllustratedPanel(Clone)";
// The last number of a key is the level: "cls_1_3" shows three stars, and "cls_1_25" is the
// highest.
const std::vector<std::string> dragons{"cls_1_1", "sw_1_0", "wmjz_1_0", "yzw_1_0", "zmjz_1_0", "cyem_1_0"};

/// The boss handbook of a warrior, opened as the HUD opens it, with the test answering.
class Handbook : public InWorld {
protected:
    void open() {
        EventManager::Notify(events::openIllustratedPanel);
        // The window is shown during this frame, so nodes can be looked up afterwards.
        frame();
    }
    // The two lists are matched by position, and the bonuses are the ids of the set-bonus lines to
    // light.
    void reply(std::vector<std::string> keys, std::vector<int> states, std::vector<std::int64_t> bonuses = {},
               AttrBlock totals = {}) {
        receive(server::bosstujianInfo{.tujianIdList = std::move(keys),
                                       .tujianstateList = std::move(states),
                                       .attrIdList = std::move(bonuses),
                                       .totalAttr = totals,
                                       .tab = 1});
    }
    void hold(std::string itemId, std::int64_t count) {
        // The same grid is used each time, so a later call changes this stack instead of adding
        // another.
        receive(server::bagUpdate{
            .bagEnum = 1, .updateList = {{.grid = "g1", .id = std::move(itemId), .index = 1, .cnt = count}}});
    }
    std::string cell(int position) { return fmt::format("{}/itemList/#{}", handbook, position); }
    std::string at(std::string_view path) { return text(handbook + "/" + std::string(path)); }
    /// The colours of the set-bonus lines, green or grey.
    std::vector<bool> litLines() {
        std::vector<bool> lit;
        // Lines that are not active are skipped, so the length of the result is the number of
        // lines on show.
        for (Node* line : node(handbook + "/fetterList/Viewport/Content").children())
            if (line->GetActive()) lit.push_back(line->get<Text>().getColor() == Color::rgb(0x00ff00));
        return lit;
    }
    bool playsOn(int position) {
        Node* effect = node(cell(position)).find("scene.obj.UISprite");
        // An effect that was not created yet counts as not playing.
        return effect && effect->GetActive();
    }
};

TEST_F(Handbook, ADeepLinkQueriesTheFirstSeriesThenItsOwnAndATabAlreadyShownSendsNothing) {
    open();
    IllustratedPanel::instance().compelOpen(3);
    // Opening asks for series 1 by itself, and the deep link then adds its own request for 3.
    EXPECT_THAT(sent(), ElementsAre(request::bosstujianInfo{1}, request::bosstujianInfo{3}));
    EXPECT_TRUE(node(handbook + "/tabs/3").get<Toggle>().isOn());
    EXPECT_EQ(at("tabs/3/Label"), "朱雀");

    click(handbook + "/tabs/3");
    EXPECT_THAT(sent(), IsEmpty());
    IllustratedPanel::instance().compelOpen(2);
    EXPECT_THAT(sent(), ElementsAre(request::bosstujianInfo{2}));
}

TEST_F(Handbook, EntriesComeInAnyOrderAndShowByTheirPlace) {
    open();
    // The reply starts with the boss of cell 6 and has that of cell 1 second, so cells cannot be
    // filled in the order of arrival.
    reply({"cyem_1_0", "cls_1_3", "sw_1_0", "wmjz_1_0", "yzw_1_0", "zmjz_1_0"}, {2, 1, 0, 0, 0, 2});
    EXPECT_EQ(text(cell(1) + "/txtName"), "触龙神");
    EXPECT_EQ(text(cell(1) + "/stageGroup/txtStage"), "1阶");
    // Level 3 lights stars 1 to 3; star 4 has the other picture.
    EXPECT_EQ(image(cell(1) + "/stageGroup/star3"), "UI/bosstujian/1");
    EXPECT_EQ(image(cell(1) + "/stageGroup/star4"), "UI/Common/imgStar2");
    EXPECT_EQ(text(cell(1) + "/txtAttr"), "生命 1944 <color=#009AFF>→</color> <color=#00FF00>2035</color>");
    // State 2 means not yet activated, so the cell shows that notice in place of its stage.
    EXPECT_TRUE(shown(cell(6) + "/notActive"));
    EXPECT_FALSE(shown(cell(6) + "/stageGroup"));
}

TEST_F(Handbook, TheActionFollowsTheStateAndTheMaterial) {
    hold("item_tj1", 2);
    open();
    // Discards the query made by opening, so that each case below sees just the request of its own
    // click.
    sent();
    // Each row: the state, the key, then the caption, whether the material shows, and whether the dot does.
    struct Case {
        int state;
        std::string key;
        std::string caption;
        bool material, red, isUp;
    };
    // The two pieces held cover the cost at levels 0 and 1. At level 11 they do not, so the
    // caption changes, the dot goes and the click asks for the way to the map instead of an
    // upgrade. State 0 shows no material.
    for (const Case& each : std::vector<Case>{{0, "cls_1_0", "挑 战", false, true, true},
                                              {1, "cls_1_1", "升 级", true, true, true},
                                              {1, "cls_1_11", "获 取", true, false, false},
                                              {2, "cls_1_0", "激 活", true, true, true}}) {
        reply({each.key}, {each.state});
        EXPECT_EQ(text(cell(1) + "/btnAction"), each.caption) << each.key;
        EXPECT_EQ(shown(cell(1) + "/material"), each.material) << each.key;
        EXPECT_EQ(shown(cell(1) + "/btnAction/red"), each.red) << each.key;
        click(cell(1) + "/btnAction");
        if (each.isUp) {
            EXPECT_THAT(sent(), ElementsAre(request::bosstujianUp{each.key}));
        } else {
            EXPECT_THAT(sent(), ElementsAre(request::bosstujianToMap{each.key}));
        }
    }
    reply({"cls_1_1"}, {1});
    EXPECT_EQ(text(cell(1) + "/material/txtMaterial"), "触龙神图鉴（<color=#01F439>2</color>/2）");
    reply({"cls_1_0"}, {2});
    EXPECT_TRUE(node(cell(1) + "/icon/head").get<Image>().grey);

    // At the highest level there is nothing left to press, but the icon still leads to the map.
    reply({"cls_1_25"}, {1});
    EXPECT_EQ(text(cell(1) + "/txtAttr"), "已满级");
    EXPECT_FALSE(shown(cell(1) + "/btnAction"));
    EXPECT_FALSE(shown(cell(1) + "/material"));
    click(cell(1) + "/icon");
    EXPECT_THAT(sent(), ElementsAre(request::bosstujianToMap{"cls_1_25"}));
}

TEST_F(Handbook, AShorterReplyHidesTheSpareCellsWhichComeBackLater) {
    open();
    reply(dragons, {1, 2, 2, 2, 2, 2});
    reply({"cls_1_1", "sw_1_0", "wmjz_1_0", "yzw_1_0"}, {1, 2, 2, 2});
    // The two spare cells are hidden, not destroyed, so the six nodes remain and the next full
    // reply reuses them.
    EXPECT_EQ(node(handbook + "/itemList").children().size(), 6u);
    EXPECT_FALSE(node(handbook + "/itemList").children()[4]->GetActive());
    reply(dragons, {1, 2, 2, 2, 2, 2});
    EXPECT_EQ(node(handbook + "/itemList").children().size(), 6u);
    EXPECT_TRUE(shown(cell(6)));
}

TEST_F(Handbook, TheTotalsCutTheirRatesToWholePercent) {
    open();
    AttrBlock totals;
    totals.maxHp = 1775;
    // 250 stands for 2.5 percent and reads "2%", where rounding would give 3. The 920 below is
    // shown as it is.
    totals.wumian = 250;
    totals.baokang = 920;
    totals.wugongMin = 3;
    totals.wugongMax = 9;
    reply(dragons, {1, 2, 2, 2, 2, 2}, {}, totals);
    EXPECT_EQ(at("totalAttr/txtHp"), "1775");
    EXPECT_EQ(at("totalAttr/txtWumian"), "2%");
    EXPECT_EQ(at("totalAttr/txtBaokang"), "920");
    EXPECT_EQ(at("totalAttr/txtAtkLabel"), "物    攻：");
    EXPECT_EQ(at("totalAttr/txtAtk"), "3-9");
}

TEST_F(Handbook, TheTotalsStandInOneColumnWhateverTheWidthOfTheirLabels) {
    open();
    AttrBlock totals;
    totals.maxHp = 1775;
    totals.pkAvoid = 300;
    reply(dragons, {1, 2, 2, 2, 2, 2}, {}, totals);
    // Positions are read after one more frame, when the new texts have been laid out.
    frame();
    std::vector<Node*> values;
    for (const char* name : {"txtHp", "txtAtk", "txtWufang", "txtMofang", "txtWumian", "txtMomian",
                             "txtBaokang", "txtBaomian", "txtPkAvoid"})
        values.push_back(&node(handbook + "/totalAttr/" + name));
    // One distinct starting position among the nine values means that they line up.
    EXPECT_EQ(startsAcross(values).size(), 1u) << "two-letter, four-letter and 'PK' labels alike";
}

TEST_F(Handbook, ANewSetBonusLightsEveryCellOnlyWhenTheDataCameFirst) {
    // Fifty pieces are plenty for both presses.
    hold("item_tj1", 50);
    open();
    reply(dragons, {1, 2, 2, 2, 2, 2});
    EXPECT_EQ(litLines().size(), 20u);
    click(cell(1) + "/btnAction");
    // The data with the new bonus arrive between the click and the server's answer. When the
    // answer comes, the bonus is already known and all six cells play.
    reply(dragons, {1, 2, 2, 2, 2, 2}, {1});
    EXPECT_TRUE(litLines().front());
    receive(server::bosstujianUp{});
    for (int position = 1; position <= 6; ++position)
        EXPECT_TRUE(playsOn(position)) << "every cell plays, at " << position;

    // Lets the first effects run out, so that what plays next belongs to the second press. No new
    // bonus comes this time.
    wait(1);
    click(cell(1) + "/btnAction");
    receive(server::bosstujianUp{});
    EXPECT_TRUE(playsOn(1));
    EXPECT_FALSE(playsOn(2)) << "only the one that was pressed";
    wait(1);
    EXPECT_FALSE(playsOn(1)) << "played once";
}

TEST_F(Handbook, KeysAndStatesThatDoNotFitAreLoggedAndLeftOut) {
    open();
    // By position, "nobody" has state 2, "sw" has 7 and "wmjz" has none. The first two are left
    // out without shifting the states of the others, and "wmjz" moves up to cell 2.
    reply({"cls_1_1", "nobody_1_0", "sw_1_0", "wmjz_1_0"}, {1, 2, 7});
    // The lines are fetched once and kept, as three checks share them.
    const std::vector<std::string> lines = errors();
    EXPECT_THAT(lines, Contains(HasSubstr("3 states for 4 entries")));
    EXPECT_THAT(lines, Contains(HasSubstr("nobody_1_0")));
    EXPECT_THAT(lines, Contains(HasSubstr("unknown state 7")));
    EXPECT_EQ(text(cell(1) + "/txtName"), "触龙神");
    EXPECT_EQ(text(cell(2) + "/txtName"), "黑风大王") << "the missing state is 0";
    EXPECT_EQ(text(cell(2) + "/btnAction"), "挑 战");
    // The cell may be absent or merely hidden; both are right.
    EXPECT_FALSE(find(cell(3)) && shown(cell(3)));
}

TEST_F(Handbook, ClosingThrowsTheWindowAwayAMomentLaterAndALogoutEmptiesTheModel) {
    open();
    reply(dragons, {1, 2, 2, 2, 2, 2});
    click(handbook + "/Close");
    wait(0.05);
    EXPECT_FALSE(IllustratedPanel::ifBuilt());
    EXPECT_FALSE(find(handbook));
    // Closing removes the window but keeps the model's data, which go when the game clears its
    // data.
    EXPECT_EQ(IllustratedModel::data().tujianIdList.size(), 6u);
    EventManager::Notify(events::gameClearData);
    EXPECT_TRUE(IllustratedModel::data().tujianIdList.empty());

    open();
    EXPECT_THAT(sent(), Contains(request::bosstujianInfo{1}))
        << "a new window asks for the first series again";
}

/// A mage reads the mage's set bonuses.
class MageHandbook : public Handbook {
protected:
    // The job is set in the constructor, which runs before SetUp.
    MageHandbook() { newcomer.role.job = JOB_MASTER; }
};

TEST_F(MageHandbook, ListsTheMagesSetBonuses) {
    open();
    EXPECT_EQ(text(handbook + "/fetterList/Viewport/Content/2"), "激活全部白虎系列 生命+2000");
}

} // namespace
} // namespace jade
