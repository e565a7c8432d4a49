#include "module/shop/TradeRoads.h"

#include "component/Grid.h"
#include "module/friend/PlayerMenu.h"
#include "module/mainUI/MainUI.h"
#include "module/shop/TradePaths.h"
#include "scene/CameraCtrl.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"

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

void openShop(HeadlessClient& player) {
    player.click(hud + "btnActivity(Clone)/btns/up/Shop");
}

void clickItem(HeadlessClient& player, const std::string& window, std::string_view itemId) {
    player.click(slotShowing(player.node(window), itemId));
    player.frame(framesForAnAnswer);
}

void beginTrade(HeadlessClient& inviter, HeadlessClient& guest) {
    guest.context();
    const Ref<ObjHuman> figure = GameScene::hero();
    const double x = figure->x, chest = figure->z + 50;
    inviter.context();
    inviter.tap(CameraCtrl::worldToScreenPoint(x, chest));
    inviter.wait(0.5);
    inviter.click(hud + "OtherPlayer(Clone)/playerIcon");
    inviter.click(
        fmt::format("uiLayer/FriendInfoPanel(Clone)/Bg/scrollView/{}", static_cast<int>(MenuAction::Trade)));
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
