/*
 * Stocks a hero's bag and visits the bag, the item tips, the warehouse and recycling, then visits
 * the tips of worn equipment. The bag test works through real clicks on items that the console has
 * granted. The worn-suit test feeds the client equipment lists from the server and opens the tips
 * directly.
 */
#include "module/bag/Tips/ItemPanel.h"
#include "module/rolePanel/RoleView.h"
#include "module/shop/TradePaths.h"
#include "module/shop/TradeRoads.h"
#include "store/PlayerManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

using namespace paths;

TEST_F(Tour, Bag) {
    // The bindmoney amount is beyond 2147483647, the most that a signed 32-bit number holds.
    for (const char* line :
         {"lv 80", "gold 23800", "bindmoney 4000000000", "item equip_1_1_80", "item equip_2_1_60",
          "item equip_1_2_1106", "item equip_0_1_2100", "item equip_1_4_50 3", "item item_S_bars 25",
          "item item_sclb", "item item_jin 12", "item item_futou 10"})
        console(line);
    // Recycling from the bag is for VIPs, and the recovery button is clicked near the end.
    PlayerManager::setVipLv(3);
    openAllFeatures();
    wait(3);
    // Offers to wear are turned down first, because the steps below look for the granted equipment
    // in the bag.
    roads::declineToWear(*this);
    roads::openBag(*this);
    visit("bag", bag);

    const std::pair<const char*, const char*> tipsOf[] = {
        {"tips-compared", "equip_1_1_80"},    {"tips-god-piece", "equip_1_2_1106"},
        {"tips-epic-suit", "equip_0_1_2100"}, {"tips-batch", "item_S_bars"},
        {"tips-gift", "item_sclb"},           {"tips-use", "item_futou"}};
    for (const auto& [name, itemId] : tipsOf) {
        roads::clickItem(*this, bag, itemId);
        visit(name, tips);
        // Every item's tip opens at the same path, so one is closed before the next item is
        // clicked.
        click(tips + "/close");
    }

    click(bag + "/warehouse");
    settle();
    roads::clickItem(*this, bag, "equip_2_1_60");
    click(tips + "/putto");
    settle();
    visit("warehouse", warehouse);
    click(bag + "/recovery");
    settle();
    visit("recycling", recycling);
}

// The character window is the road to these two.
TEST_F(Tour, WornSuit) {
    // The helm asks for six rebirths, so the hero who wears it has them.
    console("lv 85");
    receive(server::zhuanshengQuery{.zhuan = 6});
    wait(2);
    // One slot value feeds both the equipment list and the panel, so the tip describes the very
    // piece that the hero wears.
    const EquipSlot helmet{"equip_1_2_1106", AREA_HELMET, 1, 1, {.strengLv = 7, .ghostLv = 3}};
    receive(server::equipList{{helmet}});
    ItemPanel::open({.itemData = makeItem(helmet), .tipType = TipType::body});
    visit("tips-worn", tips);
    click(tips + "/close");

    // The god suit's tip as the character window writes it, for a hero in all eight god pieces of six
    // rebirths.
    std::vector<EquipSlot> god;
    const std::pair<Area, int> places[] = {{AREA_HELMET, 1},    {AREA_NECKLACE, 1}, {AREA_RING, 1},
                                           {AREA_RING, 2},      {AREA_BRACELET, 1}, {AREA_BRACELET, 2},
                                           {AREA_WAISTBAND, 1}, {AREA_SHOES, 1}};
    // The area's number becomes part of the item id. The two rings therefore share an id and
    // differ only in position, as do the two bracelets.
    for (const auto& [area, position] : places)
        god.push_back({fmt::format("equip_1_{}_1106", static_cast<int>(area)), area, position});
    receive(server::equipList{god});
    RoleView::ShowSuitShen();
    visit("tips-suit", "**/SuitTip(Clone)");
}

} // namespace
} // namespace jade
