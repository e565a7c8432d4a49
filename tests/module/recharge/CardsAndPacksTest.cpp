/*
 * Plays the month card, limited pack, offer and gift box windows as a player would: a click on a
 * node path, a server message handed in with receive, then a look at the nodes shown and the
 * requests sent. Reading sent() also empties the record, so each check covers what went out since
 * the last reading, and a bare sent() discards what the next check should not see. Card and pack
 * state arrives whole in one message, and the next such message replaces it. Tests for unknown ids
 * expect a logged error and the rest of the window unharmed.
 */
#include "component/Widgets.h"
#include "engine/nodes/Stage.h"
#include "module/giftOpen/GiftOpenPanel.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/recharge/TopUpPaths.h"
#include "store/SdkManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

using paths::giftBox;
using paths::monthCards;
using paths::packs;

class CardsAndPacks : public InWorld {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the level is already in
    // place when the fixture is set up.
    CardsAndPacks() { newcomer.role.lv = 12; }

    // Opens the bar first, since the card button sits on it. The exact match on sent() proves that
    // opening asks once, and leaves the record empty for the test that follows.
    void openCards(server::monthCardQuery query) {
        click(paths::activityBar + "/open");
        click(paths::activityBar + "/yueka");
        EXPECT_THAT(sent(), ElementsAre(request::monthCardQuery{}));
        receive(query);
    }
    std::string tier(int number) { return monthCards + "/cards/card" + std::to_string(number); }
    bool greyed(const std::string& button) { return !node(button).get<Button>().interactable; }
};

// Seven days are 604,800 seconds. One hour less still reads 7 and two hours less reads 6, so the
// count is neither cut down nor rounded up to whole days: cutting would give 6 for the first,
// rounding up 7 for the second.
TEST_F(CardsAndPacks, TheCardDaysCountInUnitsOfTheServer) {
    const std::pair<std::int64_t, const char*> cases[] = {{604'800, "剩余时间：7天"},
                                                          {604'800 - 3600, "剩余时间：7天"},
                                                          {604'800 - 7200, "剩余时间：6天"},
                                                          {0, "剩余时间：0天"}};
    openCards({});
    for (const auto& [seconds, expected] : cases) {
        receive(server::monthCardQuery{.list = {{1}}, .cardId = 1, .remTime = seconds});
        EXPECT_EQ(text(monthCards + "/txtTime"), expected) << seconds;
    }
}

TEST_F(CardsAndPacks, EachTierShowsWhatItOffersAndItsButtonFollowsTheCard) {
    openCards({});
    EXPECT_EQ(text(monthCards + "/txtLevel"), "当前月卡最高等级：未购买");
    EXPECT_THAT(texts(tier(1) + "/features"), ElementsAre("攻击力+50", "每日免费领取500万经验",
                                                          "每日免费领取40除魔战斧", "可进入青铜BOSS地图"));
    // The text helper returns the raw string with its colour tags, while texts above gives the
    // same line as displayed, so the two checks cover colour and wording apart.
    EXPECT_EQ(text(tier(1) + "/features/#1"), "攻击力<color=#33b00c>+50</color>");
    for (const auto& [number, price] : {std::pair{1, "680"}, {2, "6880"}, {3, "16880"}}) {
        EXPECT_EQ(text(tier(number) + "/Btn/Text"), "购买");
        EXPECT_EQ(text(tier(number) + "/price/Text"), price);
        EXPECT_TRUE(shown(tier(number) + "/buyLabel"));
    }
    click(tier(2) + "/Btn");
    EXPECT_THAT(sent(), ElementsAre(request::monthCardBuy{2}));

    // The two numbers after the card id are flags for its two rewards. Card 2 with 0, 0 can still
    // claim the first, so its button sends kind 1; card 3 with 1, 1 has nothing left and its
    // button is greyed.
    receive(server::monthCardQuery{.list = {{2, 0, 0}, {3, 1, 1}}, .cardId = 3, .remTime = 86'400});
    EXPECT_EQ(text(monthCards + "/txtLevel"), "当前月卡最高等级：黄金卡");
    EXPECT_EQ(text(tier(2) + "/Btn/Text"), "领取");
    EXPECT_TRUE(shown(tier(2) + "/getBuyLabel"));
    EXPECT_FALSE(shown(tier(2) + "/price"));
    EXPECT_EQ(text(tier(2) + "/Award/#1"), "6880");
    click(tier(2) + "/Btn");
    EXPECT_THAT(sent(), ElementsAre(request::monthCardReward{2, 1}));
    EXPECT_TRUE(greyed(tier(3) + "/Btn"));
    EXPECT_TRUE(shown(tier(3) + "/dailyLabel"));
    EXPECT_EQ(node(tier(3) + "/Award").childCount(), 2) << "the daily rewards";
    // Tier 1 is not in the list just received, yet it counts as owned: a higher card covers the
    // lower ones.
    EXPECT_TRUE(MonthCardPanel::isHave(1));
    EXPECT_TRUE(MonthCardPanel::isHave(3));

    // With the first flag set, the same button now asks for kind 2, the daily reward. Card 3 is no
    // longer listed, so its ownership ends with this message.
    receive(server::monthCardQuery{.list = {{2, 1, 0}}, .cardId = 2});
    click(tier(2) + "/Btn");
    EXPECT_THAT(sent(), ElementsAre(request::monthCardReward{2, 2}));
    EXPECT_FALSE(MonthCardPanel::isHave(3));

    // The list is kept while the window is closed, and a card that no row knows is left out.
    click(monthCards + "/Close");
    receive(server::monthCardQuery{.list = {{1}, {9}}, .cardId = 9});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("9")));
    EXPECT_TRUE(MonthCardPanel::isHave(1));
    // Had card 9 been kept, it would cover tier 2 as a higher card does, so this also proves that
    // the unknown card was dropped.
    EXPECT_FALSE(MonthCardPanel::isHave(2));
    receive(server::monthCardQuery{});
    EXPECT_FALSE(MonthCardPanel::isHave(1));
}

// The reward slots are children of each tier's Award node. Closing by the button must empty all
// three tiers, while being hidden by a map change must leave them alone.
TEST_F(CardsAndPacks, OnlyTheCloseButtonGivesTheRewardSlotsBack) {
    openCards({});
    ASSERT_EQ(node(tier(1) + "/Award").childCount(), 1);

    // A scene change hides the window without its close button: the reopened window keeps its rewards until
    // the answer to its query redraws them.
    enterMap(2);
    EXPECT_FALSE(shown(monthCards));
    click(paths::activityBar + "/yueka");
    // Nothing has emptied the record since enterMap, so the query is looked for among whatever
    // else was sent.
    EXPECT_THAT(sent(), Contains(request::monthCardQuery{}));
    EXPECT_EQ(node(tier(1) + "/Award").childCount(), 1) << "before the answer";

    click(monthCards + "/Close");
    for (int number = 1; number <= 3; ++number) EXPECT_EQ(node(tier(number) + "/Award").childCount(), 0);
}

// Reads the rendered picture instead of the node tree, because the dark edge of the letters exists
// only in the drawn pixels.
TEST_F(CardsAndPacks, EachCardsSubtitleIsEdgedDarkerThanItsCard) {
    openCards({});
    frame();
    const Bitmap screen = picture();
    for (const int number : {1, 2, 3}) {
        // The line under the card's title, in fractions of the card from its bottom left.
        const Rect card = node(tier(number) + "/cardImg").worldRect();
        // Pixel rows are counted downwards while card fractions run upwards, so the lower corner,
        // .16 of the height, has the larger row. That is why the loop below runs from to.y up to
        // from.y.
        const Vec2 from = Stage::instance().toPixels(card.at({.3f, .16f}));
        const Vec2 to = Stage::instance().toPixels(card.at({.6f, .28f}));
        // Starts at full brightness, so any darker pixel replaces it. One pixel under a quarter
        // grey is enough to pass.
        float darkest = 1;
        for (int y = static_cast<int>(to.y); y < static_cast<int>(from.y); ++y)
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                const std::uint32_t pixel = screen.at(x, y);
                darkest = std::min(darkest, Color::rgb(pixel & 0xffffff).grey().r);
            }
        EXPECT_LT(darkest, .25f) << "card " << number;
    }
}

TEST_F(CardsAndPacks, ATapActsOnThePackChosenEvenBeforeItsContentsCome) {
    click(paths::activityBar + "/open");
    receive(server::specialchargeShowInfo{.show = 1, .remainSec = 3600});
    click(paths::packsButton);
    EXPECT_THAT(sent(), ElementsAre(request::specialchargeInfo{}));
    // The second number is the pack's state: 0 is still to be paid, 1 can be claimed, 2 has been
    // claimed. Pack 7 has no row, so it is logged and the other packs are used as usual.
    receive(server::specialchargeInfo{.list = {{1, 0}, {2, 1}, {3, 2}, {4, 0}, {7, 1}}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("7")));
    EXPECT_THAT(sent(), ElementsAre(request::rewardGiftBagInfo{"juebanchongzhi_30"}));
    receive(server::rewardGiftBagInfo{.itemList = {{"item_ym", 100, 1}}});
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnCharge");
    EXPECT_EQ(image(packs + "/desImg"), "UI/OutofPrint/titleDes");
    EXPECT_EQ(text(packs + "/price"), "充值30元即可购买") << "the price is told before it is paid";
    click(packs + "/Btn");
    EXPECT_THAT(sent(), ElementsAre(request::chargeRe{"charge_30"}));
    // The charge request goes out straight from this window, without a detour through the top-up
    // window.
    EXPECT_FALSE(shown(paths::topUp));

    // The claimed pack's tab is tapped, and its contents have not come yet.
    click(packs + "/tabs/FashionCloth");
    EXPECT_THAT(sent(), ElementsAre(request::rewardGiftBagInfo{"juebanchongzhi_198"}));
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnGet");
    EXPECT_FALSE(shown(packs + "/price"));
    // The button already follows pack 3, which is claimed, so nothing may go out. If it still
    // followed the pack shown before, this tap would start a payment of 30.
    click(packs + "/Btn");
    EXPECT_THAT(sent(), IsEmpty());

    click(packs + "/tabs/Footprint");
    // Drops the request for this tab's contents, so that the next check sees the claim alone.
    sent();
    click(packs + "/Btn");
    EXPECT_THAT(sent(), ElementsAre(request::specialchargeTake{2}));

    // Logout forgets the packs; the fashion window may ask for one.
    click(packs + "/Close");
    SdkManager::cleanUpPlayerData();
    // Picks the pack by index before the message arrives. With the states forgotten, pack 3 counts
    // as unpaid and shows the charge button; a leftover state 2 would show the claim button.
    SpecialPrintPanel::instance().selectIndex = 3;
    receive(server::specialchargeInfo{});
    EXPECT_TRUE(node(packs + "/tabs/FashionCloth").get<Toggle>().isOn());
    EXPECT_EQ(image(packs + "/Btn"), "UI/OutofPrint/btnCharge");
}

TEST_F(CardsAndPacks, TheOfferNamesItsPackAndIsBoughtOnce) {
    receive(server::lacksourcepushSell{"item_ym"});
    EXPECT_EQ(text(paths::offer + "/title"), "神翼特惠礼包");
    EXPECT_EQ(
        text(paths::offer + "/content"),
        "超值巨献，只可购买1次，内含<color=#cb55fe>330个羽毛</color>价值<color=#FF0000>9900元宝</color>\n"
        "现在只需<color=#01f439>2970元宝</color>！");
    EXPECT_EQ(text(paths::offer + "/openModule"), "购买");
    click(paths::offer + "/openModule");
    EXPECT_THAT(sent(), ElementsAre(request::lacksourcepushBuy{"item_ym"}));
    // The offer closes on the tap itself, before any answer from the server.
    EXPECT_FALSE(shown(paths::offer));

    receive(server::lacksourcepushSell{"item_unknown"});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_unknown")));
    EXPECT_FALSE(shown(paths::offer));
}

TEST_F(CardsAndPacks, TheGiftBoxTakesOneChoiceByItsPlace) {
    GiftOpenPanel::openGift("g7", "item_equip_szsj2", 3);
    // The count depends on the item's own choices, so it is remembered and not written down. At
    // least three are required, which also guarantees the second one tapped below.
    const std::size_t choices = node(giftBox + "/Scroll/Viewport/Content").childCount();
    EXPECT_GE(choices, 3U);
    GiftOpenPanel::openGift("g7", "item_equip_szsj2", 1);
    EXPECT_EQ(node(giftBox + "/Scroll/Viewport/Content").childCount(), choices)
        << "nothing left of the first use";
    // Places count from 1, so the second choice sends 2. The box closes without waiting for an
    // answer.
    click(giftBox + "/Scroll/Viewport/Content/#2/Receive");
    EXPECT_THAT(sent(), ElementsAre(request::itemUse1{"g7", "item_equip_szsj2", 2}));
    EXPECT_FALSE(shown(giftBox));

    // The panel object outlives its window, so a late call can still reach it and has to be
    // ignored.
    GiftOpenPanel::instance().onOpenGift(1);
    EXPECT_THAT(sent(), IsEmpty()) << "a choice after the box has gone";
    // An item without choices must also clear the rows of the previous gift, or they would be
    // offered under the wrong item.
    GiftOpenPanel::openGift("g8", "item_nothing_at_all", 1);
    EXPECT_EQ(node(giftBox + "/Scroll/Viewport/Content").childCount(), 0);
    errors();
}

} // namespace
} // namespace jade
