/*
 * Runs the popup that refines a worn helmet again and again until a chosen line reaches its caps.
 * A test ticks a line, presses the begin button, plays the server's answers and moves the clock
 * past the two-second pause between requests. The same button starts and stops a run, so its label
 * tells which state the popup is in. Reading the sent requests also empties their record, which is
 * why some tests call sent() and drop the result before they look for the next request.
 */
#include "RefiningFixture.h"

namespace jade {
namespace {

using namespace paths;

const std::string popup = refineTab + "/EquipSmartBaptize(Clone)";

std::string lineToggle(int n) {
    return fmt::format("{}/equipAttrNode/baseAttrGroup/BaseItemGroup/baseAtt_{}", popup, n);
}

class SmartRefining : public WithRefining {
protected:
    void SetUp() override {
        WithRefining::SetUp();
        // The helmet's physical defence is at its caps; its magic defence is one short of its upper cap.
        wear({worn(helmet, AREA_HELMET, 1,
                   washed({.wufangMin = 90, .wufangMax = 110, .mofangMin = 30, .mofangMax = 64}))});
        carry({stones(1, "item_SPAR", 5), stones(2, "item_ZSPAR", 5)});
        openRefining();
        click(refinePickerCell(1));
        click(refineTab + "/smartBaptize");
        ASSERT_TRUE(shown(popup));
    }
    std::string label() { return text(popup + "/BeginBaptize/txtBeginBaptize"); }
    bool ticked(int n) { return node(lineToggle(n)).get<Toggle>().isOn(); }
    // Builds the request expected for the worn helmet. The kind follows the chosen ore: 1 is the
    // popup's first choice and 2 comes from the second ore cell, which also turns autoBuy to 0.
    request::equipBaptizeBaptize wash(int kind, std::vector<std::string> names, int autoBuy) {
        return {kind, 1, AREA_HELMET, 1, 0, std::move(names), autoBuy};
    }
};

TEST_F(SmartRefining, ALineAtItsCapsCannotBeChosenAndAPairNeedsBothHalvesThere) {
    click(lineToggle(1));
    EXPECT_THAT(toasts(), ElementsAre("此属性已达最大值"));
    EXPECT_FALSE(ticked(1));
    click(refinePickerCell(1)); // Nothing changes in the popup from the picker behind it.
    // Magic defence stands at 30-64 under caps of 30/65. The lower half is full but the upper is
    // one short, so the line can still be ticked.
    click(lineToggle(2));
    EXPECT_TRUE(ticked(2));
    click(popup + "/BeginBaptize");
    EXPECT_THAT(sent(), ElementsAre(wash(1, {"mofangMin", "mofangMax"}, 1)));
    EXPECT_EQ(label(), "停止洗炼");
}

TEST_F(SmartRefining, StarOreSwitchesBuyingOffAndItStaysOff) {
    click(popup + "/ExpendItemGroup/expendItem_2");
    EXPECT_FALSE(node(popup + "/autoBuy").get<Toggle>().isOn());
    click(popup + "/autoBuy");
    EXPECT_FALSE(node(popup + "/autoBuy").get<Toggle>().isOn()) << "only black ore is bought";
    click(lineToggle(2));
    click(popup + "/BeginBaptize");
    EXPECT_THAT(sent(), ElementsAre(wash(2, {"mofangMin", "mofangMax"}, 0)));
}

TEST_F(SmartRefining, ARunGoesOnTwoSecondsAfterEachAnswerUntilTheLineReachesItsCap) {
    const std::string noResult = popup + "/equipAttrNode/noResult";
    EXPECT_TRUE(shown(noResult)) << "the empty column of results says what will fill it";
    click(lineToggle(2));
    click(popup + "/BeginBaptize");
    sent();
    receive(server::equipBaptizeBaptize{1, {.mofangMin = -1}});
    EXPECT_FALSE(shown(noResult));
    // The two waits bracket the pause: nothing is sent at 1.9 seconds, and exactly one request has
    // gone out by 2.1.
    wait(1.9);
    EXPECT_THAT(sent(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(sent(), ElementsAre(wash(1, {"mofangMin", "mofangMax"}, 1)));

    // The server kept the rise, and updated the piece first.
    receive(server::equipUpdate{
        .updatelist = {worn(helmet, AREA_HELMET, 1,
                            washed({.wufangMin = 90, .wufangMax = 110, .mofangMin = 30, .mofangMax = 65}))}});
    // The answer carries the change, 1, while the update before it already carries the total, 64 +
    // 1 = 65. With both halves at their caps the run stops instead of starting another pause.
    receive(server::equipBaptizeBaptize{1, {.mofangMax = 1}});
    EXPECT_THAT(toasts(), ElementsAre("洗炼已达最大值"));
    EXPECT_EQ(label(), "开始洗炼");
    EXPECT_TRUE(shown(noResult)) << "the results are cleared at the cap";
    EXPECT_EQ(text(refineAttr + "/baseAttrGroup/baseAtt_2/attValue"), "30-65")
        << "the tab shows what was kept";
    wait(3);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SmartRefining, EveryWayOfEndingSendsNothingMore) {
    const auto start = [this] {
        click(lineToggle(2));
        click(popup + "/BeginBaptize");
        sent();
        receive(server::equipBaptizeBaptize{1, {}});
    };
    start();
    click(popup + "/BeginBaptize"); // Stopped during the pause.
    wait(3);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(label(), "开始洗炼");

    click(popup + "/BeginBaptize");
    sent();
    receive(server::equipBaptizeBaptize{0, {}});
    EXPECT_EQ(label(), "开始洗炼") << "a refusal ends the run";

    click(popup + "/BeginBaptize");
    sent();
    click(lineToggle(2)); // Unticked while the request is out: that cycle finishes, then the run ends.
    receive(server::equipBaptizeBaptize{1, {}});
    wait(2.1);
    EXPECT_THAT(toasts(), ElementsAre("请勾选洗炼的属性~"));
    EXPECT_EQ(label(), "开始洗炼");
    EXPECT_THAT(sent(), IsEmpty());

    start();
    EquipBaptizePanel::instance().hide(); // As closing all windows does.
    wait(3);
    EXPECT_THAT(sent(), IsEmpty());
    openRefining();
    EXPECT_TRUE(shown(popup)) << "the popup stays as it was";
    EXPECT_EQ(label(), "开始洗炼");
}

TEST_F(SmartRefining, AfterThePopupClosesTheTabShowsResultsAgain) {
    click(popup + "/close");
    // The popup's node is looked for only after a frame has passed since the close.
    frame();
    EXPECT_EQ(find(popup), nullptr);
    click(refineTab + "/normalBaptize");
    receive(server::equipBaptizeBaptize{1, {.mofangMax = 1}});
    EXPECT_EQ(text(refineAttr + "/changeAttrGroup/changeAtt_2/attValue"), "30-65");
}

} // namespace
} // namespace jade
