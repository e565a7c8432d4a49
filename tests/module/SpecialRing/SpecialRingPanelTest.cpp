/*
 * Opens the ring window in a world where the test plays the server, and checks its forge view, its
 * chain list and the packs sold beside them. The worn ring decides nearly everything shown: it
 * comes in through wear() or change(), is looked up in the chain of the role's class and the
 * chosen tab, and from there sets the stars, costs, button text and list order. Costs also follow
 * the bag and the elite count while the window stays open.
 */
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/ui/Image.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingList.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/shop/ShopTables.h"
#include "store/PlayerManager.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

const std::string window = "uiLayer/SpecialRingPanel(Clone)";
const std::string forge = window + "/SpecialRingAttr(Clone)";
const std::string chain = window + "/SpecialRingList(Clone)";
const std::string rows = chain + "/ScrollView/Viewport/Grid";

/// A warrior in the world, with the ring window to open.
class RingWindow : public InWorld {
protected:
    // Sends the complete list of worn pieces, unlike change(), which updates a single one.
    void wear(std::vector<EquipSlot> pieces) { receive(server::equipList{std::move(pieces)}); }
    /// As a forge changes it, while the window is open.
    void change(EquipSlot piece) { receive(server::equipUpdate{.updatelist = {std::move(piece)}}); }
    // The default area is that of the class ring on the first tab; a revival ring must be given
    // AREA_TOJUE2.
    static EquipSlot ring(std::string id, Area area = AREA_TOJUE) {
        return {.id = std::move(id), .bodyId = area, .posId = 1};
    }
    void open() {
        EventManager::Notify(events::openSpecialRingPanel);
        frame();
    }
    void openList() {
        open();
        click(window + "/btnMore");
    }
    /// The stars lit, of ten.
    int litStars() {
        int lit = 0;
        for (int star = 1; star <= 10; ++star)
            if (!node(fmt::format("{}/starRow/{}", forge, star)).get<Image>().grey) ++lit;
        return lit;
    }
    /// The names of the rings that the list has placed, from the top.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        // An entry holds the row before its ring, because that row carries the ring's price, so
        // the ring itself is named by nextId. With 1_1 worn, the first entry is the no-ring row
        // and reads as 1_1 got.
        for (const auto& entry : SpecialRingList::instance().entries())
            names.push_back(entry.cfg->nextId + (entry.state == SpecialRingList::GOT ? " got" : ""));
        return names;
    }
};

TEST_F(RingWindow, WithNoRingWornTheWarriorSeesTheFirstParalysisRingAndItsCost) {
    open();
    EXPECT_EQ(text(window + "/Paralysis/Label"), "麻\n痹");
    EXPECT_TRUE(node(window + "/Paralysis").get<Toggle>().isOn());
    EXPECT_EQ(text(window + "/header/txtRingName"), "1阶1星麻痹戒指");
    EXPECT_EQ(text(window + "/header/txtTitle"), "待激活特戒")
        << "the header offers the ring, it is not worn";
    EXPECT_FALSE(shown(forge + "/nowRing/imgIcon"));
    EXPECT_EQ(text(forge + "/nowRing/txtAttr"), "");
    EXPECT_TRUE(shown(forge + "/nowRing/txtNone")) << "the empty part says that nothing is worn";
    EXPECT_TRUE(shown(forge + "/nextRing/imgIcon"));
    EXPECT_FALSE(shown(forge + "/nextRing/txtEnd"));
    EXPECT_THAT(text(forge + "/nextRing/txtAttr"), HasSubstr("生命"));
    // A cost is green when the amount held reaches the need, so 0 of 3 is red while 0 of 0 is
    // green.
    EXPECT_EQ(text(forge + "/txtDebris"), "特戒碎片(<color=#FF0000FF>0</color>/3)");
    EXPECT_EQ(text(forge + "/txtElite"), "特戒精华(<color=#00FF00FF>0</color>/0)");
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(text(forge + "/upSteps"), "立即进阶");

    // The request goes out although no debris is held: the window does not test the cost before
    // sending.
    click(forge + "/upSteps");
    EXPECT_THAT(sent(), ElementsAre(request::ringRingForge{SpecialRingModel::RING_MABI}));
}

TEST_F(RingWindow, TheElitePacksAreSoldFromTheHiddenShopTabAndUsedAtOnce) {
    open();
    EXPECT_EQ(text(window + "/elite1/txtPrice"), "20");
    EXPECT_EQ(text(window + "/elite3/txtPrice"), "1800");
    EXPECT_EQ(image(window + "/elite2/imgMoney"), "UI/Common/gold");
    EXPECT_TRUE(find(window + "/elite2/grid/Grid(Clone)"));
    click(window + "/elite2/btnBuy");
    // The last field is 1, where the quick buy of the soul stones sends 0; these packs are used as
    // soon as they are bought.
    EXPECT_THAT(sent(), ElementsAre(request::shopBuy{"item_ztejiejh", 1, 0, 1}));

    click(window + "/Close");
    EXPECT_FALSE(shown(window));
    EXPECT_FALSE(find(window + "/elite2/grid/Grid(Clone)")) << "the slots went back";
}

TEST_F(RingWindow, TheStarsAndTheButtonFollowTheWornRing) {
    struct Case {
        std::string ring;
        int lit;
        std::string button;
    };
    // The button text tells whether the next ring begins a new step: 1_10 leads to 2_1, while 3_4
    // leads to 3_5 within its step. The last ring lights all ten stars and has no next step to
    // begin.
    for (const Case& each :
         {Case{"equip_zs_mabi_1_10", 10, "立即进阶"}, Case{"equip_zs_mabi_3_4", 4, "立即升级"},
          Case{"equip_zs_mabi_10_10", 10, "立即升级"}}) {
        wear({ring(each.ring)});
        open();
        EXPECT_EQ(text(window + "/header/txtTitle"), "当前特戒") << each.ring;
        EXPECT_EQ(litStars(), each.lit) << each.ring;
        EXPECT_EQ(text(forge + "/upSteps"), each.button) << each.ring;
        EXPECT_TRUE(shown(forge + "/nowRing/imgIcon")) << each.ring;
        EXPECT_FALSE(shown(forge + "/nowRing/txtNone")) << each.ring;
    }
    // These checks lean on the last case of the loop, whose ring is still worn and whose window is
    // still open.
    EXPECT_TRUE(shown(forge + "/nextRing/txtEnd")) << "the last ring";
    EXPECT_FALSE(shown(forge + "/nextRing/imgIcon"));
    EXPECT_EQ(text(forge + "/txtElite"), "特戒精华(<color=#00FF00FF>0</color>/0)");
}

TEST_F(RingWindow, TheCostsTurnGreenAtTheNeedAndFollowTheEliteAndTheBag) {
    wear({ring("equip_zs_mabi_1_1")});
    // One below the need of 60, so that the next reply tests the exact point where the colour
    // turns.
    receive(server::ringEliteRing{.num = 59});
    open();
    EXPECT_EQ(text(forge + "/txtElite"), "特戒精华(<color=#FF0000FF>59</color>/60)");
    receive(server::ringEliteRing{.num = 60});
    EXPECT_EQ(text(forge + "/txtElite"), "特戒精华(<color=#00FF00FF>60</color>/60)");

    // Ring 1_10 needs 9 debris to go on. The text must follow first the new ring and then the bag,
    // without the window being opened again.
    change(ring("equip_zs_mabi_1_10"));
    EXPECT_EQ(text(forge + "/txtDebris"), "特戒碎片(<color=#FF0000FF>0</color>/9)")
        << "the worn list changed";
    receive(server::bagUpdate{.bagEnum = 1,
                              .updateList = {{.grid = "g1", .id = "item_tjsp", .index = 1, .cnt = 9}}});
    EXPECT_EQ(text(forge + "/txtDebris"), "特戒碎片(<color=#00FF00FF>9</color>/9)");
}

TEST_F(RingWindow, TheChainListShowsTheWornRingThenSixAheadThenThoseBelow) {
    openList();
    EXPECT_FALSE(shown(forge));
    EXPECT_TRUE(shown(window + "/btnReturn"));
    EXPECT_THAT(listed(), ElementsAre("equip_zs_mabi_1_1", "equip_zs_mabi_1_2", "equip_zs_mabi_1_3",
                                      "equip_zs_mabi_1_4", "equip_zs_mabi_1_5", "equip_zs_mabi_1_6"));
    EXPECT_EQ(image(rows + "/#1/imgState"), "UI/SpecialRing/SpecialRingList/notGet");
    // The two numbers come from different rows. debrisNum is what leaving the ring costs, 0 for
    // 1_1, while the cost line is the price of reaching it, 3 from the no-ring row.
    EXPECT_EQ(text(rows + "/#1/debrisNum"), "0");
    EXPECT_THAT(text(rows + "/#1/cost/txtDebris"), HasSubstr("</color> x3")) << "the no-ring row's price";

    // The worn ring is placed in front of the six ahead of it, which makes seven entries, and it
    // shows no cost because it is already owned.
    change(ring("equip_zs_mabi_1_1"));
    EXPECT_THAT(listed(), ElementsAre("equip_zs_mabi_1_1 got", "equip_zs_mabi_1_2", "equip_zs_mabi_1_3",
                                      "equip_zs_mabi_1_4", "equip_zs_mabi_1_5", "equip_zs_mabi_1_6",
                                      "equip_zs_mabi_1_7"));
    EXPECT_EQ(image(rows + "/#1/imgState"), "UI/SpecialRing/SpecialRingList/already");
    EXPECT_FALSE(shown(rows + "/#1/cost"));
    EXPECT_THAT(text(rows + "/#2/cost/txtElite"), HasSubstr("</color> x60"));

    change(ring("equip_zs_mabi_1_9"));
    // The second row is now 1_10, whose own step to 2_1 takes 9 debris.
    EXPECT_EQ(text(rows + "/#2/debrisNum"), "9") << "the tenth star's step out costs debris";

    change(ring("equip_zs_mabi_10_10"));
    const auto& entries = SpecialRingList::instance().entries();
    // Nothing lies ahead of the last ring, so the list is that ring and the 99 below it, in rising
    // order from 1_1 to 10_9.
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front().cfg->nextId, "equip_zs_mabi_10_10");
    EXPECT_EQ(entries[1].cfg->nextId, "equip_zs_mabi_1_1");
    EXPECT_EQ(entries.back().cfg->nextId, "equip_zs_mabi_10_9");
    // Cells are made for the visible part of the list and not for each of the 100 entries.
    EXPECT_LE(node(rows).children().size(), 10u) << "about a page of cells";

    click(window + "/btnReturn");
    EXPECT_TRUE(shown(forge));
    EXPECT_FALSE(shown(chain));
    EXPECT_FALSE(find(rows + "/#1/grid/Grid(Clone)")) << "the cells gave their slots back";
}

TEST_F(RingWindow, TheSecondTabShowsTheRevivalRingAndForgesIt) {
    // Both kinds are worn at once in separate areas, with different stars, so a tab that read the
    // wrong area would show it in the name and the star count.
    wear({ring("equip_zs_mabi_2_3"), ring("equip_zs_fuhuo_1_4", AREA_TOJUE2)});
    open();
    EXPECT_EQ(text(window + "/header/txtRingName"), "2阶3星麻痹戒指");
    click(window + "/Resurgence");
    EXPECT_EQ(text(window + "/header/txtRingName"), "1阶4星复活戒指");
    EXPECT_EQ(litStars(), 4);
    click(forge + "/upSteps");
    EXPECT_THAT(sent(), ElementsAre(request::ringRingForge{SpecialRingModel::RING_FUHUO}));

    click(window + "/btnMore");
    EXPECT_EQ(SpecialRingList::instance().entries().front().cfg->nextId, "equip_zs_fuhuo_1_4");

    // The window is closed on the second tab with the list open; reopening must bring back both
    // the first tab and the forge view.
    click(window + "/Close");
    open();
    EXPECT_TRUE(node(window + "/Paralysis").get<Toggle>().isOn()) << "every opening starts on the first tab";
    EXPECT_TRUE(shown(forge));
    EXPECT_TRUE(shown(window + "/btnMore"));
}

TEST_F(RingWindow, TheSuccessEffectPlaysOnlyOverTheForgeView) {
    // Looks under the forge view for a sprite, so an effect attached elsewhere would not be
    // counted.
    const auto effects = [this] { return node(forge).find("scene.obj.UISprite") != nullptr; };
    openList();
    // The list covers the forge view's place here, so the reply must not start an effect there.
    receive(server::ringRingForge{.itemId = "equip_zs_mabi_1_1"});
    EXPECT_FALSE(effects());
    click(window + "/btnReturn");
    receive(server::ringRingForge{.itemId = "equip_zs_mabi_1_1"});
    EXPECT_TRUE(effects());
    wait(2.5);
    EXPECT_FALSE(effects()) << "both went back to the pool";
}

TEST_F(RingWindow, ARingThatItsChainDoesNotKnowIsLoggedAndShownAsNone) {
    // This is the mage's protection ring, which the warrior's paralysis chain lacks. The window
    // logs it and goes on as if nothing were worn.
    wear({ring("equip_fs_huti_3_3")});
    open();
    EXPECT_THAT(errors(), Contains(HasSubstr("equip_fs_huti_3_3")));
    EXPECT_EQ(text(window + "/header/txtRingName"), "1阶1星麻痹戒指");
    EXPECT_EQ(text(window + "/header/txtTitle"), "待激活特戒")
        << "the header offers the ring, it is not worn";
    EXPECT_FALSE(shown(forge + "/nowRing/imgIcon"));
    EXPECT_EQ(text(forge + "/upSteps"), "立即进阶");
}

TEST_F(RingWindow, AnElitePackWithoutItsShopRowIsLoggedAndLeftOut) {
    int key = 0;
    // The shop is keyed by row number, so the pack's row in tab 0 is searched for by item.
    for (const auto& [each, row] : excel::Shop)
        if (row->itemId == "item_ztejiejh" && row->tab == 0) key = each;
    // Moves the row out of tab 0 before the window opens, so that its lookup fails. The third pack
    // must still appear, as one missing row takes down its own pack alone.
    TableStore::applyOverride("Shop", TableLiteral::parse(fmt::format("[{}] = {{ tab = 9 }}", key)));
    open();
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_ztejiejh")));
    EXPECT_FALSE(shown(window + "/elite2"));
    EXPECT_TRUE(shown(window + "/elite3"));
    EXPECT_FALSE(find(window + "/elite2/grid/Grid(Clone)"));
}

TEST_F(RingWindow, ARoleOfAnotherClassSeesItsOwnClassRing) {
    // Opens and closes the window once as a warrior, so that what he left behind is there to be
    // replaced. The labels, the header and the list must all be worked out again from the class on
    // the next opening.
    openList();
    click(window + "/Close");
    PlayerManager::editPlayer().job = JOB_TAOIST; // as the next role's login leaves it
    openList();
    EXPECT_EQ(text(window + "/Paralysis/Label"), "护\n体");
    EXPECT_EQ(text(window + "/header/txtRingName"), "1阶1星护体戒指");
    EXPECT_EQ(SpecialRingList::instance().entries().front().cfg->nextId, "equip_ds_huti_1_1");
}

/// A mage, whose class ring is the protection ring.
class MageRings : public RingWindow {
protected:
    // Set in the constructor, so that the class is in place before SetUp() runs.
    MageRings() { newcomer.role.job = JOB_MASTER; }
};

TEST_F(MageRings, SeesTheProtectionRingOnTheFirstTab) {
    open();
    EXPECT_EQ(text(window + "/Paralysis/Label"), "护\n体");
    EXPECT_EQ(text(window + "/header/txtRingName"), "1阶1星护体戒指");
    click(forge + "/upSteps");
    EXPECT_THAT(sent(), ElementsAre(request::ringRingForge{SpecialRingModel::RING_HUTI}));
    // The second tab depends on the class too: a mage's revival chain starts at a ring of its own.
    click(window + "/Resurgence");
    EXPECT_EQ(SpecialRingModel::getInitialId(), "equip_fs_fuhuo_1_1");
}

} // namespace
} // namespace jade
