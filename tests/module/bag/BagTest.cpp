/*
 * Drives the bag window and the panels beside it through server messages and clicks, then checks
 * what is drawn and which requests went out. The first fixture feeds hand-made replies, so a
 * request there changes nothing until the test delivers an answer. The second one plays the same
 * actions against a practice server and reads the results back from the stores. Reading sent()
 * also empties it, so each check covers the requests made since the one before.
 */
#include "BagFixture.h"
#include "engine/ui/Text.h"
#include "module/bag/ExpEffectView.h"
#include "module/promptBox/SpeedyEquipPanel.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/DrawnPieces.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

using paths::bag;
using paths::question;
using paths::recycling;
using paths::slotOf;
using paths::tips;
using paths::warehouse;

class BagWindow : public WithBag {
protected:
    // Joins the names of the visible marks in the fixed order up, baptize, redImage, time. An
    // unmarked slot gives an empty string, so several slots can be added together and compared
    // with "" in one check.
    std::string marksOn(int index, const std::string& window = bag) {
        std::string marks;
        for (const std::string mark : {"up", "baptize", "redImage", "time"})
            if (shown(slotOf(window, index) + "/" + mark)) marks += mark;
        return marks;
    }
    float xOf(const std::string& window) { return node(window).getPos().x; }
};

TEST_F(BagWindow, SlotsAreMarkedAndFollowTheStore) {
    BagGrid timed = stack(6, "item_dhd");
    timed.time = 1;
    // Two of the seven stacks must be reported, in list order: the id in slot 5 and the index 91.
    // The others must still be drawn, so one bad entry may not stop the rest of the list.
    openBag({stack(1, "equip_1_1_60"), stack(2, "equip_2_1_60"), stack(3, "item_S_bars"),
             stack(4, "item_jzs"), stack(5, "item_unheardOf"), timed, stack(91, "item_dhd")});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_unheardOf"), HasSubstr("91")));
    EXPECT_THAT((std::vector{marksOn(1), marksOn(2), marksOn(3), marksOn(4), marksOn(6)}),
                ElementsAre("up", "baptize", "redImage", "", "time"));

    // Once the same weapon is worn, the piece in slot 1 adds nothing and loses its "up" mark.
    receive(server::equipList{{piece("equip_1_1_60", AREA_WEAPON)}});
    // One update does three things: it overwrites slot 6, empties 2, 5 and 91, and sets the uses
    // of the group item_bars to 20. The stack in slot 3 counts under that group, so its redImage
    // goes without the slot itself being touched.
    receive(server::bagUpdate{1, {stack(6, "item_ym", 8)}, {2, 5, 91}, {{"item_bars", 20}}});
    EXPECT_EQ(marksOn(1) + marksOn(3) + marksOn(6), "");
    EXPECT_FALSE(shown(slotOf(bag, 2)));
    // Slot 2 held a piece marked "baptize" before it was emptied. Refilling it shows that a reused
    // slot keeps no mark of its former content.
    receive(server::bagUpdate{1, {stack(2, "item_ym", 7)}});
    EXPECT_THAT(texts(slotOf(bag, 2)), ElementsAre("7"));
    EXPECT_EQ(marksOn(2), "");

    // The amount exceeds 2,147,483,647, so it would come out wrong if any step on the way to the
    // label held it in a signed 32-bit integer.
    receive(server::roleGold{4'000'000'000});
    EXPECT_EQ(text(bag + "/txtGold"), "4000000000");
    click(bag + "/Close");
    // This arrives while the window is closed, so showing it again has to take the value from the
    // store.
    receive(server::roleBindMoney{12});
    BagPanel::instance().show();
    EXPECT_EQ(text(bag + "/txtBindMoney"), "12");
}

// The gain is the difference in wugongMax against the piece that would be replaced, and 0 where
// the piece can't be worn or is no improvement. With rings of level 50 and 20 worn, a new level 50
// ring is measured against the 20. Only bracelet position 2 is taken, so even a level 20 bracelet
// counts in full: it would fill the free position 1.
TEST_F(BagWindow, APieceIsBetterByWhatItAddsToTheWeakestPosition) {
    // The result is dereferenced unchecked, so pass only ids that have a row in the item table.
    const auto attack = [](const char* id) { return BagManager::getItemDataById(id)->wugongMax; };
    receive(
        server::equipList{{piece("equip_1_1_40", AREA_WEAPON), piece("equip_1_4_50", AREA_RING, 1),
                           piece("equip_1_4_20", AREA_RING, 2), piece("equip_1_9_50", AREA_BRACELET, 2)}});
    const std::pair<const char*, std::int64_t> gains[] = {
        {"equip_1_1_60", attack("equip_1_1_60") - attack("equip_1_1_40")},
        {"equip_1_4_50", attack("equip_1_4_50") - attack("equip_1_4_20")},
        {"equip_1_9_20", attack("equip_1_9_20")},
        {"equip_1_1_40", 0}, // Worn.
        {"equip_1_1_20", 0}, // Weaker.
        {"equip_1_1_80", 0}, // Of too high a level.
        {"equip_2_1_60", 0}, // Of another class.
        {"item_dhd", 0},
        {"item_unheardOf", 0},
    };
    for (const auto& [id, gain] : gains) EXPECT_EQ(SpeedyEquipPanel::addRoleAttr(id), gain) << id;
}

TEST_F(BagWindow, WithoutThePrivilegeTheSidePanelsOfferATripToTown) {
    PlayerManager::setVipLv(1);
    // The trip is on the question's cancel button, so pressing cancel here sends a request and
    // closes the bag. Both requests are checked together further down, because sent() isn't read
    // in between.
    openBag({});
    click(bag + "/recovery");
    EXPECT_EQ(text(question + "/cancel"), "回 城");
    // By the name of the town that holds the NPCs, as the teleporter writes it.
    EXPECT_THAT(text(question + "/bodyText"), HasSubstr("传送至龙城<"));
    click(question + "/cancel");
    EXPECT_FALSE(shown(bag));

    PlayerManager::setVipLv(2);
    openBag({});
    click(bag + "/warehouse");
    EXPECT_THAT(text(question + "/bodyText"), testing::AllOf(HasSubstr("传送至龙城<"), HasSubstr("VIP3")));
    click(question + "/cancel");
    EXPECT_THAT(sent(), ElementsAre(request::sceneNpcRecycle{}, request::sceneNpcStore{}));

    // From level 3 both buttons open their panels directly. The two share the place beside the
    // bag: opening the warehouse puts recycling away, and closing the bag takes the warehouse with
    // it.
    PlayerManager::setVipLv(3);
    openBag({});
    click(bag + "/recovery");
    EXPECT_TRUE(shown(recycling));
    click(bag + "/warehouse");
    EXPECT_TRUE(shown(warehouse) && !shown(recycling));
    click(bag + "/Close");
    EXPECT_FALSE(shown(warehouse));
}

TEST_F(BagWindow, TheWarehouseIsAskedForOncePerLoginAndChangesTheBagsTips) {
    openBag({stack(1, "item_dhd")});
    // The first opening sends bagList{2}. The reply below is then kept, so the second opening
    // further down adds no request to the list that is checked.
    BagPanel::openWithWarehouse();
    receive(server::bagList{2, {stack(3, "equip_1_1_60"), stack(4, "item_S_bars")}});
    EXPECT_EQ(xOf(bag), -250);
    EXPECT_EQ(xOf(warehouse), 300);
    EXPECT_EQ(marksOn(3, warehouse) + marksOn(4, warehouse), "up");
    // With the warehouse open, a bag item's tip offers "putto". After the warehouse closes, the
    // same slot offers "use" instead, and the bag slides back from -250 to 0.
    clickSlot(1);
    click(tips + "/putto");
    click(slotOf(warehouse, 3));
    click(tips + "/putfrom");
    click(warehouse + "/Sort");
    click(bag + "/Trim");

    click(warehouse + "/Close");
    EXPECT_EQ(xOf(bag), 0);
    clickSlot(1);
    EXPECT_TRUE(shown(tips + "/use") && !shown(tips + "/putto"));
    BagPanel::openWithWarehouse();
    EXPECT_THAT(sent(), ElementsAre(request::bagList{2}, request::bagPutToStore{1},
                                    request::bagPutFromStore{3}, request::bagSort{2}, request::bagSort{1}));

    // Cleaning up the store stands for a new login: the warehouse list is forgotten, so opening
    // asks for it again, and slot 3 stays empty until a reply comes.
    BagPanel::onClose();
    BagManager::cleanUp();
    BagPanel::openWithWarehouse();
    EXPECT_THAT(sent(), ElementsAre(request::bagList{2}));
    EXPECT_FALSE(shown(slotOf(warehouse, 3)));
}

TEST_F(BagWindow, EachPanelBesideTheBagStandsAsLowAndClearOfTheBagsCloseButtonOnEveryScreen) {
    // The openers are kept as functions so that every panel goes through the same checks at each
    // width.
    const std::pair<std::string, std::function<void()>> sides[]{
        {"uiLayer/BackpackPanel3(Clone)", [] { BagPanel::openWithQuickBuy(); }},
        {recycling, [] { BagPanel::openWithRecycling(); }},
        {warehouse, [] { BagPanel::openWithWarehouse(); }},
        {"uiLayer/DealPanel(Clone)", [] { BagPanel::deal("江湖夜雨十年灯"); }},
    };
    // At a height of 720 these widths give the ratios 4:3, 16:9 and 20:9.
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        for (const auto& [side, open] : sides) {
            open();
            frame();
            ASSERT_TRUE(shown(side)) << side;
            const Rect panel = node(side).worldRect();
            // Three conditions hold for each panel: at least 6 units between it and the bag's
            // close button, a lower edge level with the bag's, and no part off the screen. The
            // last is tested by cutting the panel with the screen, which leaves the panel
            // unchanged only if it lies wholly inside.
            EXPECT_GE(apart(node(bag + "/Close").worldRect(), panel), 6) << side << " at " << width;
            EXPECT_EQ(panel.min.y, node(bag).worldRect().min.y) << side << " at " << width;
            const Rect screen = node("uiLayer").worldRect();
            EXPECT_EQ(screen.intersection(panel), panel) << side << " at " << width;
            // Closes the bag with its side panel, so that the next opener starts from nothing and
            // not from the previous layout.
            BagPanel::onClose();
        }
    }
}

TEST_F(BagWindow, RecyclingListsTheOpenCategoriesAndSendsItsFilters) {
    const std::string rows = recycling + "/container1/Leval/Viewport/Content";
    // The pairs are a category and its number of pieces, out of order on purpose: the rows must
    // come out as 1, 2, 5. Category 5 appears only once the server day is 4, and category 8 gets
    // no row. A count of 0 is left off the label.
    const server::equipRecList counts{{{5, 1}, {2, 3}, {8, 4}, {1, 0}}, 900};
    BagPanel::openWithRecycling();
    receive(counts);
    EXPECT_THAT(texts(rows), ElementsAre("60级以下", "60级(3)"));
    EXPECT_EQ(text(recycling + "/container1/txtDescribe1"), "全部回收可得经验：900");
    EXPECT_TRUE(shown(recycling + "/container1/txtDescribe2"));
    PlayerManager::setServerDay(4);
    receive(counts);
    EXPECT_THAT(texts(rows), ElementsAre("60级以下", "60级(3)", "1转(1)"));
    EXPECT_FALSE(shown(recycling + "/container1/txtDescribe2"));

    // The switch asks for the counts again with its flag set to 1. The same flag then goes out as
    // the last value of each recycling request: category 1 from the first row, 7 from the ore
    // button and 8 from the equipment button.
    click(recycling + "/strengthen/changeBut");
    EXPECT_TRUE(shown(recycling + "/strengthen/imgIsOn"));
    click(rows + "/#1");
    click(recycling + "/container1/ROre");
    click(recycling + "/container1/REquipment");
    EXPECT_THAT(sent(), ElementsAre(request::equipRecList{0, 0}, request::equipRecList{0, 1},
                                    request::equipRec{1, 0, 1}, request::equipRec{7, 0, 1},
                                    request::equipRec{8, 0, 1}));

    // Delivers a bag change and both outcomes of a recycling request, and counts what the panel
    // sends in answer. While open it sends two requests for the three messages; once closed it
    // must send none, or a hidden panel would keep asking.
    const auto requestsAfterChanges = [&] {
        receive(server::bagUpdate{1, {stack(1, "item_ym")}});
        receive(server::equipRec{.state = 1});
        receive(server::equipRec{.state = 0});
        return sent().size();
    };
    EXPECT_EQ(requestsAfterChanges(), 2);
    click(recycling + "/container1/Close");
    EXPECT_EQ(requestsAfterChanges(), 0);
}

TEST_F(BagWindow, AnExperienceGainIsSpelledOutAndANewOneStartsOver) {
    const std::string view = "topLayer/ExpEffectView(Clone)", number = view + "/effBody/txtExp";
    ExpEffectView::instance().show();
    // The number is written digit by digit: "12" of 123 after half a second. By 1.5 seconds it has
    // nearly faded out.
    ExpEffectView::instance().playEff(123);
    wait(0.5);
    EXPECT_EQ(text(number), "12");
    wait(1);
    EXPECT_EQ(node(view + "/effects").childCount(), 2);
    EXPECT_LT(node(number).get<Text>().getColor().a, 0.1);

    // The second gain begins while the first is fading. Text, opacity and the effect nodes must
    // all be reset, or 45 would show up transparent among the remains of 123.
    ExpEffectView::instance().playEff(45);
    wait(0.3);
    EXPECT_EQ(text(number), "4");
    EXPECT_EQ(node(number).get<Text>().getColor().a, 1);
    EXPECT_EQ(node(view + "/effects").childCount(), 0);
    wait(2);
    EXPECT_FALSE(shown(view));
    EXPECT_EQ(node(view + "/effects").childCount(), 0);
}

class BagOnServer : public OnPracticeServer {
protected:
    /// Opens an item's tips, and presses a button of them.
    void act(const std::string& window, std::string_view itemId, const std::string& button) {
        // Takes the first stack with this id, so the test needn't know which slot the server
        // chose. The window must already be open, and for the warehouse its list must have
        // arrived, since that pointer is dereferenced. A failed ASSERT_NE leaves only this helper;
        // the calling test runs on.
        context();
        const ItemStore& store = window == bag ? BagManager::getBagDb() : *BagManager::getWarehouseDb();
        const auto found = std::ranges::find(store, itemId, [](const auto& slot) { return slot.second->id; });
        ASSERT_NE(found, store.end()) << itemId;
        click(slotOf(window, static_cast<int>(found->first)));
        click(tips + "/" + button);
        settle();
    }
    std::int64_t held(std::string_view itemId) {
        context();
        return BagManager::getPropExistTotal(itemId);
    }
};

TEST_F(BagOnServer, AWeaponIsStoredFetchedAndWornAndTheOldOneRecycled) {
    console("item equip_1_1_60");
    BagPanel::openWithWarehouse();
    settle();
    act(bag, "equip_1_1_60", "putto");
    EXPECT_EQ(held("equip_1_1_60"), 0);
    act(warehouse, "equip_1_1_60", "putfrom");
    click(warehouse + "/Close");
    // The level is still too low here, so the server's refusal appears as a toast and the weapon
    // stays in the bag for the second try.
    act(bag, "equip_1_1_60", "puton");
    EXPECT_THAT(toasts(), Contains("等级不足"));

    console("lv 60");
    // Read after the level change, so that the difference below comes from the swap alone: plus
    // 150 for the new weapon, minus 6 for the old one.
    const std::int64_t attack = PlayerManager::player().roleAttr->wugongMax;
    act(bag, "equip_1_1_60", "puton");
    EXPECT_EQ(PlayerManager::getEquipByArea(AREA_WEAPON)->id, "equip_1_1_60");
    EXPECT_EQ(PlayerManager::player().roleAttr->wugongMax, attack + 150 - 6);
    wait(0.5);
    ASSERT_TRUE(GameScene::hero());
    EXPECT_EQ(GameScene::hero()->weaponId,
              std::to_string(BagManager::getItemDataById("equip_1_1_60")->modelId));
    // Sorting brings the old weapon, now back in the bag, to slot 1, where it can be looked up by
    // index.
    click(bag + "/Trim");
    settle();
    EXPECT_EQ(BagManager::getItemDataByIndex(1)->id, "equip_1_1_1");

    const std::int64_t exp = PlayerManager::player().exp;
    BagPanel::openWithRecycling();
    settle();
    click(recycling + "/container1/REquipment");
    settle();
    EXPECT_EQ(held("equip_1_1_1"), 0);
    EXPECT_EQ(PlayerManager::player().exp, exp + 1000);
}

TEST_F(BagOnServer, ItemsAreUsedWithinTheirDailyLimitAndDiscarded) {
    console("item item_S_bars 25");
    console("item item_rclb1");
    const std::int64_t money = PlayerManager::player().bindMoney;
    BagPanel::instance().show();
    frame();
    // The first use takes 20 of the 25, the whole allowance for the day, and pays 20 times
    // 100,000. The second is refused with a toast and pays nothing. Discarding then clears the 5
    // left over.
    act(bag, "item_S_bars", "use");
    act(bag, "item_S_bars", "use");
    EXPECT_THAT(toasts(), Contains("今日使用次数已达上限"));
    EXPECT_EQ(PlayerManager::player().bindMoney, money + 20 * 100'000);
    act(bag, "item_S_bars", "discarded");
    EXPECT_EQ(held("item_S_bars"), 0);
    act(bag, "item_rclb1", "use");
    EXPECT_EQ(held("item_ym"), 10);
}

} // namespace
} // namespace jade
