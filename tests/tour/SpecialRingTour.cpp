#include "tour/Tour.h"

namespace jade {
namespace {

const std::string ring = "uiLayer/SpecialRingPanel(Clone)";
const std::string forge = ring + "/SpecialRingAttr(Clone)";

TEST_F(Tour, SpecialRings) {
    for (const char* line : {"lv 60", "gold 100000", "item item_tjsp 30"}) console(line);
    wait(2.5);
    click("**/MainUIFunc(Clone)/right/SpecialRing/btnSpecialRing");
    click(ring + "/elite3/btnBuy");
    settle();
    for (int forged = 0; forged < 4; ++forged) {
        click(forge + "/upSteps");
        settle();
    }
    wait(3); // The gains of attack and health float up, and go.
    visit("special-ring", ring);
    click(ring + "/btnMore");
    wait(0.5); // The list makes its rows over a few frames.
    visit("special-ring-list", ring);
    click(ring + "/btnReturn");
    click(ring + "/Resurgence");
    click(forge + "/upSteps");
    wait(3);
    visit("special-ring-revival", ring);
    click(ring + "/Close");

    console("hurt 2000000000");
    wait(3);
    visit("revival-countdown", "mainUILayer/MainUI(Clone)/**/skill/sRing");
}

} // namespace
} // namespace jade
