/*
 * Checks the item tips: which lines and buttons appear for an item in a given place, what each
 * button sends, and how the windows are measured and placed. A test either opens a tip directly
 * with a request that names the item and its place, or fills the bag and clicks a slot, which also
 * brings in use limits and the comparison with worn pieces. Sizes are read a frame after opening.
 * Further tests cover the suit window, which fits itself to its texts.
 */
#include "BagFixture.h"
#include "component/Grid.h"
#include "engine/core/Clock.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "harness/Flaws.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "module/bag/Tips/SuitTips.h"
#include "module/guild/GuildEvents.h"
#include "store/PlayerManager.h"
#include "support/DrawnPieces.h"

namespace jade {
namespace {

using paths::tips;
using testing::IsSupersetOf;
using testing::StartsWith;

class ItemTips : public WithBag {
protected:
    void open(ItemTipsViewData request) {
        ItemPanel::open(std::move(request));
        frame();
    }
    float heightOf(const std::string& path) { return node(path).getSize().y; }
    Color colorOf(const std::string& line) {
        return node(tips + "/common/" + line + "/value").get<Text>().getColor();
    }
    std::vector<std::string> attributes() { return texts(tips + "/equipNode/attrNode"); }
    // Sets the value outright, so a test can pick an exact count, 0 included. A click on the
    // slider lands in its middle.
    void slideTo(double count) { node(tips + "/item/Slider").get<Slider>().setValue(count); }

    /// Each window's background, from left to right.
    std::vector<Node*> openTips() {
        // Collects the tips that are open in the top layer; after closing the list is empty.
        // Sorting by x makes the result independent of the order in the node tree, so a worn
        // piece's tip comes before the offered one's.
        std::vector<Node*> windows;
        for (ItemPanel* window : UIManager::layer(UILayer::topLayer).getComponentsInChildren<ItemPanel>())
            windows.push_back(window->find("Bg"));
        std::ranges::sort(windows, {}, [](Node* window) { return window->worldPosition().x; });
        return windows;
    }
};

TEST_F(ItemTips, AnySlotOpensAPreviewWhoseTimeRunsDownToZero) {
    const auto now = static_cast<std::int64_t>(clock().unixTime());
    Node& slot = build("<Slot/>");
    // The time is an absolute Unix time in seconds. 90,001 seconds are one day (86,400), one hour
    // (3,600) and one second to spare, so the label still begins with 1 day, 1 hour, 0 minutes
    // when it is read.
    slot.get<Grid>().onInit({.id = "item_wangzhe_6", .bind = 1, .time = now + 90'001});
    click(slot);
    EXPECT_THAT(texts(tips + "/common"), IsSupersetOf({"王者礼包", "已绑定", "道具"}));
    EXPECT_THAT(text(tips + "/common/time/value"), StartsWith("1天1时0分"));
    EXPECT_EQ(node(tips + "/common/quality").childCount(), 1);
    EXPECT_FALSE(shown(tips + "/use"));

    // Opened over the previous tip, so the quality effect of the first item must be gone. This
    // item asks for a rebirth, shown in the colour of an unmet condition, and the level line gives
    // way to it.
    open({.itemData = makeItem({.id = "item_gjlh", .time = now + 2})});
    EXPECT_EQ(node(tips + "/common/quality").childCount(), 0);
    EXPECT_EQ(text(tips + "/common/rebirth/value"), "4转");
    EXPECT_EQ(colorOf("rebirth"), ItemTipsProxy::noActiveColor);
    EXPECT_FALSE(shown(tips + "/common/level"));
    // Waits past the two seconds left: the countdown must stop at zero and not turn negative.
    wait(4);
    EXPECT_EQ(text(tips + "/common/time/value"), "0天0时0分0秒");

    // An id without a row is logged, and the tip that was open until now disappears too, so no
    // stale item stays on screen.
    open({.itemData = makeItem({.id = "item_unheardOf"})});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_unheardOf")));
    EXPECT_FALSE(shown(tips));
}

TEST_F(ItemTips, EachPlaceHasItsButtonWhichSendsItsRequestAndCloses) {
    // Slot 7 and key "g7" are both in play because the requests differ in what they name: wearing
    // and storing go by slot, while deleting and using go by key.
    const ItemPtr sword = makeItem(stack(7, "equip_1_1_60"));
    // The count sent for the sword is 0, as a piece has no count to choose, and a stack of 9
    // without a chosen count sends a use of 1. Two of the items bypass the ordinary use request:
    // one calls the team, the other the guild. A worn piece is named by area and position, here 4
    // and 2.
    const struct {
        TipType type;
        ItemPtr item;
        std::string button;
        wire::Message request;
    } cases[] = {
        {TipType::bag, sword, "puton", request::equipPutOn{7}},
        {TipType::bag, sword, "discarded", request::bagDel{1, "g7", 0}},
        {TipType::bag, makeItem(stack(7, "item_dhd", 9)), "use", request::itemUse{"g7", "item_dhd", 1}},
        {TipType::bag, makeItem(stack(7, "item_zjzhl")), "use", request::teamCall{}},
        {TipType::bag, makeItem(stack(7, "item_gjhhzjl")), "use", request::guildCall{2}},
        {TipType::body, makeItem(piece("equip_1_4_66", AREA_RING, 2)), "Dismount",
         request::equipPutOff{4, 2}},
        {TipType::bagSort, sword, "putto", request::bagPutToStore{7}},
        {TipType::Sort, sword, "putfrom", request::bagPutFromStore{7}},
        {TipType::PreciousSort, sword, "preputto", request::bagPutFromDigsStore{7}},
    };
    for (const auto& [type, item, button, expected] : cases) {
        SCOPED_TRACE(button);
        open({.itemData = item, .tipType = type, .bagEnum = BagKind::Bag, .gridId = 7});
        EXPECT_THAT(findFlaws(node(tips)), IsEmpty());
        click(tips + "/" + button);
        EXPECT_THAT(sent(), ElementsAre(expected));
        EXPECT_FALSE(shown(tips));
    }

    // The same place without a gridId: the slot is unknown, so the button logs an error, sends
    // nothing and leaves the tip open.
    open({.itemData = sword, .tipType = TipType::Sort});
    click(tips + "/putfrom");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("[onPutfrom error]")));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(shown(tips));

    // The guild's buttons send no request themselves. They raise an event with the item's key and
    // leave the rest to whoever listens.
    std::vector<std::string> heard;
    EventManager::AddListener(events::donateItem,
                              [&](const std::string& key) { heard.push_back("gives " + key); });
    EventManager::AddListener(events::swapItem,
                              [&](const std::string& key) { heard.push_back("takes " + key); });
    open({.itemData = sword, .tipType = TipType::guildBag});
    click(tips + "/donate");
    open({.itemData = sword, .tipType = TipType::guildStore});
    click(tips + "/swop");
    EXPECT_THAT(heard, ElementsAre("gives g7", "takes g7"));
}

// On the wearer's own body the tip is 78 taller than on another player's, although the medal has
// no button to take it off. The room is reserved by the place, not by the button being visible.
TEST_F(ItemTips, AWornMedalKeepsTheRoomOfAButtonThatItLacks) {
    const ItemPtr medal = makeItem(piece("equip_xunzhang_3", AREA_MEDAL));
    open({.itemData = medal, .tipType = TipType::otherPlayerBody});
    const float bare = heightOf(tips);
    open({.itemData = medal, .tipType = TipType::body});
    EXPECT_FLOAT_EQ(heightOf(tips), bare + 78);
    EXPECT_FALSE(shown(tips + "/Dismount"));
    EXPECT_FALSE(shown(tips + "/equipNode/streng"));
}

TEST_F(ItemTips, TheSliderStopsAtTheUsesLeftToday) {
    // Uses are counted per group, not per item: the stack item_S_bars draws on item_bars.
    openBag({stack(1, "item_jzs", 10), stack(2, "item_S_bars", 50), stack(3, "item_zxfjh", 5000)},
            {{"item_jzs", 6}, {"item_bars", 20}});
    clickSlot(1);
    // Six of ten uses are spent, so the slider ends at 4 although the stack holds 10. The click in
    // its middle then picks 2, and that is the count sent.
    EXPECT_EQ(text(tips + "/common/remain/value"), "4/10");
    EXPECT_EQ(text(tips + "/item/Slider/totalNum"), "4/4");
    click(tips + "/item/Slider");
    EXPECT_EQ(text(tips + "/item/Slider/totalNum"), "2/4");
    click(tips + "/use");

    clickSlot(2);
    EXPECT_EQ(text(tips + "/common/remain/value"), "0/20");
    EXPECT_FALSE(shown(tips + "/item/Slider"));
    click(tips + "/close");
    // The higher level doubles this group's limit from 20 to 40. With 20 spent, 20 are open again,
    // and reopening the tip is enough to see it.
    PlayerManager::setVipLv(2);
    clickSlot(2);
    EXPECT_EQ(text(tips + "/common/remain/value"), "20/40");
    click(tips + "/close");

    // A stack of 5000 is sent as 1023, the most that one request carries. The direct call below
    // goes without a tip and keeps its own count of 1.
    clickSlot(3);
    click(tips + "/use");
    ItemPanel::useProp({.itemData = makeItem(stack(3, "item_zxfjh", 5000)), .cnt = 1});
    EXPECT_THAT(sent(),
                ElementsAre(request::itemUse{"g1", "item_jzs", 2}, request::itemUse{"g3", "item_zxfjh", 1023},
                            request::itemUse{"g3", "item_zxfjh", 1}));
}

TEST_F(ItemTips, ATipsEdgesCutNoLineOfTheBagUnderIt) {
    // Tips of several heights over the bag, the tallest with a count slider and two texts.
    openBag({stack(1, "item_S_bars", 25), stack(2, "item_futou", 10), stack(3, "item_jzs", 10),
             stack(4, "item_sclb"), stack(5, "equip_1_1_60")});
    for (int slot = 1; slot <= 5; ++slot)
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            clickSlot(slot);
            frame();
            // The tip must lie wholly on the screen, and neither its upper nor its lower edge may
            // run through a line of text. Text entirely covered or entirely free is fine. With
            // letters from y 100 to 120, an edge at 110 would fail while one at 120 would pass,
            // since both comparisons are strict.
            const Rect tip = node(tips).worldRect();
            EXPECT_TRUE(node("topLayer").worldRect().intersection(tip) == tip) << slot << " at " << width;
            for (const auto& [line, letters] : readablePieces(node("uiLayer"))) {
                // Letters that lie wholly to the left or right of the tip can't be cut by these
                // edges, so they are passed over.
                if (!line->getComponent<Text>() || letters.max.x <= tip.min.x || letters.min.x >= tip.max.x)
                    continue; // a line of text, not a slot: a tip covers a part of some slots whatever its
                              // place
                for (const float edge : {tip.min.y, tip.max.y})
                    EXPECT_FALSE(letters.min.y < edge && edge < letters.max.y)
                        << line->path() << " under slot " << slot << "'s tip at " << width;
            }
            click(tips + "/close");
        }
}

TEST_F(ItemTips, DiscardingAsksForWhatIsBoundAndNeverSendsAChoiceOfNone) {
    openBag({stack(1, "item_ym", 5, true), stack(2, "equip_1_1_60")});
    clickSlot(1);
    EXPECT_EQ(text(tips + "/discarded"), "销毁");
    // A choice of none leads nowhere: no question is asked and nothing goes out. This matters
    // because 0 is also the count sent for a piece, as for the sword below.
    slideTo(0);
    click(tips + "/discarded");
    EXPECT_FALSE(shown(paths::question));

    slideTo(3);
    click(tips + "/discarded");
    EXPECT_FALSE(shown(tips));
    EXPECT_THAT(sent(), IsEmpty());
    // Another stack is opened and closed while the question is still waiting. Confirming must
    // delete 3 of "g1", as chosen before, so the question has to keep its own key and count and
    // not read them from the tip last shown.
    open({.itemData = makeItem(stack(9, "item_ym", 99)), .tipType = TipType::bag});
    click(tips + "/close");
    click(paths::question + "/confirm");

    // The sword isn't bound, so its request goes out at once without a question.
    clickSlot(2);
    click(tips + "/discarded");
    EXPECT_THAT(sent(), ElementsAre(request::bagDel{1, "g1", 3}, request::bagDel{1, "g2", 0}));
}

TEST_F(ItemTips, ARenameCardAsksForAShortName) {
    openBag({stack(1, "item_rename")});
    clickSlot(1);
    click(tips + "/use");
    EXPECT_THAT(texts("uiLayer/inputPanel(Clone)"), IsSupersetOf({"角色改名", "请输入新的角色名，最多7个字"}))
        << "the dialog says what it asks for";
    // Eight characters are typed and the first seven arrive. The request also names the card by
    // key and id.
    type("uiLayer/inputPanel(Clone)/Input", "一二三四五六七八");
    click("uiLayer/inputPanel(Clone)/confirm");
    EXPECT_THAT(sent(), ElementsAre(request::roleRename{"一二三四五六七", "g1", "item_rename"}));
}

// With no ring worn there is nothing to compare, so a single tip opens. With both positions
// filled, the level 20 ring in position 2 is the one shown, not the level 66 ring in position 1;
// the take-off request {4, 2} proves it.
TEST_F(ItemTips, ARingIsComparedWithTheWeakerOfThoseWorn) {
    openBag({stack(1, "equip_1_4_50"), stack(2, "item_dhd")});
    clickSlot(1);
    EXPECT_EQ(openTips().size(), 1);
    click(tips + "/close");

    receive(server::equipList{{piece("equip_1_4_66", AREA_RING, 1), piece("equip_1_4_20", AREA_RING, 2)}});
    clickSlot(1);
    const std::vector<Node*> windows = openTips();
    ASSERT_EQ(windows.size(), 2);
    Node &worn = *windows[0], &offered = *windows[1];
    EXPECT_EQ(worn.worldPosition().x, -240);
    EXPECT_EQ(offered.worldPosition().x, 240);
    // The two tips share one layout: the worn one carries the "state" mark and the offered one the
    // close button.
    EXPECT_TRUE(worn.find("state")->isShown() && !worn.find("close")->isShown());
    EXPECT_TRUE(offered.find("close")->isShown() && !offered.find("state")->isShown());
    click(*worn.find("Dismount"));
    EXPECT_THAT(sent(), ElementsAre(request::equipPutOff{4, 2}));
    EXPECT_THAT(openTips(), IsEmpty());

    clickSlot(1);
    // This uses the node found before the tips were closed, so it relies on the windows being kept
    // and reused. Closing the offered tip closes its companion too.
    click(*offered.find("close"));
    EXPECT_THAT(openTips(), IsEmpty());
    clickSlot(2);
    // An item that has no worn counterpart must stand in the middle again, not at the 240 left
    // from the comparison.
    EXPECT_EQ(node(tips).worldPosition().x, 0);
    tap(centerOf(paths::bag + "/Store"));
    EXPECT_THAT(openTips(), IsEmpty());
}

TEST_F(ItemTips, APieceShowsItsUpgradesAndMeasuresItself) {
    // The piece belongs to another class, so its job line has the inactive colour while its sex
    // line is active. Level 5 lights stars 1 to 5 of the eight that are shown.
    open({.itemData = makeItem(
              {.id = "equip_2_1_60", .equipData = EquipData{.strengLv = 5, .ghostLv = 2, .xingyun = 3}})});
    EXPECT_EQ(colorOf("job"), ItemTipsProxy::noActiveColor);
    EXPECT_EQ(colorOf("sex"), ItemTipsProxy::activeColor);
    const std::string star = tips + "/equipNode/streng/imgStartLight_";
    EXPECT_EQ(image(star + "5"), ItemTipsProxy::lightStar);
    EXPECT_EQ(image(star + "6"), ItemTipsProxy::normalStar);
    EXPECT_TRUE(shown(star + "8") && !shown(star + "9"));
    EXPECT_EQ(text(tips + "/equipNode/ghost/txtper"), "2/6");
    EXPECT_THAT(attributes(),
                ElementsAre("魔法攻击: 68-150", StartsWith("+"), StartsWith("+"), "准确: 3", "幸运: 3"));
    EXPECT_THAT(texts(tips + "/equipNode/desNode"), ElementsAre("回收可获得120000经验"));
    const float description = node(tips + "/equipNode/desNode/#1").get<Text>().preferredHeight();
    // The fixed parts come to 335, and the description adds its own measured height.
    EXPECT_FLOAT_EQ(heightOf(tips), 158 + 62 + (21 + 24 + 12 + 26) + 12 + description + 20);

    // Without a description the line above it goes as well. Together with the missing upgrade
    // lines, this brings the height down to 285.
    open({.itemData = makeItem({.id = "equip_1_21_5080"})});
    EXPECT_FALSE(shown(tips + "/equipNode/desLine"));
    EXPECT_FLOAT_EQ(heightOf(tips), 158 + 62 + (21 + 24) + 20);
}

TEST_F(ItemTips, AWornGodPieceListsEveryBlockAndScrolls) {
    EquipSlot helmet = piece("equip_1_2_1104", AREA_HELMET);
    helmet.equipData.baptize.maxHp = 40;
    receive(server::equipList{{helmet}});
    // The reply lists one stone at level 2. The attack stone isn't in it, yet has a line at level
    // 1, so the tip fills in what the server leaves out.
    receive(server::soulstoneInfo{{{.tab = 1, .list = {{1, 2}}}}});
    open({.itemData = makeItem(helmet), .tipType = TipType::body});
    EXPECT_THAT(attributes(), IsSupersetOf({"洗炼属性:", "生命: 40", "洗练套装1级:", "未激活", "魂石属性:",
                                            "生命魂石（2级）生命:343", "攻击魂石（1级）物理攻击:6 - 12",
                                            "神1套装(1/8)", "[8]生命：1272"}));
    // The blocks together are higher than the window may get, so it stops at 720 and the attribute
    // list has to scroll.
    EXPECT_FLOAT_EQ(heightOf(tips), 720);
    const std::string list = tips + "/equipNode/attrNode";
    drag(centerOf(list), centerOf(list) + Vec2(0, 100));
    EXPECT_GT(node(list + "/Content").anchoredPosition().y, 50);
    click(tips + "/close");

    // Opening another tip must return the list to its top. On another player's piece, the suit
    // isn't counted from the viewer's own equipment (0 of 8, not 1), and the viewer's soulstones
    // are left out.
    open({.itemData = makeItem(helmet), .tipType = TipType::otherPlayerBody, .job = JOB_MASTER});
    EXPECT_EQ(node(list + "/Content").anchoredPosition().y, 0);
    EXPECT_THAT(attributes(), Contains("神1套装(0/8)"));
    EXPECT_THAT(attributes(), Not(Contains("魂石属性:")));
    open({.itemData = makeItem(helmet), .tipType = TipType::bag});
    EXPECT_EQ(attributes().at(attributes().size() - 2), "生命: 40");
}

TEST_F(ItemTips, TheTopSuitIsCountedOnlyOnItsWearer) {
    const EquipSlot blade = piece("equip_0_1_2100", AREA_WEAPON);
    receive(server::equipList{{blade, piece("equip_0_2_2100", AREA_CLOTHING)}});
    // Counts the rows whose lamp is shown and whose text starts with the active colour. Not every
    // row has a lamp, so the null test must come before the other two.
    const auto litLamps = [&] {
        return std::ranges::count_if(node(tips + "/equipNode/attrNode/Content").children(), [](Node* row) {
            const Node* lamp = row->find("status");
            return lamp && lamp->isShown() && row->find<Text>("base").text().starts_with("<color=#FF8811FF>");
        });
    };
    // Two of six pieces are worn, which reaches the step for two and lights one lamp. The same
    // blade seen in the bag counts as 0 of 0 and lights none.
    open({.itemData = makeItem(blade), .tipType = TipType::body});
    EXPECT_THAT(attributes(), IsSupersetOf({"镇岳套装(2/6)", "镇岳[2]内功恢复值：500"}));
    EXPECT_EQ(litLamps(), 1);
    open({.itemData = makeItem(blade), .tipType = TipType::bag});
    EXPECT_THAT(attributes(), Contains("镇岳套装(0/0)"));
    EXPECT_EQ(litLamps(), 0);
}

TEST_F(ItemTips, TheSuitWindowGrowsWithItsTextsAndShrinksAgain) {
    const std::string window = "uiLayer/SuitTip(Clone)";
    SuitTips& suit = SuitTips::instance();
    suit.show();
    // Measured before any text is set, as the height that the window must fall back to at the end.
    const float least = heightOf(window + "/Bg");
    // The strings hold a backslash followed by an "n", not a line break, so the window has to turn
    // these into lines itself before it can measure them.
    suit.updateSuitData("神1套装", "一\\n二\\n三", "甲", "乙\\n丙\\n丁");
    frame();
    const Rect box = node(window + "/Bg/atrr_bg").worldRect();
    const Rect description = node(window + "/Bg/txtDescribe").worldRect();
    // y grows upward, so min.y is a lower edge. The last text must end above the bottom of its
    // box, the description starts 10 below that box, and the window's background must reach below
    // the description.
    EXPECT_GT(node(window + "/Bg/nextEquipEquip").worldRect().min.y, box.min.y);
    EXPECT_NEAR(description.max.y, box.min.y - 10, 0.01);
    EXPECT_GT(description.min.y, node(window + "/Bg").worldRect().min.y);
    suit.updateSuitData("神1套装", "", "", "");
    EXPECT_EQ(heightOf(window + "/Bg"), least);
    click(window + "/close");
    EXPECT_FALSE(shown(window));
}

} // namespace
} // namespace jade
