/*
 * Checks how the medal tab turns the worn medal and the achievement score into stars, attribute
 * lines, a preview list and a progress bar. wear() and score() stand in for the server's messages
 * and may come before or after open(), since the view has to redraw on a later one too. The small
 * readers prefix their paths with the medal view's own. One test calls Medalview::attributeLines
 * directly, and another compares drawn positions instead of texts.
 */
#include "component/Widgets.h"
#include "module/achievement/AchievementPanel.h"
#include "module/achievement/Medalview.h"
#include "store/Enums.h"
#include "store/ItemTables.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string window = "uiLayer/AchievementPanel(Clone)";
const std::string medal = window + "/Medalview(Clone)";
const std::string popup = "uiLayer/ShortcutBuy(Clone)";

/// The medal tab of a warrior, with the test playing the server.
class Medal : public InWorld {
protected:
    // The medal goes on through the equipment message, because the view takes the worn medal from
    // that list and not from the achievement messages.
    void wear(std::string id) {
        receive(server::equipList{{{.id = std::move(id), .bodyId = AREA_MEDAL, .posId = 1}}});
    }
    void open() {
        AchievementPanel::instance().show();
        AchievementPanel::instance().setTabIndex(AchievementPanel::MEDAL);
        frame();
    }
    void score(std::int64_t num) { receive(server::achieveUpdateAchieveScore{.num = num}); }
    std::string at(std::string_view path) { return text(medal + "/" + std::string(path)); }
    bool isShown(std::string_view path) { return shown(medal + "/" + std::string(path)); }
    std::vector<std::string> previewed() {
        std::vector<std::string> names;
        for (Node* cell : node(medal + "/PreviewScroll/Viewport/Content").children())
            if (cell->GetActive()) names.push_back(cell->find<Text>("txtName").text());
        return names;
    }
};

TEST_F(Medal, WithNoMedalWornTheFirstOneIsNextAndItsStarsAreDark) {
    score(2000);
    open();
    EXPECT_TRUE(node(window + "/medal").get<Toggle>().isOn());
    EXPECT_TRUE(isShown("minLevel"));
    EXPECT_FALSE(isShown("nowPropertyList"));
    EXPECT_TRUE(isShown("nextPropertyList/prtxt1"));
    EXPECT_TRUE(isShown("promoteArrowsList/promoteArrows1"));
    // imgStartLight is the dark star despite its name: with the second star of a grade reached,
    // star2 shows imgStart and star3 shows imgStartLight.
    EXPECT_EQ(image(medal + "/starView/fiveStarView/star1"), "UI/Forging/imgStartLight");
    EXPECT_EQ(at("slider/value"), "2000/5000");
    EXPECT_EQ(at("txtNowScore"), "当前积分:2000");
    EXPECT_EQ(previewed().front(), "青木勋章");

    click(medal + "/Upgrade");
    EXPECT_THAT(sent(), Contains(request::achieveUpgradeMedal{}));
}

TEST_F(Medal, TheWornGradeComesFirstThenThoseToComeThenThosePassed) {
    // Forty medals make eight grades of five stars, so number 12 is the second star of the third
    // grade. The preview starts at that grade, runs on to the eighth and then appends the first
    // and second.
    wear("equip_xunzhang_12");
    open();
    EXPECT_THAT(previewed(), ElementsAre("玄水勋章", "厚土勋章", "两仪勋章", "四象勋章", "七星勋章",
                                         "八卦勋章", "青木勋章", "赤火勋章"));
    EXPECT_FALSE(isShown("minLevel"));
    EXPECT_EQ(image(medal + "/starView/fiveStarView/star2"), "UI/Forging/imgStart");
    EXPECT_EQ(image(medal + "/starView/fiveStarView/star3"), "UI/Forging/imgStartLight");
}

TEST_F(Medal, AScoreAboveThePriceFillsTheBarAndALaterScoreRedraws) {
    open();
    score(999'999);
    EXPECT_THAT(at("slider/value"), testing::StartsWith("999999/"));
    EXPECT_DOUBLE_EQ(node(medal + "/slider/sliderValue").get<Image>().fillAmount(), 1);
}

TEST_F(Medal, ARateIsWrittenInWholePercentRoundedUpAndAnotherClassesAttackIsLeftOut) {
    ItemRow item;
    item.wugongMin = 6;
    item.wugongMax = 13;
    item.mogongMin = 5;
    item.mogongMax = 9;
    // A hundred units make one percent: 150 is 1.5% and is written as 2%. The 5-9 of the other
    // class's attack gives no line, nor do the fields left at their defaults.
    item.baolv = 150;
    EXPECT_THAT(Medalview::attributeLines(item), ElementsAre("物理攻击:6-13", "暴击率:2%"));
}

TEST_F(Medal, AtTheLastMedalThereIsNothingNext) {
    wear("equip_xunzhang_40");
    open();
    EXPECT_TRUE(isShown("maxLevel"));
    EXPECT_FALSE(isShown("slider"));
    EXPECT_FALSE(isShown("nextPropertyList"));
    EXPECT_TRUE(find(medal + "/gridContainer/Grid(Clone)"));
}

TEST_F(Medal, AWornMedalThatNoChainKnowsIsDrawnAsNoneWorn) {
    wear("equip_1_1_40");
    open();
    EXPECT_THAT(errors(), Contains(HasSubstr("equip_1_1_40")));
    EXPECT_TRUE(isShown("minLevel"));
    EXPECT_EQ(at("slider/value"), "0/5000");
}

// The popup hangs under uiLayer and not under the window, so leaving the tab does not hide it by
// itself. The tab has to shut it and also bring back the Buy button that opening it hid.
TEST_F(Medal, TheBuyButtonOpensThePopupWhichHandsItBackAndTheOtherTabShutsIt) {
    open();
    click(medal + "/Buy");
    EXPECT_TRUE(shown(popup));
    EXPECT_FALSE(isShown("Buy"));
    click(popup + "/Buy");
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(isShown("Buy"));

    click(medal + "/Buy");
    click(window + "/achievement");
    EXPECT_FALSE(shown(popup));
    click(window + "/medal");
    EXPECT_TRUE(isShown("Buy"));
}

TEST_F(Medal, EachHeadingStandsOverItsLinesTheArrowsAtTheCardsEdgeAndThePopupInsideTheWindow) {
    wear("equip_xunzhang_1");
    open();
    // Finds a heading by its drawn words and gives the left edge of its ink. A missing heading is
    // recorded as a failure and yields 0, so the remaining checks still run.
    const auto startOf = [this](std::string_view words) {
        for (const Text* label : labels(medal))
            if (asDrawn(*label) == words) return inked(*label).min.x;
        ADD_FAILURE() << words;
        return 0.f;
    };
    const auto line = [this](std::string_view list) {
        return inked(node(fmt::format("{}/{}/prtxt1", medal, list)).get<Text>());
    };
    EXPECT_NEAR(startOf("当前属性"), line("nowPropertyList").min.x, 1);
    EXPECT_NEAR(startOf("下级属性"), line("nextPropertyList").min.x, 1);
    const Rect arrow = node(medal + "/promoteArrowsList/promoteArrows1").worldRect();
    EXPECT_NEAR(arrow.center().y, line("nextPropertyList").center().y, 4) << "beside its line";
    EXPECT_LT(node(medal).worldRect().max.x - arrow.max.x, 30) << "at the card's right edge";

    // Placed where the furnace places it, it ends inside the window's frame, as it does on the furnace's, and
    // reaches to the left as far as the attributes' lines begin and no further than the grades' list.
    click(medal + "/Buy");
    ASSERT_TRUE(shown(popup));
    const Rect box = node(popup).worldRect();
    EXPECT_EQ(node(popup).getPos().x, 337);
    EXPECT_NEAR(box.max.x, node(window).worldRect().max.x - 22, .01f);
    EXPECT_LT(box.min.x, startOf("当前属性") - 16);
    EXPECT_GT(box.min.x, node(medal + "/PreviewScroll").worldRect().max.x);
}

TEST_F(Medal, AnUpgradeRedrawsFromTheWornList) {
    open();
    // The worn list arrives before the upgrade's reply, so the redraw finds the new medal in it.
    // The price then moves from the 5000 of the first medal to the 5500 of the one after it.
    wear("equip_xunzhang_1");
    receive(server::achieveUpgradeMedal{.newId = "equip_xunzhang_1"});
    EXPECT_FALSE(isShown("minLevel"));
    EXPECT_EQ(at("slider/value"), "0/5500");
}

} // namespace
} // namespace jade
