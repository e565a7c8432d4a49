#include "module/common/CommonTip.h"
#include "module/gm/GmPanel.h"
#include "module/shop/TradePaths.h"
#include "module/shop/TradeRoads.h"
#include "store/PlayerManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

/// Until the toast that greets a new role has gone.
constexpr double greetingSeconds = 1.5;

TEST_F(Tour, SharedDialogs) {
    const std::string question = "uiLayer/msgPanel(Clone)", input = "uiLayer/inputPanel(Clone)",
                      popup = "uiLayer/CommonTip(Clone)";
    wait(greetingSeconds);
    receive(server::noticeNotEnoughBindMoney{});
    visit("question", question);
    click(question + "/cancel");

    // The rename card is the road to the text dialog.
    console("item item_rename");
    openAllFeatures();
    settle();
    roads::openBag(*this);
    roads::clickItem(*this, paths::bag, "item_rename");
    click(paths::tips + "/use");
    type(input + "/Input", "玉门关外客");
    visit("text-input", input);
    click(input + "/cancel");
    PlayerManager::setVipLv(3); // Recycling from the bag is a VIP's.
    click(paths::bag + "/recovery");
    settle();
    click(paths::recycling + "/help");
    visit("help-bubble", "topLayer/TipDecPanel(Clone)");
    tap(centerOf(paths::recycling + "/container1/Close")); // It only closes the bubble.
    click(paths::recycling + "/container1/Close");
    click(paths::bag + "/Close");

    CommonTip::instance().setText(
        "每天零点重置次数。\\n等级越高，奖励越丰厚；未领取的奖励不会保留到第二天。");
    CommonTip::instance().show();
    visit("text-popup", popup);
    click(popup);
}

TEST_F(Tour, Toasts) {
    console("lv 2");
    receive(server::pfErr{"背包已满，请先整理背包"});
    receive(server::noticeNotEnoughMoney{});
    receive(server::noticeGain{"获得 回城石 x3"});
    visitNow("toasts", "topLayer/Tip(Clone)");
}

TEST_F(Tour, Console) {
    wait(greetingSeconds);
    GmPanel::instance().show();
    visit("console", "uiLayer/gmPanel(Clone)");
}

} // namespace
} // namespace jade
