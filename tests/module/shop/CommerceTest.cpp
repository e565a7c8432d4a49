#include "module/shop/TradePaths.h"
#include "module/shop/TradeRoads.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using namespace paths;

const std::string weapon = "equip_1_1_60";

class Commerce : public OnPracticeServer {
protected:
    static std::int64_t held(HeadlessClient& player, std::string_view itemId) {
        player.context();
        return BagManager::getPropExistTotal(itemId);
    }
    static const PlayerRecord& recordOf(HeadlessClient& player) {
        player.context();
        return PlayerManager::player();
    }
    std::string weaponOfHero() {
        wait(0.5);
        return Ref<ObjHuman>(GameScene::hero())->weaponId;
    }
    void press(HeadlessClient& player, const std::string& path) {
        player.click(path);
        settle();
    }
    void act(const std::string& window, std::string_view itemId, const std::string& button) {
        roads::clickItem(*this, window, itemId);
        press(*this, tips + "/" + button);
    }
    void buyFirstWarriorsWeapon() {
        roads::openMarket(*this);
        click(auction + "/pullMenu/leftMenu");
        press(*this, filterEntry("leftMenu", 2));
        click(listing(auction, 1) + "/btnBuy");
        press(*this, question + "/confirm");
        click(market + "/Close");
        roads::declineToWear(*this);
    }
};

TEST_F(Commerce, AWeaponIsBoughtWornStoredTradedAwayAndBoughtBack) {
    HeadlessClient& other = addPlayer("乙");
    for (HeadlessClient* player : {static_cast<HeadlessClient*>(this), &other})
        for (const char* line : {"lv 60", "gold 1000", "money 500"}) console(*player, line);
    const std::string firstLook = weaponOfHero();

    buyFirstWarriorsWeapon();
    EXPECT_EQ(recordOf(*this).gold, 700);
    roads::openBag(*this);
    roads::clickItem(*this, bag, weapon);
    EXPECT_THAT(texts("topLayer"), testing::IsSupersetOf({BagManager::getItemDataById(weapon)->name,
                                                          BagManager::getItemDataById("equip_1_1_1")->name}));
    press(*this, tips + "/puton");
    EXPECT_NE(weaponOfHero(), firstLook);
    act(bag, "equip_1_1_1", "puton");
    EXPECT_EQ(weaponOfHero(), firstLook);

    roads::declineToWear(*this);
    BagPanel::openWithWarehouse();
    settle();
    act(bag, weapon, "putto");
    EXPECT_EQ(held(*this, weapon), 0);
    act(warehouse, weapon, "putfrom");
    click(bag + "/Close");
    roads::declineToWear(*this);

    roads::beginTrade(*this, other);
    roads::clickItem(*this, bag, weapon);
    other.type(trade + "/container/input", "200");
    wait(1.5);
    EXPECT_EQ(text(trade + "/containerTarget/input"), "200");
    for (const char* button : {"/btnLock", "/btnDeal"}) {
        press(*this, trade + button);
        press(other, trade + button);
    }
    EXPECT_EQ(held(*this, weapon), 0);
    EXPECT_EQ(held(other, weapon), 1);
    EXPECT_EQ(recordOf(*this).money, 700);
    click(bag + "/Close");
    other.click(bag + "/Close");
    roads::declineToWear(other);

    roads::openMarket(other);
    roads::priceForSale(other, weapon, {4, 5, 0});
    other.click(sale + "/keyboard/confirm");
    press(other, sale + "/putaway");
    EXPECT_EQ(held(other, weapon), 0);
    EXPECT_EQ(recordOf(other).money, 290);
    buyFirstWarriorsWeapon();
    EXPECT_EQ(held(*this, weapon), 1);
    EXPECT_EQ(recordOf(*this).gold, 250);
    EXPECT_EQ(recordOf(other).gold, 1000);
    other.context();
    Msg::mailGetAll();
    settle();
    EXPECT_EQ(recordOf(other).gold, 1446);
}

TEST_F(Commerce, TheShopDeliversWhatIsPaidForAndUsesItOnRequest) {
    console("gold 1100");
    roads::openShop(*this);
    wait(0.5);
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(goods + "/#3/small_red_btn");
        click(buyDialog + "/btnAdd");
        press(*this, buyDialog + "/btnBuy");
        if (attempt == 0)
            EXPECT_THAT(texts("topLayer/Tip(Clone)/gainTip"), testing::Contains("获得 攻城令 x2"))
                << "the purchase is told, not only taken from the purse";
    }
    EXPECT_EQ(held(*this, "item_gcl"), 2);
    EXPECT_EQ(text(shop + "/bottom/gold/goldText"), "100");

    const std::int64_t bindMoney = recordOf(*this).bindMoney;
    Msg::shopBuy("item_S_bars", 1, 1, true);
    settle();
    EXPECT_EQ(held(*this, "item_S_bars"), 0);
    EXPECT_EQ(recordOf(*this).bindMoney, bindMoney + 100'000);
}

} // namespace
} // namespace jade
