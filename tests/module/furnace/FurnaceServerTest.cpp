/*
 * Buys gem crystals through the furnace's quick-buy popup with a practice server answering, and
 * checks that the material count in the window rises.
 */
#include "module/furnace/FurnacePanel.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

const std::string furnace = "uiLayer/FurnacePanel(Clone)";

using FurnaceOnServer = OnPracticeServer;

TEST_F(FurnaceOnServer, GemCrystalsFromTheQuickBuyPopupRaiseTheGemsMaterial) {
    // Gives the hero the means to pay for the purchase.
    console("gold 1000");
    FurnacePanel::instance().show();
    frame();
    click(furnace + "/Buy");
    click("uiLayer/ShortcutBuy(Clone)/BuyScrool/Viewport/Grid/#1/buyButton");
    // The count changes only after the server has handled the purchase, so the test waits here.
    settle();
    EXPECT_EQ(text(furnace + "/commonView/txt5"), "50") << "the crystal is used at once, into the count";
    EXPECT_EQ(text(furnace + "/commonView/txt9"), "100");
}

} // namespace
} // namespace jade
