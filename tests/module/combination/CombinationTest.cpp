/*
 * Tests the synthesis window on its two lists, the sections of a tab and the recipes of the chosen
 * section. The tests put pieces into the bag through server messages, open the window and read
 * counts, red dots and hints, or press a recipe's button and look at the request sent. Material
 * counts and dots follow from the bag, while the opening day and the treasure score are separate
 * conditions handled in different ways. The last tests hide and reopen the window, with the bag or
 * the hero's class changed in between.
 */
#include "component/Widgets.h"
#include "module/combination/CombinationPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string window = "uiLayer/combination(Clone)";
// Rows in both lists are addressed as #1, #2 and so on, counted from 1.
const std::string sections = window + "/suitList/Viewport/Content";
const std::string recipes = window + "/combinationList/Viewport/Content";

/// A warrior on the first server day, whose bag the test fills.
class Synthesis : public InWorld {
protected:
    // Gives each piece a slot of its own with a count of 1, numbered from 1: five pieces fill g1
    // to g5. With asUpdate they arrive as a change to the bag instead of as its full list.
    void carry(std::vector<std::pair<std::string, EquipData>> pieces, bool asUpdate = false) {
        std::vector<BagGrid> stacks;
        for (auto& [id, upgrades] : pieces) {
            const int index = static_cast<int>(stacks.size()) + 1;
            stacks.push_back({.grid = fmt::format("g{}", index),
                              .id = id,
                              .index = index,
                              .cnt = 1,
                              .equipData = upgrades});
        }
        if (asUpdate)
            receive(server::bagUpdate{.bagEnum = 1, .updateList = std::move(stacks)});
        else
            receive(server::bagList{.bagEnum = 1, .list = std::move(stacks)});
    }
    // Returns count copies of one id without upgrades, the kind of piece that recipes accept.
    static std::vector<std::pair<std::string, EquipData>> plain(std::string id, int count) {
        return std::vector(count, std::pair(std::move(id), EquipData{}));
    }
    void open() {
        CombinationPanel::instance().show();
        frame();
    }
    bool redDot(int section) { return shown(fmt::format("{}/#{}/red", sections, section)); }
    std::string recipeLine(int recipe) { return text(fmt::format("{}/#{}/txtDescribe3", recipes, recipe)); }
    void make(int recipe) { click(fmt::format("{}/#{}/BuildUp", recipes, recipe)); }
};

TEST_F(Synthesis, OpensOnTheFirstSectionOfTheFirstTabWithTheHerosRecipes) {
    open();
    EXPECT_TRUE(node(window + "/BuildUp").get<Toggle>().isOn());
    EXPECT_THAT(texts(sections), ElementsAre("60级装备合成", "70级装备合成"));
    EXPECT_EQ(node(recipes).children().size(), 6u) << "the warrior's six";
    EXPECT_EQ(text(recipes + "/#1/txt3"), "5");
    // Red marks too little material, here none of the five needed; with enough of it the same
    // number turns green.
    EXPECT_EQ(recipeLine(1), "任意50-59级装备5件（现有：<color=#ff0000>0件</color>）");
    // This recipe costs no treasure score, so the line for it stays hidden.
    EXPECT_FALSE(shown(recipes + "/#1/txtScoreNum"));
}

TEST_F(Synthesis, OneSectionAloneReadsAsChosen) {
    open();
    // Going from 2 to 1 must also clear the old choice, and tapping 1 again must not switch it off
    // as a plain toggle would.
    for (const int chosen : {2, 1, 1}) { // the last a second tap on the chosen one
        click(fmt::format("{}/#{}", sections, chosen));
        frame();
        for (const int section : {1, 2}) {
            const std::string path = fmt::format("{}/#{}", sections, section);
            EXPECT_EQ(node(path).get<Toggle>().isOn(), section == chosen) << section << " of " << chosen;
            EXPECT_EQ(shown(path + "/Checkmark"), section == chosen) << section << " of " << chosen;
        }
    }
}

TEST_F(Synthesis, OnlyPlainBagPiecesOfTheRangeCountAndExactlyEnoughIsEnough) {
    // Four pieces here and the one of another class make exactly five. Each of the other
    // additions, if counted, would raise the number to six or more, so the text below catches a
    // wrong rule on either side.
    auto bag = plain("equip_1_1_50", 4);
    bag.push_back({"equip_2_6_50", {}});              // of another class: counts
    bag.push_back({"equip_1_1_60", {}});              // above the range
    bag.push_back({"equip_1_6_50", {.strengLv = 1}}); // strengthened
    bag.push_back({"equip_1_6_50", {.ghostLv = 2}});  // filled with spirit
    // Has the same id as the four in the bag, so it is told apart by being worn.
    receive(server::equipList{{{.id = "equip_1_1_50", .bodyId = AREA_WEAPON, .posId = 1}}}); // worn
    carry(bag);
    open();
    EXPECT_EQ(recipeLine(1), "任意50-59级装备5件（现有：<color=#00ff00>5件</color>）");
    EXPECT_TRUE(redDot(1));
    make(1);
    // The request names the product alone; the pieces used up aren't listed.
    EXPECT_THAT(sent(), ElementsAre(request::equipCompound{"equip_1_9_64"}));
}

TEST_F(Synthesis, TooLittleMaterialIsRefusedWithAToast) {
    // One short of the five required.
    carry(plain("equip_1_1_50", 4));
    open();
    make(1);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(toasts(), Contains("材料不足!"));
}

TEST_F(Synthesis, ARecipeBeforeItsDayShowsTheHintAndOnItsDayIsSent) {
    // These belong to the second section's range, so material is plentiful and the day alone
    // stands in the way.
    carry(plain("equip_1_1_60", 5));
    open();
    EXPECT_TRUE(redDot(2)) << "the open day plays no part in the dot";
    click(sections + "/#2");
    make(1);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(shown(window + "/imgHindBg"));
    EXPECT_EQ(text(window + "/imgHindBg/txtHint"), "开服第8天开启70级装备合成");

    // The hint is closed first, so that the next click on the recipe isn't made with it open.
    click(window + "/imgHindBg/btnHintOk");
    receive(server::pfCrossDay{.serverDay = 8});
    sent(); // what the new day asks for
    // The second section is still selected after the change of day, as the product id in the
    // request shows.
    make(1);
    EXPECT_THAT(sent(), ElementsAre(request::equipCompound{"equip_1_9_74"}));
}

TEST_F(Synthesis, ASectionsDotFollowsTheBagWhileAnotherIsSelected) {
    open();
    EXPECT_FALSE(redDot(2));
    // Sent as an update while the window is open with the first section selected. The second
    // section's dot must light without a click, and the recipes on show must keep their count of
    // 0.
    carry(plain("equip_1_1_60", 5), true);
    EXPECT_TRUE(redDot(2));
    EXPECT_FALSE(redDot(1));
    EXPECT_EQ(recipeLine(1), "任意50-59级装备5件（现有：<color=#ff0000>0件</color>）");
}

TEST_F(Synthesis, ANamedMaterialRecipeCountsItsItemAndShowsTheTreasureScore) {
    // Three of the named item, of which the strengthened one doesn't count. The two left are just
    // what the recipe takes.
    carry({{"equip_1_9_1104", {}}, {"equip_1_9_1104", {}}, {"equip_1_9_1104", {.strengLv = 3}}});
    open();
    click(window + "/God");
    EXPECT_EQ(recipeLine(1), "神·凌云护腕2件（现有：<color=#00ff00>2件</color>）");
    // The missing score is shown in red but doesn't hold the request back, unlike missing material
    // or a day not yet reached.
    EXPECT_EQ(text(recipes + "/#1/txtScoreNum"), "宝藏积分：<color=#ff0000>500</color>");
    make(1);
    EXPECT_THAT(sent(), ElementsAre(request::equipCompound{"equip_1_9_1106"}))
        << "the server judges the score";
}

TEST_F(Synthesis, EachRecipeReadsFromItsMaterialToItsNamedProduct) {
    struct Case {
        std::string tab;
        int section;
        std::string product;
    };
    open();
    for (const auto& [tab, section, product] :
         {Case{"BuildUp", 1, "equip_1_9_64"}, Case{"BuildUp", 2, "equip_1_9_74"},
          Case{"God", 1, "equip_1_9_1106"}, Case{"Dragon", 1, "equip_0_1_3100"},
          Case{"Dragon", 2, "equip_0_1_4100"}}) {
        SCOPED_TRACE(product);
        // The tab comes first, because #1 and #2 mean the sections of whichever tab is open.
        click(window + "/" + tab);
        click(fmt::format("{}/#{}", sections, section));
        const std::string cell = recipes + "/#1";
        ASSERT_TRUE(shown(cell + "/materialGrid")) << "every recipe shows what it takes";
        const Rect material = pixelBox(node(cell + "/materialGrid")), arrow = pixelBox(node(cell + "/arrow")),
                   made = pixelBox(node(cell + "/resultGrid"));
        // The boxes must follow each other from left to right, material, arrow, product; touching
        // edges are allowed.
        EXPECT_LE(material.max.x, arrow.min.x);
        EXPECT_LE(arrow.max.x, made.min.x) << "the arrow points at what is made";
        EXPECT_THAT(text(cell + "/txtName"), HasSubstr(BagManager::getItemDataById(product)->name));
        if (tab != "BuildUp") // A piece made from the rank below does not look like its material.
            EXPECT_NE(image(cell + "/materialGrid/Grid(Clone)/icon"),
                      image(cell + "/resultGrid/Grid(Clone)/icon"));
    }
}

TEST_F(Synthesis, RecipeCellsGoBackToTheirPoolWhenTheWindowHides) {
    open();
    // Counted with the window open, while its six cells are in use and not in the pool. Closing
    // must therefore add exactly six.
    const std::size_t parked = PoolManager::count(TYPE_COMBINATION_ITEM);
    click(window + "/Close");
    EXPECT_EQ(PoolManager::count(TYPE_COMBINATION_ITEM), parked + 6);
    // The server's answer and a new bag arrive while the window is hidden. Reopening must cope
    // with that and show the present count of 5.
    receive(server::equipCompound{1});
    carry(plain("equip_1_1_50", 5));
    open();
    EXPECT_EQ(recipeLine(1), "任意50-59级装备5件（现有：<color=#00ff00>5件</color>）");
}

TEST_F(Synthesis, ARoleOfAnotherClassIsOfferedItsOwnRecipes) {
    open();
    click(window + "/Close");
    // Changed while the window is hidden, so the recipes must be chosen anew by class on each
    // opening and not kept from the first.
    PlayerManager::editPlayer().job = JOB_MASTER; // as the next role's login leaves it
    open();
    EXPECT_EQ(node(recipes).children().size(), 3u) << "the mage's three";
    EXPECT_THAT(text(recipes + "/#1/BuildUp"), Not(IsEmpty()));
}

} // namespace
} // namespace jade
