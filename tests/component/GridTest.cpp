/*
 * Drives one item slot through its public interface and checks what reaches the node tree: texts,
 * pictures, marks, rectangles and the sprite pool. The fixture replaces two hooks of the shared
 * Grids object, so item looks come from the digits of the id and opened tips are noted in a list.
 * Records go in by onInit, and the assertions then read the tree back by path.
 */
#include "component/Grid.h"

#include "component/PooledSlot.h"
#include "component/UISprite.h"
#include "engine/ui/Canvas.h"
#include "harness/Flaws.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

/// One slot, and a catalogue in which the id "51" has quality 5 and colour 1.
class ItemSlot : public Started {
protected:
    void SetUp() override {
        Started::SetUp();
        // Only the length is checked, so "00" is a known item of quality 0, while "nonsense" finds
        // nothing.
        Grids::instance().getItemDataById = [](const std::string& id) -> std::optional<Grids::ItemLook> {
            if (id.size() != 2) return std::nullopt;
            return Grids::ItemLook{"sword", id[0] - '0', id[1] - '0'};
        };
        // The hook captures the fixture, so it must not be called once the fixture is gone.
        Grids::instance().showItemTips = [this](const GridSlotData& item) { tipsFor.push_back(item.grid); };
        slot = build(R"(<Node><Slot name="slot"/></Node>)").find<Grid>("slot");
    }

    // Makes a new object at each call. A test that needs the same record twice has to keep the
    // pointer.
    static std::shared_ptr<const BagGrid> stack(BagGrid record) { return std::make_shared<BagGrid>(record); }
    bool isAnimated() { return !slot->node().getComponentsInChildren<UISprite>().empty(); }

    Ref<Grid> slot;
    std::vector<std::string> tipsFor;
};

TEST_F(ItemSlot, ShowsCountsFromTwoAndLargeOnesInTenThousands) {
    // From 10000 on, whole ten thousands are shown and the rest is dropped: 29999 gives 2, not 3.
    // The cases share one slot, so 1 after 2 also proves that the old text goes away.
    const std::pair<std::int64_t, std::vector<std::string>> cases[] = {
        {2, {"2"}}, {1, {}}, {9999, {"9999"}}, {10000, {"1万"}}, {29999, {"2万"}}, {0, {}}};
    for (const auto& [count, expected] : cases) {
        slot->onInit({.id = "00", .cnt = count});
        EXPECT_EQ(texts("**/slot"), expected) << count;
    }
}

TEST_F(ItemSlot, ShowsWhatEachKindOfRecordHas) {
    slot->onInit(
        EquipSlot{.id = "30", .bind = 1, .equipData = {.strengLv = 7, .ghostLv = 3, .baptizeLv = 2}});
    EXPECT_THAT(texts("**/slot"), ElementsAre("+7", "3", "2"));
    EXPECT_EQ(image("**/slot/icon"), "UI/Icon/Items/sword");
    EXPECT_EQ(image("**/slot/qualityImg"), "UI/Common/quality3");
    EXPECT_TRUE(shown("**/slot/lock"));

    // Follows the equipment in the same slot, so all that the first record showed must be taken
    // away again.
    slot->onInit(MarketListing{.itemId = "00"});
    EXPECT_THAT(texts("**/slot"), IsEmpty());
    EXPECT_FALSE(shown("**/slot/qualityImg"));
    EXPECT_FALSE(shown("**/slot/lock"));
}

TEST_F(ItemSlot, ItsNumbersAndMarksStandApartAndOffTheCornerWhereAnIconHasItsOwnMark) {
    slot->onInit(
        EquipSlot{.id = "30", .bind = 1, .equipData = {.strengLv = 9, .ghostLv = 2, .baptizeLv = 1}});
    slot->setUp();
    // No frame passes between the drawing and the reading of the rectangles, so the layout is
    // asked for here.
    Canvas::layOutAll();
    const Rect icon = node("**/slot/icon").worldRect();
    // The icons' art draws a god piece's tier, or another item's mark, in the top third of its left third.
    const Rect markedCorner{{icon.min.x, icon.at({0, 2 / 3.f}).y}, icon.at({1 / 3.f, 1})};
    std::vector<const Node*> marks;
    for (const char* name : {"txtStreng", "ghostNum", "txtbapLv", "lock", "up"}) {
        const std::string path = std::string("**/slot/") + name;
        // A hidden mark would prove nothing about overlapping, so the test stops here if one is
        // missing.
        ASSERT_TRUE(shown(path));
        const Node& mark = node(path);
        EXPECT_FALSE(mark.worldRect().overlaps(markedCorner)) << name;
        // Compares with the earlier marks only, which covers each of the ten pairs once.
        for (const Node* other : marks) EXPECT_FALSE(mark.worldRect().overlaps(other->worldRect())) << name;
        marks.push_back(&mark);
    }
}

TEST_F(ItemSlot, RedrawsOnlyForAnotherRecordAndNotWhileHidden) {
    const auto record = stack({.id = "51", .cnt = 5});
    slot->onInit(record);
    slot->setUp();
    // The same pointer again is no new record: the up mark, set after the first drawing, survives.
    slot->onInit(record);
    EXPECT_TRUE(slot->getUp());

    slot->onInit(nullptr);
    EXPECT_FALSE(slot->getUp() || isAnimated() || shown("**/slot/icon"));
    // After the null the same pointer counts as new and is drawn again.
    slot->onInit(record);
    EXPECT_TRUE(isAnimated());
    EXPECT_THAT(texts("**/slot"), ElementsAre("5"));

    slot->SetActive(false);
    // A hidden slot takes the record but does not draw it, so the quality picture is still that of
    // "51".
    slot->onInit(stack({.id = "60", .cnt = 6}));
    slot->setRed();
    EXPECT_EQ(image("**/slot/qualityImg"), "UI/Common/quality5");
    const std::size_t parked = PoolManager::count(TYPE_UI_SPRITE);
    // Showing the slot makes up for the drawing. It clears the red mark and, as "60" has colour 0,
    // parks the sprite that "51" needed.
    slot->SetActive(true);
    EXPECT_EQ(image("**/slot/qualityImg"), "UI/Common/quality6");
    EXPECT_FALSE(slot->getRed());
    EXPECT_EQ(PoolManager::count(TYPE_UI_SPRITE), parked + 1);
}

TEST_F(ItemSlot, AnUnknownIdIsAnErrorThatLeavesThePictureAsItWas) {
    slot->onInit({.id = "30", .cnt = 4});
    slot->setTime();
    slot->onInit({.id = "nonsense", .cnt = 9});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("nonsense")));
    EXPECT_THAT(texts("**/slot"), ElementsAre("4"));
}

TEST_F(ItemSlot, AClickOpensTheTipsUnlessTheSlotIsEmptyOrItsOwnerTakesIt) {
    click("**/slot");
    int taken = 0;
    slot->onInit(stack({.grid = "first", .id = "10"}));
    slot->click = [&](Grid&) { ++taken; };
    click("**/slot");
    // A new record also drops the owner's click handler, so this click opens the tips and the
    // count stays at 1.
    slot->onInit(stack({.grid = "second", .id = "10"}));
    click("**/slot");
    EXPECT_EQ(taken, 1);
    EXPECT_THAT(tipsFor, ElementsAre("second"));
}

TEST_F(ItemSlot, ABorrowedSlotShrinksToASmallerPlaceAndKeepsItsSizeInALargerOne) {
    Node& row = build(R"(<Row size="400 100"><Node name="a" size="64"/><Node name="b" size="64"/>
                             <Node name="wide" size="96"/></Row>)",
                      "Places");
    PooledSlot first, second, third;
    Grid& left = first.in(row.find<Node>("a"));
    Grid& right = second.in(row.find<Node>("b"));
    EXPECT_FALSE(drawsOver(right.node(), left.node())) << "neighbours in places of 64 do not overlap";
    EXPECT_LE(left.node().worldRect().size().x, row.find<Node>("a").worldRect().size().x + .01f);

    // The slot that was shrunk to 64 goes back and is taken out for the wide place. Its size is
    // compared with the fixture's slot, which was never shrunk.
    first.release();
    EXPECT_FLOAT_EQ(third.in(row.find<Node>("wide")).node().worldRect().size().x,
                    slot->node().worldRect().size().x)
        << "the same slot from the pool, at its own size again";
}

} // namespace
} // namespace jade
