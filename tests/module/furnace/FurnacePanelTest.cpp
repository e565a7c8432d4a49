/*
 * Opens the furnace window in a test world and checks what its tabs show for given equipment and
 * material counts. Equipment and counts come in as server messages, the window is switched by
 * setTabView or by clicks, and the helpers read the labels, visibility and colours back by path.
 * Several tests also measure rectangles or single pixels, since overlapping lists and popups
 * cannot be judged from the node tree alone. Tab 5, the jade, has a layout of its own and is
 * tested apart from the common view.
 */
#include "module/furnace/FurnacePanel.h"
#include "component/Widgets.h"
#include "engine/nodes/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "module/shop/ShortcutBuy.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string furnace = "uiLayer/FurnacePanel(Clone)";
const std::string popup = "uiLayer/ShortcutBuy(Clone)";

/// A warrior in the world with the god furnace open.
class GodFurnace : public InWorld {
protected:
    void wear(std::vector<EquipSlot> pieces) { receive(server::equipList{std::move(pieces)}); }
    static EquipSlot worn(std::string id, Area area) {
        return {.id = std::move(id), .bodyId = area, .posId = 1};
    }
    // A tab of 0 means no choice: the window stays on the tab it opens with, the gem. Other
    // numbers go through setTabView. The frame afterwards brings the window up to date before
    // anything is read.
    void open(int tab = 0) {
        FurnacePanel::instance().show();
        if (tab) FurnacePanel::instance().setTabView(tab);
        frame();
    }
    std::string at(std::string_view path) { return text(furnace + "/" + std::string(path)); }
    bool isShown(std::string_view path) { return shown(furnace + "/" + std::string(path)); }
    /// The names of the preview rows, in order.
    std::vector<std::string> previewed() {
        std::vector<std::string> names;
        // Hidden rows stay among the children, so only the active ones are named.
        for (Node* row : node(furnace + "/PreviewScroll/Viewport/Content").children())
            if (row->GetActive()) names.push_back(row->find<Text>("txtName").text());
        return names;
    }
    Color colourOf(std::string_view path) {
        return node(furnace + "/" + std::string(path)).get<Text>().getColor();
    }
};

TEST_F(GodFurnace, OpensOnTheGemTabAndADeepLinkPicksAnother) {
    // Sent before the window opens, so the count must come from the store and not from a refresh
    // of the open window.
    receive(server::furnaceDebrisBaoShi{.num = 500});
    open();
    EXPECT_TRUE(node(furnace + "/Gem").get<Toggle>().isOn());
    EXPECT_EQ(at("txtPreview"), "宝石预览");
    EXPECT_EQ(at("Upgrade/txtUpgrade"), "宝石升级");
    EXPECT_EQ(at("commonView/txtConsume"), "消耗宝石碎片:");
    EXPECT_EQ(at("commonView/txt9"), "100") << "nothing worn: the first gem's step";
    EXPECT_EQ(at("commonView/txt5"), "500");
    EXPECT_TRUE(isShown("Buy"));

    // No frame follows: the labels, costs and buttons of the new tab are expected to be right as
    // soon as the call returns.
    FurnacePanel::instance().setTabView(1);
    EXPECT_EQ(at("txtPreview"), "血符预览");
    EXPECT_EQ(at("commonView/txt9"), "300");
    EXPECT_EQ(colourOf("commonView/txt9"), Color::rgb(0xff0000)) << "none held";
    EXPECT_FALSE(isShown("Buy"));
    EXPECT_FALSE(isShown("nowPropertyList"));
    EXPECT_TRUE(isShown("txtNoProperty")) << "the empty block says why";
    EXPECT_TRUE(isShown("commStarView/tenStarView")) << "the next piece's row, unlit";

    click(furnace + "/Upgrade");
    // The request names the body area alone; it does not say which piece is to be made.
    EXPECT_THAT(sent(), ElementsAre(request::furnaceFurnaceForge{AREA_BLOOD_CHIT}));
}

TEST_F(GodFurnace, ThePreviewListsTheWornTierThenThoseAheadThenThosePassed) {
    // Gem 17 belongs to the fourth of eight tiers. The list therefore starts with that tier, goes
    // on with the fifth to the eighth, and puts the first three, already passed, at the end.
    wear({worn("equip_baoshi_17", AREA_GEM)});
    open();
    EXPECT_THAT(previewed(), ElementsAre("厚土宝石", "两仪宝石", "四象宝石", "七星宝石", "八卦宝石",
                                         "青木宝石", "赤火宝石", "玄水宝石"));
    EXPECT_THAT(at("nowPropertyList/prtxt1"), testing::StartsWith("物理攻击:"));
    EXPECT_FALSE(isShown("txtNoProperty"));
}

TEST_F(GodFurnace, AtAChainsEndNothingIsOfferedAndTheCostIsNone) {
    wear({worn("equip_hudun_40", AREA_SHIELD), worn("equip_yupei_40", AREA_JADE)});
    open(2);
    EXPECT_TRUE(isShown("maxLevel"));
    EXPECT_FALSE(isShown("nextPropertyList"));
    // At the end of a chain there is no cost to miss, so 0 appears in the normal colour although
    // no material is held.
    EXPECT_EQ(at("commonView/txt9"), "0");
    EXPECT_EQ(colourOf("commonView/txt9"), Color::rgb(0xd9c78f));

    FurnacePanel::instance().setTabView(5);
    EXPECT_FALSE(isShown("jadeView/slider"));
    EXPECT_EQ(at("jadeView/deterLevelBody/txtDeterLevel"), "lv.40");
    // The share is half a percent for each jade level: level 40 gives 20%, level 5 gives 2.5%, and
    // level 3 gives 1.50% in the list.
    EXPECT_EQ(at("jadeView/deterLevelBody/txtDescribe"),
              "对玉佩等级低于自身的玩家造成<color=#00ff00>20%</color>威慑伤害");
    EXPECT_FALSE(isShown("commStarView"));
}

TEST_F(GodFurnace, TheJadeBarFillsToTheCostAndNoFurther) {
    wear({worn("equip_yupei_5", AREA_JADE)});
    receive(server::furnaceDebrisJade{.num = 100000});
    open(5);
    EXPECT_EQ(at("jadeView/deterLevelBody/txtDescribe"),
              "对玉佩等级低于自身的玩家造成<color=#00ff00>2.5%</color>威慑伤害");
    // The bar stops at full, while the text beside it still shows the whole count of 100000.
    EXPECT_FLOAT_EQ(node(furnace + "/jadeView/slider/sliderValue").get<Image>().fillAmount(), 1);
    EXPECT_THAT(at("jadeView/slider/txtSliderValue"), HasSubstr("100000/"));

    // Ten is less than the step costs, so the bar is no longer full and the text turns red.
    receive(server::furnaceDebrisJade{.num = 10});
    FurnacePanel::updateHaveNum();
    EXPECT_LT(node(furnace + "/jadeView/slider/sliderValue").get<Image>().fillAmount(), 1);
    EXPECT_EQ(colourOf("jadeView/slider/txtSliderValue"), Color::rgb(0xff0000));
}

TEST_F(GodFurnace, WithNoJadeWornTheLevelIsNoneAndTheListMarksNoRow) {
    open(5);
    EXPECT_EQ(at("jadeView/deterLevelBody/txtDeterLevel"), "lv.0");
    EXPECT_THAT(at("jadeView/deterLevelBody/txtDescribe"), HasSubstr(">0%<"));

    const std::string list = furnace + "/jadeView/deterLevelView/DeterLeveScroll/Viewport/Content";
    click(furnace + "/jadeView/deterLevelBody/levelBtn");
    const std::size_t rows = node(list).children().size();
    // One row for each jade level, from 1 to 40.
    EXPECT_EQ(rows, 40u);
    EXPECT_EQ(text(list + "/#3/txtPercentage"), "1.50%") << "two decimals here";
    // It lies over the tiers' list, and cuts no control of the window in two.
    const Rect over = pixelBox(node(furnace + "/jadeView/deterLevelView"));
    for (const char* control :
         {"txtPreview", "jadeView/switchBtn", "jadeView/deterLevelBody/txtDeterLevel",
          "jadeView/deterLevelBody/levelBtn", "jadeView/deterLevelBody/txtDescribe", "Upgrade"}) {
        const Rect box = pixelBox(node(furnace + "/" + control));
        // A control may lie clear of the list or be covered completely; an intersection smaller
        // than the control means that the list's edge cuts through it.
        EXPECT_TRUE(!over.overlaps(box) || over.intersection(box) == box) << control;
    }
    // Nothing of the window below shows through the list, nor the tiers' scroll bar beside it, until it
    // closes.
    Node& below = node(furnace + "/PreviewScroll/Viewport/Content/#1/txtName");
    const auto pixelOver = [&] {
        const Vec2 centre = Stage::instance().toPixels(below.worldRect().center());
        return picture().at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    };
    // Takes the colour at the middle of the name below, hides the name and takes the colour again.
    // If the list lets nothing through, both are equal.
    const std::uint32_t covered = pixelOver();
    below.SetActive(false);
    EXPECT_EQ(pixelOver(), covered);
    // Shown again, so that the rest of the test works with the window as it was.
    below.SetActive(true);
    const auto barAlpha = [&] {
        return node(furnace + "/PreviewScroll/Scrollbar").getComponent<CanvasGroup>()->alpha;
    };
    EXPECT_EQ(barAlpha(), 0.0f);

    // Built once: a later showing only marks the worn level again.
    click(furnace + "/jadeView/deterLevelView/Close");
    EXPECT_EQ(barAlpha(), 1.0f);
    wear({worn("equip_yupei_3", AREA_JADE)});
    FurnacePanel::updateVeiw();
    click(furnace + "/jadeView/deterLevelBody/levelBtn");
    // The same number of rows as before means that the second opening added none. The third row
    // now has the colour of the worn level and the second has the ordinary one.
    EXPECT_EQ(node(list).children().size(), rows);
    EXPECT_EQ(node(list + "/#3/txtLevel").get<Text>().getColor(), Color::rgb(0xe7cc99));
    EXPECT_EQ(node(list + "/#2/txtLevel").get<Text>().getColor(), Color::rgb(0x927457));

    // Tab 5 is already selected. Choosing it again must still close the list.
    FurnacePanel::instance().setTabView(5);
    EXPECT_FALSE(isShown("jadeView/deterLevelView")) << "a tab selection closes it";
}

TEST_F(GodFurnace, TheMeritListLeadsToItsPlaces) {
    open(5);
    // The button swaps the tiers for the places where jade material is earned and renames itself;
    // the second click further down swaps them back.
    click(furnace + "/jadeView/switchBtn");
    EXPECT_EQ(at("txtPreview"), "获得方式");
    EXPECT_EQ(at("jadeView/switchBtn/Text"), "返回列表");
    EXPECT_THAT(texts(furnace + "/MeritsScroll"),
                ElementsAre("密境夺宝", "王者战场", "沙城争霸", "称霸天下"));
    EXPECT_FALSE(isShown("PreviewScroll"));
    // Choosing a place sends exactly one message and leaves the furnace open.
    click(furnace + "/MeritsScroll/Viewport/Content/#2");
    EXPECT_EQ(sent().size(), 1u) << "the flight to the NPC";
    EXPECT_TRUE(shown(furnace));

    click(furnace + "/jadeView/switchBtn");
    EXPECT_EQ(at("txtPreview"), "玉佩预览");
    EXPECT_TRUE(isShown("PreviewScroll"));
}

TEST_F(GodFurnace, ThePreviewStandsInTheMiddleOfItsPanel) {
    // The four tiers of the blood chit in a square, the eight of the gem in rows of three.
    for (const auto& [tab, columns] : {std::pair(1, 2), std::pair(3, 3)}) {
        open(tab);
        const Node& content = node(furnace + "/PreviewScroll/Viewport/Content");
        // Starts from the first card and grows to enclose the others. Starting from an empty
        // rectangle would draw the origin into the block.
        Rect block = content.children().front()->worldRect();
        for (const Node* card : content.children())
            block = {glm::min(block.min, card->worldRect().min), glm::max(block.max, card->worldRect().max)};
        const float width = content.children().front()->worldRect().size().x;
        // Columns of equal width with gaps of 12 between them: two columns measure twice the width
        // plus 12, three measure three times the width plus 24.
        EXPECT_NEAR(block.size().x, columns * width + (columns - 1) * 12, 0.5f) << tab;
        EXPECT_NEAR(block.center().x, node(furnace + "/intensifyBg").worldRect().center().x, 0.5f) << tab;
    }
}

TEST_F(GodFurnace, APushForAnotherSlotRewritesTheSameCosts) {
    receive(server::furnaceDebrisBaoShi{.num = 50});
    open();
    // A large count for another slot must not appear in the costs of the gem tab, which is still
    // open.
    receive(server::furnaceDebrisHunZhu{.num = 9000});
    EXPECT_EQ(at("commonView/txt5"), "50");
    receive(server::furnaceDebrisBaoShi{.num = 120});
    EXPECT_EQ(at("commonView/txt5"), "120");
    // The first gem costs 100, so with 120 held the count is in the normal colour.
    EXPECT_EQ(colourOf("commonView/txt5"), Color::rgb(0xd9c78f));
}

TEST_F(GodFurnace, TheQuickBuyPopupHandsTheBuyButtonBackAndATabChangeShutsIt) {
    open();
    click(furnace + "/Buy");
    EXPECT_TRUE(shown(popup));
    EXPECT_FALSE(isShown("Buy"));
    // Where the furnace places it, it ends inside the window's frame, clear of it and of its corner
    // ornaments, and stands clear of the upgrade button below it.
    const Rect box = node(popup).worldRect();
    EXPECT_EQ(node(popup).getPos().x, 337);
    EXPECT_NEAR(box.max.x, node(furnace).worldRect().max.x - 22, .01f);
    EXPECT_GE(box.min.y - node(furnace + "/Upgrade").worldRect().max.y, 8);
    // Buying closes the popup, and its callback shows the furnace's own button, which was hidden
    // while the popup stood in its place.
    click(popup + "/Buy");
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(isShown("Buy")) << "the popup called back";
    EXPECT_TRUE(node(furnace + "/Buy").find("scene.obj.UISprite"));

    click(furnace + "/Buy");
    // A change of tab is the other way out: the popup shuts without a purchase, and the button is
    // back because this tab has one. The blood chit's tab, chosen next, has none.
    FurnacePanel::instance().setTabView(4);
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(isShown("Buy"));
    FurnacePanel::instance().setTabView(1);
    EXPECT_FALSE(isShown("Buy"));
}

/// A mage reads the mage's chains.
class MageFurnace : public GodFurnace {
protected:
    // Set before SetUp runs, so the hero is a mage from the start.
    MageFurnace() { newcomer.role.job = JOB_MASTER; }
};

TEST_F(MageFurnace, SeesTheMagesBloodChits) {
    open(1);
    EXPECT_THAT(previewed(), ElementsAre("太初血符.法", "玄黄血符.法", "乾坤血符.法", "混元血符.法"));
}

} // namespace
} // namespace jade
