#include "module/shop/TradeRoads.h"

#include "component/Grid.h"
#include "module/mainUI/MainUI.h"
#include "module/shop/TradePaths.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade::roads {
namespace {

const std::string hud = "mainUILayer/MainUI(Clone)/";
const std::string menu = hud + "MainUIFunc(Clone)/";
constexpr int framesForAnAnswer = 6;

Node& slotShowing(Node& list, std::string_view itemId) {
    for (Grid* slot : list.getComponentsInChildren<Grid>())
        if (slot->data() && slot->data()->id == itemId) return *slot;
    fail("{} does not show {}", list.path(), itemId);
}

} // namespace

void declineToWear(HeadlessClient& player) {
    const std::string close = "topLayer/SpeedyEquipPanel(Clone)/Close";
    for (int prompts = 0; prompts < 10 && player.shown(close); ++prompts) {
        player.click(close);
        player.wait(0.6);
    }
}

void openBag(HeadlessClient& player) {
    player.click(hud + "skill/bag");
}

void clickItem(HeadlessClient& player, const std::string& window, std::string_view itemId) {
    player.click(slotShowing(player.node(window), itemId));
    player.frame(framesForAnAnswer);
}

void beginTrade(HeadlessClient& inviter, HeadlessClient& guest) {
    guest.context();
    const std::string name = PlayerManager::player().name;
    inviter.context();
    Msg::dealInvite(name);
    inviter.frame(framesForAnAnswer);
    guest.click(paths::tradeNotice);
    guest.click(paths::question + "/confirm");
    guest.frame(framesForAnAnswer);
}

void openMarket(HeadlessClient& player) {
    player.context();
    MainUI::instance().openMenu();
    player.wait(0.5);
    if (!player.shown(menu + "socialBranch")) player.click(menu + "right/social/btnSocial");
    player.click(menu + "socialBranch/consignment");
    player.frame(framesForAnAnswer);
}

void priceForSale(HeadlessClient& player, std::string_view itemId, std::initializer_list<int> digits) {
    player.click(paths::market + "/leftBtn/DelegateSell");
    player.wait(1.2);
    player.click(*slotShowing(player.node(paths::saleCells), itemId).parent()->parent());
    player.click(paths::sale + "/areaImg/imgUnitPrice");
    for (const int digit : digits)
        player.click(fmt::format("{}/keyboard/body/key{}", paths::sale, digit == 0 ? 10 : digit));
}

} // namespace jade::roads
