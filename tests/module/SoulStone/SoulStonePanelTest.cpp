/*
 * Plays the server to the soul stone window and checks what it draws and sends. A test feeds
 * replies with receive(), presses buttons with click(), then compares texts, selection marks and
 * the requests from sent(), which each reading empties. Stones and materials may arrive while the
 * window is closed, because they are held outside it; on opening, the window picks its part and
 * stone from them. Later replies and bag changes update the open window in place.
 */
#include "module/SoulStone/SoulStonePanel.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "harness/Flaws.h"
#include "manager/CommonEvents.h"
#include "manager/UIManager.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneProxy.h"
#include "module/SoulStone/SoulStoneQuickBuy.h"
#include "module/bag/ItemUse.h"
#include "module/mainUI/MainUI.h"
#include "store/PlayerManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using Proxy = SoulStoneProxy;
using Levels = std::array<std::uint32_t, 5>;

const std::string window = "uiLayer/SoulStonePanel(Clone)";
// 15 is the top level, so a part filled this way adds 5 x 15 = 75 to the total.
constexpr Levels full{15, 15, 15, 15, 15};

/// A taoist of level 80 after three rebirths, so that parts 1 and 2 are open; the test plays the server.
class SoulStoneWindow : public InWorld {
protected:
    // GoogleTest runs the constructor before SetUp(), so these values are in place before the
    // fixture's setup begins.
    SoulStoneWindow() {
        newcomer.role.lv = 80;
        newcomer.role.job = JOB_TAOIST;
        newcomer.role.zhuan = 3;
    }

    void open() {
        EventManager::Notify(events::openSoulStone);
        frame();
    }
    // The wait lets the hidden panel be destroyed, so that the next open() starts from a new one.
    void close() {
        click(window + "/Close");
        wait(0.1);
    }
    /// Every part, with the given levels of its five stones; parts not named are all at 0.
    void stones(const std::map<int, Levels>& levels) {
        server::soulstoneInfo reply;
        for (int part = 1; part <= Proxy::PART_COUNT; ++part)
            reply.list.push_back(tab(part, levels.contains(part) ? levels.at(part) : Levels{}));
        receive(reply);
    }
    static SoulStoneTab tab(int part, const Levels& levels) {
        SoulStoneTab record{.tab = part};
        // Types run from 1 to 5 while the array starts at 0: {2, 1, 1, 1, 1} gives type 1 the
        // level 2.
        for (int type = 1; type <= 5; ++type) record.list.push_back({type, levels[type - 1]});
        return record;
    }
    void material(std::int64_t slot, std::string id, std::int64_t cnt) {
        receive(server::bagUpdate{.bagEnum = 1, .updateList = {stack(slot, std::move(id), cnt)}});
    }
    static BagGrid stack(std::int64_t index, std::string id, std::int64_t cnt) {
        return {.grid = fmt::format("g{}", index), .id = std::move(id), .index = index, .cnt = cnt};
    }

    std::string at(std::string_view path) { return text(window + "/" + std::string(path)); }
    bool isShown(std::string_view path) { return shown(window + "/" + std::string(path)); }
    static std::string part(int id) { return fmt::format("bodyList/body{}", id); }
    static std::string stone(int type) { return fmt::format("stoneView/stone{}", type); }
    /// The part and the stone that carry the selection marks.
    std::pair<int, int> marked() {
        // Starts as (0, 0), so a missing mark shows up as 0 in a comparison.
        std::pair<int, int> marks;
        for (int id = 1; id <= 10; ++id)
            if (isShown(part(id) + "/imgSelect")) marks.first = id;
        for (int type = 1; type <= 5; ++type)
            if (isShown(stone(type) + "/imgSelect")) marks.second = type;
        return marks;
    }
    std::vector<std::string> effects() {
        std::vector<std::string> sheets;
        // Inactive children are left out, so a sprite that was switched off does not count as
        // playing.
        for (Node* child : node(window + "/stoneView/effectNode").children())
            if (const auto* sprite = child->getComponent<UISprite>(); sprite && child->GetActive())
                sheets.push_back(sprite->res);
        return sheets;
    }
    std::size_t quickBuyRows() {
        return node(window + "/quickBuy/BuyScroll/Viewport/Content").children().size();
    }
};

TEST_F(SoulStoneWindow, OpensFromTheMenuAsksOnceAndDrawsWhenTheStonesCome) {
    MainUI::instance().openMenu();
    frame(2);
    click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    click("**/MainUIFunc(Clone)/equipBranch/soulStone");
    EXPECT_THAT(sent(), ElementsAre(request::soulstoneInfo{}));
    EXPECT_EQ(at(stone(1) + "/txtLevel"), "") << "nothing is drawn before the stones come";
    click(window + "/stoneView/btnAttach");
    EXPECT_FALSE(isShown("attachView")) << "no bonus tiers without the stones";

    // The stones are raised in turn: stone 1 is at 2 and stone 2 still at 1, so stone 2 is marked
    // and its next level reads 2. The part shows the sum, 2 + 1 + 1 + 1 + 1 = 6. Part 3 stays
    // locked, for it wants five rebirths and level 85 where the role has three and 80.
    stones({{1, {2, 1, 1, 1, 1}}});
    EXPECT_EQ(marked(), std::pair(1, 2)) << "the physical-defence stone's turn";
    EXPECT_EQ(at(part(1) + "/txtLevel"), "6");
    EXPECT_FALSE(isShown(part(1) + "/lock"));
    EXPECT_TRUE(isShown(part(3) + "/lock"));
    EXPECT_EQ(at(part(3) + "/txtLock"), "5转85级");
    EXPECT_EQ(at(stone(1) + "/txtLevel"), "2级生命");
    EXPECT_EQ(at("upView/now/txtName"), "物防魂石");
    EXPECT_EQ(at("upView/nowAttr/txtAttrName"), "物防：");
    EXPECT_EQ(at("upView/next/txtLevel"), "2");
    EXPECT_THAT(at("attrView/line1/txtName"), HasSubstr("命："));

    close();
    EXPECT_EQ(SoulStonePanel::ifBuilt(), nullptr) << "thrown away a moment after it hides";
    ItemUse::run({.id = "item_hsjj_sm", .cnt = 3, .grid = "g1", .index = 1}, 1);
    frame();
    EXPECT_NE(SoulStonePanel::ifShown(), nullptr) << "using a crystal leads to the stones";
    EXPECT_THAT(sent(), IsEmpty()) << "the stones are held";
}

TEST_F(SoulStoneWindow, AWindowThatHidIsNeverLeftDeafAndALogoutForgetsTheStones) {
    stones({{1, {2, 1, 1, 1, 1}}});
    open();
    // No wait stands between hide() and open(), so the old panel is not yet destroyed when the
    // second opening comes. The reply below proves that the window now showing still listens.
    SoulStonePanel::instance().hide();
    open();
    ASSERT_NE(SoulStonePanel::ifShown(), nullptr) << "opened again before the old one was thrown away";
    receive(server::soulstoneUpInfo{tab(1, {2, 2, 1, 1, 1})});
    EXPECT_EQ(marked(), std::pair(1, 3)) << "the new window hears the reply";

    UIManager::closeAllUI();
    // Logging out must drop the held levels, or the next opening would show the former role's
    // stones and ask for nothing.
    EventManager::Notify(events::gameClearData);
    wait(0.1);
    EXPECT_EQ(SoulStonePanel::ifBuilt(), nullptr);
    // Empties the queue, so that the check below sees the requests of the next opening alone.
    sent();
    open();
    EXPECT_THAT(sent(), ElementsAre(request::soulstoneInfo{})) << "the next role's stones are asked for";
}

TEST_F(SoulStoneWindow, EachOpeningShowsThePartAndStoneWhoseTurnItIs) {
    // These crystals pay for stone 1 and for no other stone, which is what separates the first two
    // cases.
    material(1, "item_hsjj_sm", 500);
    struct Case {
        const char* what;
        int level, zhuan;
        std::map<int, Levels> levels;
        std::pair<int, int> shown;
    };
    // In the first case part 3 has five equal stones, so stone 1 is next and can be paid for, and
    // part 3 comes before part 5. In the second, part 2 waits on stone 5 at level 3, whose
    // crystals are missing, so the first open part that is not full is taken. With all five parts
    // full, the choice falls back to part 1, stone 5.
    const Case cases[] = {
        {"a step can be taken in parts 3 and 5",
         95,
         7,
         {{1, full}, {2, full}, {3, {4, 4, 4, 4, 4}}, {5, {4, 4, 4, 4, 4}}},
         {3, 1}},
        {"no step anywhere, parts 1 and 2 open, part 1 full",
         80,
         3,
         {{1, full}, {2, {4, 4, 4, 4, 3}}},
         {2, 5}},
        {"every open part full", 95, 7, {{1, full}, {2, full}, {3, full}, {4, full}, {5, full}}, {1, 5}},
    };
    for (const Case& each : cases) {
        PlayerManager::editPlayer().level = each.level;
        PlayerManager::editPlayer().zhuan = each.zhuan;
        stones(each.levels);
        open();
        EXPECT_EQ(marked(), each.shown) << each.what;
        close();
    }
}

TEST_F(SoulStoneWindow, EachStonesRingStaysOnTheAltarAndClearOfItsLevel) {
    stones({{1, {5, 5, 5, 5, 4}}});
    open();
    // The altar's frame is drawn along its edge, and a ring that comes closer than a few units touches it.
    Rect altar = node(window + "/stoneView").worldRect();
    altar = {altar.min + Vec2(8), altar.max - Vec2(8)};
    for (int type = 1; type <= 5; ++type) {
        click(window + "/" + stone(type));
        ASSERT_EQ(marked().second, type);
        const Rect ring = node(window + "/" + stone(type) + "/imgSelect").worldRect();
        // Cutting the ring with the altar leaves it unchanged exactly when it lies wholly inside.
        EXPECT_EQ(ring.intersection(altar), ring) << type;
        // y grows upwards, so the ring's lower edge minus the level's upper edge is the gap
        // between them.
        const Rect level = inked(node(window + "/" + stone(type) + "/txtLevel").get<Text>());
        EXPECT_GE(ring.min.y - level.max.y, 2) << type; // not touching its level below it
    }
}

TEST_F(SoulStoneWindow, ActivatingPlaysItsEffectAndMovesOnToTheNextStone) {
    stones({});
    material(1, "item_hsjj_sm", 5);
    open();
    EXPECT_TRUE(isShown(stone(1) + "/btnActive"));
    const std::vector<std::string> rows{"imgIcon", "txtLevel", "imgActive", "btnActive"};
    // Four pieces give six pairs; starting at one + 1 keeps a piece from being compared with
    // itself. Both orders are asked, because either piece may be the one on top.
    for (std::size_t one = 0; one < rows.size(); ++one)
        for (std::size_t other = one + 1; other < rows.size(); ++other) {
            Node& first = node(window + "/" + stone(1) + "/" + rows[one]);
            Node& second = node(window + "/" + stone(1) + "/" + rows[other]);
            EXPECT_FALSE(drawsOver(first, second) || drawsOver(second, first))
                << rows[one] << ", " << rows[other];
        }
    Node& bonus = node(window + "/stoneView/btnAttach");
    for (int type = 1; type <= 5; ++type)
        EXPECT_FALSE(drawsOver(bonus, node(window + "/" + stone(type)))) << "stone " << type;
    EXPECT_TRUE(isShown(stone(1) + "/red"));
    EXPECT_TRUE(isShown(stone(2) + "/lock"));
    EXPECT_TRUE(isShown(part(1) + "/red"));

    click(window + "/" + stone(1) + "/btnActive");
    EXPECT_THAT(sent(), ElementsAre(request::soulstoneUp{1, 1}));
    EXPECT_EQ(Proxy::getLevel(1, 1), 0) << "nothing changes before the reply";
    // The reply, not the click, starts the effect and moves the mark. Stone 1 reaching level 1 is
    // what unlocks stone 2.
    receive(server::soulstoneUpInfo{tab(1, {1, 0, 0, 0, 0})});
    EXPECT_THAT(effects(), ElementsAre("UI/Effect/10067"));
    EXPECT_EQ(marked(), std::pair(1, 2));
    EXPECT_TRUE(isShown(stone(2) + "/btnActive"));
    EXPECT_FALSE(isShown(stone(1) + "/btnActive"));

    // Arrives while the first effect is still playing, and must not add a second sprite.
    receive(server::soulstoneUpInfo{tab(1, {2, 0, 0, 0, 0})});
    EXPECT_EQ(effects().size(), 1u) << "one effect at a time";
    wait(1.1);
    EXPECT_THAT(effects(), IsEmpty()) << "it played once, over a second";

    // After a reply the mark goes to the stone after the shown one, wrapping from 5 to 1. It is
    // not worked out again from the levels: the same 2, 1, 1, 1, 1 mark stone 2 when the window
    // first draws them.
    Proxy::setViewStoneId(5);
    receive(server::soulstoneUpInfo{tab(1, {2, 1, 1, 1, 1})});
    EXPECT_THAT(effects(), ElementsAre("UI/Effect/10067"));
    EXPECT_EQ(marked().second, 1) << "after the critical stone comes the life stone again";
}

TEST_F(SoulStoneWindow, LockedPartsAndStonesSayWhyAndTheTopLevelEndsTheSteps) {
    stones({{2, {15, 0, 0, 0, 0}}});
    open();
    click(window + "/" + part(10));
    EXPECT_THAT(toasts(), Contains("12转115级开放"));
    EXPECT_EQ(marked().first, 1) << "the choice stays";

    // A locked part refuses the choice, but a locked stone is selected and still gives its
    // message.
    click(window + "/" + stone(3));
    EXPECT_THAT(toasts(), Contains("暂未解锁!"));
    EXPECT_EQ(marked().second, 3) << "the locked stone is shown all the same";
    EXPECT_EQ(at("upView/now/txtName"), "魔防魂石");

    click(window + "/" + part(2));
    EXPECT_EQ(marked(), std::pair(2, 1)) << "the life stone alone is at the top, and has no prerequisite";
    EXPECT_EQ(at("upView/next/txtLevel"), "已达魂石最高级");
    EXPECT_EQ(at("upView/next/txtLv"), "");
    EXPECT_EQ(at("upView/consume/txtNeed"), "0");
    // At the top level btnUp is switched off and greyed, while btnMax still takes clicks and
    // answers with a message; no request goes out.
    EXPECT_FALSE(node(window + "/upView/btnUp").get<Button>().interactable);
    EXPECT_TRUE(node(window + "/upView/btnUp").get<Image>().grey);
    click(window + "/upView/btnMax");
    EXPECT_THAT(toasts(), Contains("已达魂石最高级！"));
    EXPECT_THAT(sent(), IsEmpty());

    const std::size_t before = toasts().size();
    click(window + "/" + stone(1));
    EXPECT_EQ(toasts().size(), before) << "the shown stone, activated: nothing";
}

TEST_F(SoulStoneWindow, MaterialsFromTheBagTurnMarkersOnAndTheCountGoesRed) {
    // All stones within a part are equal, so stone 1 is next in both. The view is moved to stone 3
    // of part 2 to show that bag changes leave a manual choice alone.
    stones({{1, {1, 1, 1, 1, 1}}, {2, {3, 3, 3, 3, 3}}});
    open();
    click(window + "/" + part(2));
    click(window + "/" + stone(3));
    EXPECT_FALSE(isShown(part(1) + "/red"));
    EXPECT_FALSE(isShown(part(2) + "/red"));
    EXPECT_EQ(at("upView/consume/txtHave"), "<color=#FF0000FF>0</color>");
    EXPECT_EQ(at("upView/consume/txtNeed"), "60");
    EXPECT_EQ(at("upView/consume/txtMaterial"), "魔防魂石结晶");

    material(1, "item_hsjj_sm", 125);
    EXPECT_TRUE(isShown(part(1) + "/red"));
    EXPECT_TRUE(isShown(part(2) + "/red"));
    EXPECT_TRUE(isShown(stone(1) + "/red"));
    EXPECT_EQ(marked(), std::pair(2, 3)) << "the choice stays";
    // The need of 60 is met at exactly 60, so the count leaves its red here.
    material(2, "item_hsjj_mf", 60);
    EXPECT_EQ(at("upView/consume/txtHave"), "<color=#D9C78FFF>60</color>");

    click(window + "/upView/btnUp");
    EXPECT_THAT(sent(), ElementsAre(request::soulstoneUp{2, 3})) << "the client tests nothing";
}

TEST_F(SoulStoneWindow, TheBonusTiersAreColouredByTheTotal) {
    // The total is 75 + 45 = 120, which passes the tiers at 50 and 100 but not the one at 200, so
    // one popup shows both reached and unreached tiers.
    stones({{1, full}, {2, {9, 9, 9, 9, 9}}});
    open();
    click(window + "/stoneView/btnAttach");
    ASSERT_TRUE(isShown("attachView"));
    const std::vector<std::string> lines = texts(window + "/attachView");
    ASSERT_EQ(lines.size(), 12u) << "six titles, each with the attack line of the taoist's table";
    EXPECT_EQ(lines[0], "魂石总等级：50级（120/50）");
    EXPECT_EQ(lines[1], "攻击：50 - 100");
    // Rows count from 1, a title and its bonus in turn: row 3 is the second title, row 4 its
    // bonus, row 5 the third title. The Text is read directly because its colour tags are what is
    // tested.
    const auto colourOf = [&](int row) {
        return node(window + fmt::format("/attachView/lines/{}", row)).get<Text>().text();
    };
    EXPECT_THAT(colourOf(3), HasSubstr("<color=#00FF00FF>120/100</color>"));
    EXPECT_THAT(colourOf(4), HasSubstr("<color=#9D7C4AFF>"));
    EXPECT_THAT(colourOf(5), HasSubstr("<color=#FF0000FF>120/200</color>"));
    EXPECT_THAT(colourOf(6), HasSubstr("<color=#575757ff>"));
    tap({0, 0});
    EXPECT_FALSE(isShown("attachView")) << "the next click anywhere hides it";
}

TEST_F(SoulStoneWindow, TheBonusTiersStandInsideTheFrameForEveryClass) {
    // The warrior's tiers carry two lines each, the longest popup of the three.
    constexpr float frame = 20;
    stones({{1, full}});
    for (const Job job : {JOB_WARRIOR, JOB_MASTER, JOB_TAOIST}) {
        // Changed while the window is closed, so that each round opens it afresh for that class.
        PlayerManager::editPlayer().job = job;
        open();
        click(window + "/stoneView/btnAttach");
        ASSERT_TRUE(isShown("attachView"));
        const Rect popup = node(window + "/attachView").worldRect();
        const Rect inside = node(window).worldRect();
        EXPECT_GE(popup.min.y, inside.min.y + frame) << "class " << static_cast<int>(job);
        EXPECT_LE(popup.max.y, inside.max.y - frame) << "class " << static_cast<int>(job);
        tap({0, 0});
        close();
    }
}

TEST_F(SoulStoneWindow, TheQuickBuyListsTheShownStonesMaterialAndBuysOneAtOnce) {
    receive(server::roleGold{.gold = 1234});
    // Stone 5 is behind at 0, so it is the one shown and its crystal is the one on sale.
    stones({{1, {1, 1, 1, 1, 0}}});
    open();
    ASSERT_EQ(quickBuyRows(), 1u);
    const std::string row = window + "/quickBuy/BuyScroll/Viewport/Content/#1";
    EXPECT_EQ(text(row + "/txtName"), "暴击魂石结晶") << "shop row 133, for the critical stone";
    EXPECT_EQ(at("quickBuy/txtGold"), "1234");
    click(row + "/buyButton");
    EXPECT_THAT(sent(), ElementsAre(request::shopBuy{"item_hsjj_bj", 1, 0, 0}));

    click(window + "/" + stone(1));
    EXPECT_EQ(text(row + "/txtName"), "生命魂石结晶") << "row 129 in its place";
    EXPECT_EQ(quickBuyRows(), 1u);
    receive(server::roleGold{.gold = 1134});
    EXPECT_EQ(at("quickBuy/txtGold"), "1134");

    close();
    open();
    EXPECT_EQ(quickBuyRows(), 1u) << "rebuilt from the pool, without duplicates";
    // One row on screen and none in the pool mean that the row given back on closing was taken out
    // again, not left idle beside a new one.
    EXPECT_EQ(PoolManager::count(TYPE_SOULSTONE_SHOP_ITEM), 0u);
}

} // namespace
} // namespace jade
