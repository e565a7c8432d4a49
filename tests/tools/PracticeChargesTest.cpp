// Every window that names a price, against what the practice server takes for it: the currency that the
// window names pays exactly the amount that it shows, and nothing else is taken; where it names bound money,
// the bound money pays first. Each case goes the player's road, from the button that opens the window to the
// one that pays.
#include "component/Grid.h"
#include "engine/text/Markup.h"
#include "module/forging/ForgingPaths.h"
#include "module/rolePanel/RolePanel.h"
#include "module/shop/TradePaths.h"
#include "module/shop/TradeRoads.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "support/OnPracticeServer.h"
#include "utils/Text.h"

#include <fmt/ranges.h>

#include <array>

namespace jade {
namespace {

// Opens one window after another on a practice server, reads the price off its labels and compares
// all four purses before and after the payment. Each row of `charges` supplies the road to a
// window, a function that gives its price as a line of text, and the button that pays. `priceIn`
// turns that line into a purse and an amount, and the single parameterised test does the rest, so
// covering a new window takes only a new row. The enumerators double as indices into `Purses`, and
// their order has to match the one in which `purses` fills it.
enum Purse { gold, bindGold, money, bindMoney };
using Purses = std::array<std::int64_t, 4>;

// A snapshot by value, so one taken before a payment stays as it was. The order must follow
// `Purse`.
Purses purses() {
    const PlayerRecord& player = PlayerManager::player();
    return {player.gold, player.bindGold, player.money, player.bindMoney};
}

/// The currency that a line of a window names, and the amount written beside that name: after it, as in
/// "消耗绑金：2000" and "绑金200万", or before it, as in "花费1000元宝".
struct Price {
    Purse purse;
    std::int64_t amount;
};

// Looks for a currency name, then for a number right after it, and failing that for one right
// before it. Gives nothing when no name is found or the name has no number on either side.
std::optional<Price> priceIn(std::string_view line) {
    const std::string text = plainText(line);
    // The bound names first, which hold the plain ones.
    constexpr std::array<std::pair<std::string_view, Purse>, 6> names{{{"绑定金币", bindMoney},
                                                                       {"绑金", bindMoney},
                                                                       {"绑定元宝", bindGold},
                                                                       {"绑元", bindGold},
                                                                       {"元宝", gold},
                                                                       {"金币", money}}};
    // The order of this list decides, not the order in the text. "绑定金币" also contains "金币", so
    // with the plain names first, bound money would be taken for money.
    for (const auto& [name, purse] : names) {
        const auto at = text.find(name);
        if (at == std::string::npos) continue;
        const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
        std::string after = text.substr(at + name.size());
        // Each separator is dropped at most once and in this order, so a colon followed by a space
        // is skipped as well.
        for (const std::string_view colon : {"：", ":", " "})
            if (after.starts_with(colon)) after.erase(0, colon.size());
        std::size_t digits = 0;
        while (digits < after.size() && isDigit(after[digits])) ++digits;
        std::string number = after.substr(0, digits);
        // "万" multiplies by ten thousand: "绑金200万" gives 200 times 10000, which is 2000000.
        double unit = std::string_view(after).substr(digits).starts_with("万") ? 10000 : 1;
        // No number follows the name, so the text before it is read backwards. In "花费1000元宝" that
        // text is "花费1000", and the scan stops at the last byte of "费", leaving "1000".
        if (number.empty()) {
            std::string before = text.substr(0, at);
            if (before.ends_with("万")) {
                unit = 10000;
                // The sign takes several bytes in UTF-8, so its length is measured instead of
                // removing one character.
                before.resize(before.size() - std::string_view("万").size());
            }
            std::size_t start = before.size();
            while (start > 0 && isDigit(before[start - 1])) --start;
            number = before.substr(start);
        }
        // The first name found settles the matter. A name without an amount ends the search, and
        // the names further down are not tried.
        if (number.empty()) return std::nullopt;
        // The number may have a decimal point: "1.5万" comes to 15000. Any fraction left after the
        // unit is cut off.
        return Price{purse, truncated(std::stod(number) * unit)};
    }
    return std::nullopt;
}

/// The name of the currency whose picture a price stands beside.
std::string nameOfIcon(std::string_view image) {
    for (const auto& [icon, name] : {std::pair{"UI/Common/bindMoney", "绑定金币"},
                                     {"UI/Common/bindGold", "绑定元宝"},
                                     {"UI/Common/money", "金币"},
                                     {"UI/Common/gold", "元宝"}})
        if (image == icon) return name;
    // An unknown picture comes back as its own path. With no currency name in it, `priceIn` finds
    // no price, and the failure prints the path.
    return std::string(image);
}

/// A window that shows a price, and the road to it.
struct Charge {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    std::string name;
    std::vector<std::string> console; ///< After all four purses have been filled.
    // Leads up to the point where the price is on show, and must not pay anything itself.
    std::function<void(HeadlessClient&)> open;
    /// The line that names the price, as the window shows it.
    std::function<std::string(HeadlessClient&)> shown;
    std::string pay; ///< The button that pays.
    /// Where the window shows the level before and after, which the payment gives up.
    std::optional<std::pair<std::string, std::string>> levels = {};
    /// The purse that pays, where it is not the one named: the money, when the bound money falls short.
    std::optional<Purse> paidFrom = {};
};

// GoogleTest finds this overload by the type of its argument and prints the name, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Charge& charge, std::ostream* out) {
    *out << charge.name;
}

// Joins the practice server fixture with a `Charge` as parameter, so each row runs in a fixture of
// its own.
class PracticeCharges : public OnPracticeServer, public testing::WithParamInterface<Charge> {};

// The roads.

const std::string roleTabs = "uiLayer/RolePanle(Clone)";
const std::string temple = "uiLayer/UnknownMission(Clone)";
const std::string mission = "uiLayer/CommonMissionNpc(Clone)";
const std::string bossScore = "uiLayer/BattleBossPanel(Clone)/BattleBossScorePanel(Clone)";
const std::string digging = "uiLayer/Precious(Clone)/page_precious";
const std::string mysteryShop = "uiLayer/RechargeFeedback(Clone)/MysteriousShop";
const std::string bagRows = paths::quickBuy + "/Root/ScrollRect/Grid";
const std::string monthCard = "uiLayer/MonthCard(Clone)/cards/card1";

void openForge(HeadlessClient& player, std::string_view tab) {
    player.click("**/MainUIFunc(Clone)/left/equip/btnEquip");
    player.click("**/MainUIFunc(Clone)/equipBranch/forging");
    player.click(paths::forging + "/btnToggle/" + std::string(tab));
}

/// Picks the piece of the bag in the forge's list.
void pick(HeadlessClient& player, std::string_view itemId) {
    player.click(paths::picker + "/bagEquip");
    // Cells are counted from 1, and the first one that does not exist ends the list.
    for (int cell = 1; player.find(paths::pickerCell(cell)); ++cell)
        if (player.node(paths::pickerCell(cell)).get<Grid>().data()->id == itemId)
            return player.click(paths::pickerCell(cell));
    // Ends only this function. The `ASSERT_NO_FATAL_FAILURE` around the opening step is what stops
    // the test.
    FAIL() << "the forge lists no " << itemId;
}

// Returns the opening step for a forge tab, picking the pieces in the order given. The lambda
// keeps `tab` as a view, so it must refer to text that outlives the table, as the literals passed
// here do.
auto forging(std::string_view tab, std::vector<std::string> pieces) {
    return [tab, pieces](HeadlessClient& player) {
        openForge(player, tab);
        for (const std::string& piece : pieces) pick(player, piece);
    };
}

auto roleTab(std::string_view toggle) {
    return [toggle](HeadlessClient& player) {
        RolePanel::openOnHero();
        // The frames let the panel come up before its tab is clicked, and those after the click
        // let the tab's content appear.
        player.frame(6);
        player.click(roleTabs + "/" + std::string(toggle));
        player.frame(6);
    };
}

auto npc(std::string_view id) {
    // The assertion works inside the lambda because it returns nothing. A failure is picked up by
    // the test around it.
    return [id](HeadlessClient&) { ASSERT_TRUE(TaskManager::openNpcPanel(std::string(id))); };
}

auto shopTab(std::string_view tab) {
    return [tab](HeadlessClient& player) {
        roads::openShop(player);
        player.click(paths::shop + "/leftBtn/" + std::string(tab));
        player.frame(20);
        // Clicks the button of the first item in the list, which brings up the dialog where the
        // price is read and paid.
        player.click(paths::goods + "/#1/small_red_btn");
    };
}

// What the windows show.

/// A label and the value after it.
auto labelled(std::string label, std::string value) {
    // Joined without a separator: a label "消耗绑金：" and a value "2000" make a line that `priceIn`
    // can read.
    return [label, value](HeadlessClient& player) { return player.text(label) + player.text(value); };
}

/// The value and the picture of its currency.
auto beside(std::string icon, std::string value) {
    return [icon, value](HeadlessClient& player) {
        // Puts the currency's name and a colon before the number, which turns a picture and a
        // figure into a line that `priceIn` understands.
        return nameOfIcon(player.image(icon)) + "：" + player.text(value);
    };
}

/// The line of the window that names what it takes, with the value that follows it when it has none.
auto lineOf(std::string window, std::string_view word, std::string value = "") {
    // Takes the first line that contains `word`. `value` is the path of a second label, needed
    // only where the amount stands apart from the line.
    return [window, word, value](HeadlessClient& player) {
        for (const std::string& line : player.texts(window))
            if (line.find(word) != std::string::npos) return line + (value.empty() ? "" : player.text(value));
        // This text holds no digits, so `priceIn` rejects it and the test fails with it as the
        // message.
        return std::string("no line with ") + std::string(word);
    };
}

TEST_P(PracticeCharges, TakeWhatTheWindowNames) {
    const Charge& charge = GetParam();
    openAllFeatures();
    // The purses are filled before the row's own commands run, so that a row can set one lower, as
    // "bindmoney 1000" does.
    for (const char* line :
         {"gold 100000000", "bindgold 100000000", "money 100000000", "bindmoney 100000000"})
        console(line);
    for (const std::string& line : charge.console) console(line);
    settle();
    // Settles offers to put on new equipment first, since commands such as "forge" may hand out
    // pieces.
    roads::declineToWear(*this);
    // A fatal failure inside the opening step returns only from that step. Without this check the
    // test would read and click in a window that never opened.
    ASSERT_NO_FATAL_FAILURE(charge.open(*this));
    settle();

    const std::string line = charge.shown(*this);
    const std::optional<Price> price = priceIn(line);
    ASSERT_TRUE(price) << line;
    // A price of 0 would let the test pass without anything being taken.
    ASSERT_GT(price->amount, 0) << line;
    std::optional<std::int64_t> levelAfter;
    if (charge.levels) {
        EXPECT_EQ(text(charge.levels->first), std::to_string(PlayerManager::player().level));
        // Read before the payment, as the window may show other levels once it has gone through.
        levelAfter = std::stoll(plainText(text(charge.levels->second)));
    }
    // Taken after the window is open, so only the payment itself is measured. Comparing all four
    // purses also shows that nothing else was touched.
    Purses expected = purses();
    // The purse named in the window pays unless the row says otherwise. With bound money at 1000,
    // strengthening still names bound money, but `paidFrom` moves the charge to money.
    expected.at(charge.paidFrom.value_or(price->purse)) -= price->amount;

    click(charge.pay);
    settle();
    EXPECT_EQ(purses(), expected) << line << "; gold, bound gold, money, bound money";
    if (levelAfter) EXPECT_EQ(PlayerManager::player().level, *levelAfter);
}

// Fields left out keep their defaults: no extra commands, no levels to compare, and payment from
// the purse that the window names.
const std::vector<Charge> charges{
    {.name = "Strengthening",
     .console = {"lv 40", "forge"},
     .open = forging("btnIntensify", {"equip_1_1_40"}),
     .shown = labelled(paths::intensify + "/consumeGoldText", paths::intensify + "/goldNumText"),
     .pay = paths::intensify + "/intensify"},
    // The window counts the price as paid by either purse that covers it alone.
    {.name = "StrengtheningWithTooLittleBoundMoney",
     .console = {"lv 40", "forge", "bindmoney 1000"},
     .open = forging("btnIntensify", {"equip_1_1_40"}),
     .shown = labelled(paths::intensify + "/consumeGoldText", paths::intensify + "/goldNumText"),
     .pay = paths::intensify + "/intensify",
     .paidFrom = money},
    {.name = "AStrengthenCount",
     .console = {"lv 40", "forge"},
     .open = forging("btnIntensify", {"equip_1_6_60"}),
     .shown = [](HeadlessClient& player) { return player.text(paths::intensify + "/buyTime/ingotNumText"); },
     .pay = paths::intensify + "/buyTime/buyTime"},
    {.name = "ATransferInCoins",
     .console = {"lv 40", "forge"},
     .open = forging("btnTransfer", {"equip_1_6_60", "equip_1_3_107"}),
     .shown = labelled(paths::transfer + "/consumeGoldText", paths::transfer + "/goldNumText"),
     .pay = paths::transfer + "/transfer"},
    {.name = "ATransferInIngots",
     .console = {"lv 40", "forge"},
     .open = forging("btnTransfer", {"equip_1_1_105", "equip_1_3_107"}),
     .shown = labelled(paths::transfer + "/consumeGoldText", paths::transfer + "/goldNumText"),
     .pay = paths::transfer + "/transfer"},
    {.name = "TheCultivationExchange",
     .console = {"lv 81"},
     .open = roleTab("Recycle"),
     .shown = lineOf(roleTabs + "/RoleRecycle(Clone)/rightPart", "消耗",
                     roleTabs + "/RoleRecycle(Clone)/rightPart/conversionConsValue"),
     .pay = roleTabs + "/RoleRecycle(Clone)/rightPart/conversionQuality",
     .levels = {{roleTabs + "/RoleRecycle(Clone)/rightPart/nowLevelText",
                 roleTabs + "/RoleRecycle(Clone)/rightPart/conversionLevelText"}}},
    {.name = "TheKarmaExchange",
     .console = {"lv 111"},
     .open = roleTab("Return"),
     .shown = lineOf(roleTabs + "/RebirthPanel(Clone)/goldBody/rightPanel", "消耗",
                     roleTabs + "/RebirthPanel(Clone)/goldBody/rightPanel/usemoneyText"),
     .pay = roleTabs + "/RebirthPanel(Clone)/goldBody/rightPanel/exchange",
     .levels = {{roleTabs + "/RebirthPanel(Clone)/goldBody/rightPanel/oldLevel",
                 roleTabs + "/RebirthPanel(Clone)/goldBody/rightPanel/newLevel"}}},
    {.name = "TheBossScoreExchange",
     .console = {"lv 102"},
     .open =
         [](HeadlessClient& player) {
             player.click("mainUILayer/MainUI(Clone)/btnActivity(Clone)/btns/fightingBoss");
             // The exchange is on the score tab, so the panel alone does not yet show the price.
             player.click("uiLayer/BattleBossPanel(Clone)/toggleGroup/score");
         },
     .shown = lineOf(bossScore + "/convert", "消耗", bossScore + "/convert/cost"),
     .pay = bossScore + "/convert/exchange",
     .levels = {{bossScore + "/convert/oldLv", bossScore + "/convert/newLv"}}},
    {.name = "TheShopsProps",
     .open = shopTab("props"),
     .shown = beside(paths::buyDialog + "/PriceIcon", paths::buyDialog + "/txtPrice"),
     .pay = paths::buyDialog + "/btnBuy"},
    {.name = "TheShopsGoodsForBoundGold",
     .open = shopTab("bindCoin"),
     .shown = beside(paths::buyDialog + "/PriceIcon", paths::buyDialog + "/txtPrice"),
     .pay = paths::buyDialog + "/btnBuy"},
    {.name = "TheShopsGoodsForBoundMoney",
     .open = shopTab("bindGold"),
     .shown = beside(paths::buyDialog + "/PriceIcon", paths::buyDialog + "/txtPrice"),
     .pay = paths::buyDialog + "/btnBuy"},
    {.name = "TheQuickBuyBesideTheBag",
     .open =
         [](HeadlessClient& player) {
             roads::openBag(player);
             player.click(paths::bag + "/Store");
         },
     .shown = beside(bagRows + "/#1/LockGold", bagRows + "/#1/txt8"),
     .pay = bagRows + "/#1/buyButton"},
    {.name = "TheTempleFloors",
     .console = {"lv 60"},
     .open = npc("npc_50"),
     .shown = lineOf(temple, "消耗"),
     .pay = temple + "/enter"},
    {.name = "TheBossHallsToken",
     .console = {"lv 70", "item item_bully 1"},
     .open = npc("npc_52"),
     .shown = lineOf(mission, "绑金"),
     .pay = mission + "/enter"},
    {.name = "TheBossHomeBelowItsVipLevel",
     .console = {"lv 60", "vip 1"},
     .open = npc("npc_80"),
     .shown = lineOf(mission, "花费"),
     .pay = mission + "/enter"},
    {.name = "FiveDigs",
     .open = [](HeadlessClient& player) { player.click("**/btnActivity(Clone)/btns/up/treasureHunt"); },
     .shown = [](HeadlessClient& player) { return player.text(digging + "/txtExpend2"); },
     .pay = digging + "/Seek2"},
    {.name = "TheMysteryShopsRenewal",
     .console = {"events mysteryShop"},
     .open =
         [](HeadlessClient& player) {
             player.click("**/wonderfulActivities");
             player.frame(6);
             player.click("uiLayer/RechargeFeedback(Clone)/menu/Content/mysteryShop");
         },
     .shown = [](HeadlessClient& player) { return player.text(mysteryShop + "/panelBg/consumeGold"); },
     .pay = mysteryShop + "/panelBg/refreshBtn"},
    {.name = "AListingsFee",
     .console = {"item equip_1_1_60"},
     .open =
         [](HeadlessClient& player) {
             roads::openMarket(player);
             roads::priceForSale(player, "equip_1_1_60", {3, 0, 0});
             // The price typed in has to be confirmed before the fee is read and the piece is put
             // up for sale.
             player.click(paths::sale + "/keyboard/confirm");
         },
     .shown = [](HeadlessClient& player) { return player.text(paths::sale + "/areaText/timeCost"); },
     .pay = paths::sale + "/putaway"},
    {.name = "AMonthCard",
     .console = {"lv 20"},
     .open =
         [](HeadlessClient& player) {
             const std::string bar = "mainUILayer/MainUI(Clone)/btnActivity(Clone)";
             // The button may be folded away. Clicking `open` only when it is hidden avoids
             // folding a bar that is already out.
             if (!player.shown(bar + "/yueka")) player.click(bar + "/open");
             player.click(bar + "/yueka");
         },
     .shown = beside(monthCard + "/price/goldIcon", monthCard + "/price/Text"),
     .pay = monthCard + "/Btn"},
    // The castle has a lord to worship once its first siege is over.
    {.name = "AWorshipForGold",
     .console = {"lv 70", "day 5"},
     .open =
         [](HeadlessClient& player) {
             ASSERT_TRUE(TaskManager::openNpcPanel("npc_72"));
             player.frame(6);
             // This click only brings up a question. The price is read from its text, and the gold
             // goes when `Confirm` is clicked.
             player.click("uiLayer/CastellanWorship(Clone)/GoldWorship");
         },
     .shown = [](HeadlessClient& player) { return player.text("uiLayer/HintBox(Clone)/explain1"); },
     .pay = "uiLayer/HintBox(Clone)/Confirm"},
};

// What a purchase to use brings arrives where the window counts it, as much as the item's text says.
TEST_F(OnPracticeServer, ARebirthPillBoughtToUseRaisesTheCultivationThatItsTabShows) {
    const std::string tab = roleTabs + "/RoleRecycle(Clone)";
    const std::string pill = tab + "/rightPart/ScrollRect/Viewport/Grid/#1";
    openAllFeatures();
    for (const char* line : {"lv 80", "gold 10000"}) console(line);
    settle();
    roads::declineToWear(*this);
    // `roleTab` returns a function, which is called at once on this fixture's own client.
    roleTab("Recycle")(*this);
    // The starting values are asserted, because the sums below hold only from 60000 and for this
    // very pill in the first row.
    ASSERT_EQ(plainText(text(tab + "/**/exisQualityValue")), "60000");
    ASSERT_EQ(text(pill + "/itemNameText"), "高级转生丹");
    // Read before the purchase, so that the check of the gold uses the price the player saw.
    const std::int64_t price = std::stoll(plainText(text(pill + "/**/goldNumText")));

    click(pill + "/purchaseAndUse");
    settle();
    // The pill is used as it is bought: 60000 and the 2000 from its text make 62000.
    EXPECT_EQ(plainText(text(tab + "/**/exisQualityValue")), "62000") << "使用后获得2000修为";
    EXPECT_EQ(PlayerManager::player().gold, 10000 - price);
}

// Makes one test of each row and names it after the row, so a single window can be run through a
// filter.
INSTANTIATE_TEST_SUITE_P(Windows, PracticeCharges, testing::ValuesIn(charges),
                         [](const testing::TestParamInfo<Charge>& info) { return info.param.name; });

} // namespace
} // namespace jade
