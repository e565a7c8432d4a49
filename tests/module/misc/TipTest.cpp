/*
 * Checks the short-lived lines that Tip draws: toasts, gain lines, attribute lines and the attack
 * banner. The tests call Tip, move time on with wait() or frame(), and then read texts, fades and
 * pool counts. Lines and banner are used again instead of being made anew, so colour, fade and
 * timers of an earlier use must not reach a later one.
 */
#include "module/misc/Tip.h"

#include "engine/nodes/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "module/misc/TipAttrItem.h"
#include "support/ClientTest.h"

#include <set>

namespace jade {
namespace {

using Toasts = Started;

/// Where the attribute lines are drawn that can still be read, with their values.
std::vector<std::pair<std::string, Rect>> readableAttributeLines() {
    // A line faded to 0.2 or less counts as gone, so two lines may cross at the very end of a
    // fade.
    std::vector<std::pair<std::string, Rect>> lines;
    for (const TipAttrItem* line : UIManager::canvas().getComponentsInChildren<TipAttrItem>())
        if (line->node().get<CanvasGroup>().alpha > 0.2f)
            lines.emplace_back(line->find<Text>("min").text(), line->node().worldRect());
    return lines;
}

TEST_F(Toasts, EachLineHidesASecondAfterItsOwnCall) {
    Tip::show("一");
    Tip::showGainTip("获得经验");
    // At 1.1 seconds the first two lines are past their second while the later toast is 0.6 old;
    // at 1.6 that one has gone too.
    wait(0.5);
    Tip::show("二");
    EXPECT_THAT(toasts(), ElementsAre("一", "二"));
    EXPECT_THAT(texts("topLayer/Tip(Clone)/gainTip"), ElementsAre("获得经验"));
    wait(0.6);
    EXPECT_THAT(texts("topLayer/Tip(Clone)"), ElementsAre("二"));
    wait(0.5);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Toasts, ABurstTakesOverTheOldestLineAndMakesNoNode) {
    Tip::show("红", Color::rgb(0xff0000));
    // Counted once the first toast is up, so that any growth comes from the burst.
    const int nodes = Stage::instance().nodeCount();
    // The red line has a tenth of a second left when four more arrive, so it must give up its
    // place. Its own end then falls within the next wait and must not hide the text that took
    // over.
    wait(0.9);
    for (const char* text : {"一", "二", "三", "四"}) Tip::show(text);
    wait(0.5);
    EXPECT_THAT(toasts(), ElementsAre("一", "二", "三", "四"));
    EXPECT_EQ(node("topLayer/Tip(Clone)/systemTip/#4/Text").get<Text>().getColor(), Color());
    EXPECT_EQ(Stage::instance().nodeCount(), nodes);
}

TEST_F(Toasts, AnAttributeLineStandsThenRisesAndReturnsToItsPool) {
    Tip::showAttr("3", "12", false, "1");
    Tip::showAttr("1.5%", {}, true, "3");
    wait(0.9);
    EXPECT_THAT(texts("topLayer/Tip(Clone)/attrTip"), ElementsAre("3", "~", "12", "1.5%"));
    EXPECT_EQ(image("topLayer/Tip(Clone)/attrTip/#2/icon"), "UI/Prompt/att_3");
    const Node& line = node("topLayer/Tip(Clone)/attrTip/#2");
    EXPECT_EQ(line.find("up")->getScale().x, 1);
    EXPECT_EQ(line.find("down")->getScale().x, 0);
    // Taken at 0.9 seconds, while the line still stands, as the base for measuring its rise.
    const Vec2 start = line.worldPosition();

    // At 1.5 seconds the line is about halfway: risen by 25 and faded to 0.5. The tolerances leave
    // room for the frame steps.
    wait(0.6);
    EXPECT_NEAR(glm::distance(line.worldPosition(), start + Vec2(0, 25)), 0, 5);
    EXPECT_NEAR(line.get<CanvasGroup>().alpha, 0.5, 0.1);
    wait(0.6);
    EXPECT_EQ(PoolManager::count(TYPE_TIP_ATTR), 10);
}

TEST_F(Toasts, AttributeLinesOfTwoMomentsNeverCoverEachOtherAndNoneIsLost) {
    // More than the column holds, and more again while the first rise.
    for (int value = 1; value <= 8; ++value) Tip::showAttr(std::to_string(value), {}, true, "5");
    // The column holds six, so 7 and 8 have to wait their turn.
    EXPECT_THAT(texts("topLayer/Tip(Clone)/attrTip"), ElementsAre("1", "2", "3", "4", "5", "6"));
    wait(0.5);
    for (const char* value : {"9", "10"}) Tip::showAttr(value, {}, true, "5");

    // Gathers each value that was readable in at least one frame; a size of 10 at the end proves
    // that the waiting lines were shown too.
    std::set<std::string> seen;
    for (int step = 0; step < 6 * 60; ++step) {
        const auto lines = readableAttributeLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            seen.insert(lines[i].first);
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                ASSERT_FALSE(lines[i].second.overlaps(lines[j].second))
                    << lines[i].first << " and " << lines[j].first << " after " << step << " frames";
        }
        frame();
    }
    EXPECT_EQ(seen.size(), 10);
    EXPECT_EQ(PoolManager::count(TYPE_TIP_ATTR), 10);
}

TEST_F(Toasts, TheAttackBannerStartsAfreshDuringItsFade) {
    Tip::showAttr("0", "50", true, "1");
    Tip::showAttrAtk(150, 50, true);
    const auto& group = node("topLayer/Tip(Clone)/atkAttrTip/#1").get<CanvasGroup>();
    // By now the banner is fading, which is the state that the second call has to undo.
    wait(2.5);
    EXPECT_THAT(texts("topLayer/Tip(Clone)"), ElementsAre("150", "+", "50"));
    EXPECT_LT(group.alpha, 0.7);

    Tip::showAttrAtk(120, -30, false);
    // Leftovers of the first fade would lower the alpha in this time. The second showing must
    // stand at full strength for its own 1.9 seconds.
    wait(1.9);
    EXPECT_THAT(texts("topLayer/Tip(Clone)"), ElementsAre("120", "-30"));
    EXPECT_EQ(group.alpha, 1);
    wait(1.2);
    EXPECT_THAT(texts("topLayer/Tip(Clone)"), IsEmpty());
}

} // namespace
} // namespace jade
