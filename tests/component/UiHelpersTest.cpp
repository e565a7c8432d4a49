/*
 * Checks small helpers of the user interface, each on nodes built for the one test: dividers,
 * flying icons, the input tracker, quality colours, the clearing of lists and progress bars. Most
 * tests read the node tree or a pool count straight after the call. The divider is judged by drawn
 * pixels, and the icons are followed through time.
 */
#include "component/FlyTo.h"
#include "component/Grid.h"
#include "component/InputLimitCotroller.h"
#include "component/Progress.h"
#include "component/QualityColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "support/ClientTest.h"
#include "utils/Helper.h"

namespace jade {
namespace {

using UiHelpers = Started;

TEST_F(UiHelpers, ADividerDrawsItsRuleOnEveryShapeOfScreenWhateverHeightItIsGiven) {
    // The rule is a pixel or two of the picture. Drawn much lower than the picture, on a smaller screen it
    // fell between the rows that the stretch reads, at some places on the screen and not at others, and only
    // the knot at its middle was left.
    Node& dividers = build(R"(<Node size="700 200">
      <Divider name="low" anchor="top" size="640 6"/>
      <Divider name="plain" anchor="bottom" size="320 12"/>
    </Node>)");
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        for (const char* name : {"low", "plain"}) {
            Node& divider = dividers.find<Node>(name);
            for (int step = 0; step < 4; ++step) {
                // Moves the divider down by a quarter unit at a time, so that the rule meets the
                // pixel rows at different offsets.
                divider.setPos({0, (std::string_view(name) == "low" ? -40 : 40) - step * .25f});
                const Bitmap drawn = picture();
                // The same scene without the divider is the reference: a pixel that differs
                // belongs to the divider, whatever lies behind it.
                divider.SetActive(false);
                const Bitmap bare = picture();
                divider.SetActive(true);
                // Across the rule, between its faded end and the knot, every column shows it.
                const Rect box = pixelBox(divider);
                int across = 0, shown = 0;
                // Takes the columns from 20% to 40% of the width. In a box 640 wide these are 128
                // up to 255.
                for (int x = int(box.min.x + box.size().x * .2f); x < int(box.min.x + box.size().x * .4f);
                     ++x) {
                    bool differs = false;
                    // Looks 8 rows beyond the box on both sides, as the rule may be drawn outside
                    // it.
                    for (int y = int(box.min.y) - 8; y <= int(box.max.y) + 8; ++y)
                        differs |= drawn.at(x, y) != bare.at(x, y);
                    ++across;
                    shown += differs;
                }
                EXPECT_EQ(shown, across) << name << " at " << width << ", " << step * .25f << " lower";
            }
        }
    }
}

TEST_F(UiHelpers, IconsLineUpFlyAndAreReused) {
    const Node& target = build(R"(<Node pos="400 -200"/>)");
    const Node& layer = UIManager::layer(UILayer::topLayer);
    // The layer may hold other children already, so the icons are found by their index from here.
    const int before = layer.childCount();
    int arrivals = 0;
    FlyTo::show({0, 0}, {"UI/Skin/slot", "UI/Skin/slot"}, target, [&] { ++arrivals; });
    const Node& first = layer.getChild(before);
    const Node& second = layer.getChild(before + 1);

    // The icons now rest in their row, 64 apart, before they set off.
    wait(0.64);
    EXPECT_EQ(first.worldPosition(), Vec2(63, 0));
    EXPECT_EQ(second.worldPosition(), Vec2(127, 0));
    // The middle between 63 and 400 is 231.5. A straight path would be at a height of -100 there.
    EXPECT_TRUE(waitUntil([&] { return first.worldPosition().x >= (63 + 400) / 2.f; }, 0.4));
    EXPECT_NEAR(first.worldPosition().y, 50, 10); // Half-way, the curve is still above its start.
    // The callback runs once for each icon, not once for the whole flight.
    EXPECT_TRUE(waitUntil([&] { return arrivals == 2; }, 0.5));
    EXPECT_EQ(second.worldPosition(), Vec2(400, -200));
    EXPECT_EQ(second.getScale(), Vec2(0.75f));

    // One icon is needed now, and an old one serves. Its scale must be back at 1 after the 0.75 it
    // landed with.
    FlyTo::show({0, 0}, {"UI/Skin/slot"}, target);
    EXPECT_FALSE(first.GetActive());
    EXPECT_TRUE(second.GetActive());
    EXPECT_EQ(second.getScale(), Vec2(1));
}

TEST_F(UiHelpers, TheInputTrackerCutsItsOwnCopyOnly) {
    auto& tracker = InputLimitCotroller::create(build(R"(<InputField size="300 40"/>)"), 4);
    type("uiLayer/Test(Clone)", "一二三四五六");
    // The limit counts characters, not bytes: four of the six remain, though each takes three
    // bytes in UTF-8.
    EXPECT_EQ(tracker.lastText(), "一二三四");
    // The field itself still holds all six, and this call copies them without a cut.
    tracker.updateInputText();
    EXPECT_EQ(tracker.lastText(), "一二三四五六");
}

TEST_F(UiHelpers, AnUnknownQualityHasNoColour) {
    Image& image = Image::create();
    // The known quality comes first, so the final colour proves that 0 and 7 changed nothing.
    for (const int quality : {4, 0, 7}) QualityColor::setColorInIndex(image, quality);
    EXPECT_EQ(image.getColor(), Color::rgb(0x8A00FF));
    EXPECT_EQ(QualityColor::paint("a", 6) + QualityColor::paint("b", 7), "<color=#FF8000FF>a</color>b");
}

TEST_F(UiHelpers, TheSlotsOfEveryRowGoBackToTheirPool) {
    Node& content = build(R"(<Node><Node name="$i" repeat="2"><Node name="gifts"/></Node></Node>)");
    // Two slots go to the first row and one to the second, which makes the three expected below.
    for (const char* path : {"1/gifts", "1/gifts", "2/gifts"})
        content.find<Node>(path).addChild(Grid::create());
    // The pool may hold slots already, so only the difference counts.
    const std::size_t parked = PoolManager::count(TYPE_GRID);
    Helper::clearScrollGridToPool(content, "gifts");
    EXPECT_EQ(PoolManager::count(TYPE_GRID), parked + 3);
    EXPECT_THAT(content.getComponentsInChildren<Grid>(), IsEmpty());
}

TEST_F(UiHelpers, ClearingAListSparesItsHiddenPattern) {
    Node& content =
        build(R"(<Node><Node name="pattern" active="false"/><Node name="row" repeat="3"/></Node>)");
    // The pattern is spared because it is inactive; the three active rows are gone at once,
    // without a frame in between.
    Helper::clearScroll(content);
    ASSERT_EQ(content.childCount(), 1);
    EXPECT_EQ(content.getChild(0).name(), "pattern");
}

TEST_F(UiHelpers, ABarIsFilledWithinItsEndsAndReadsAsACount) {
    struct Case {
        std::int64_t now, most;
        double withoutGoal, filled;
    };
    // The share is held between 0 and 1, so 9/4 gives 1 and -2/4 gives 0. A goal of 0 or less is
    // never divided by; the third value is returned instead.
    for (const Case& c : {Case{3, 4, 0, 0.75}, Case{9, 4, 0, 1}, Case{-2, 4, 0, 0}, Case{5, 0, 0, 0},
                          Case{5, 0, 1, 1}, Case{0, -3, 1, 1}})
        EXPECT_EQ(progressOf(c.now, c.most, c.withoutGoal), c.filled) << c.now << "/" << c.most;

    Node& bar = build(R"(<Bar><Text name="value"/></Bar>)");
    showProgress(bar.find<Image>("Fill"), bar.find<Text>("value"), 120, 80);
    // The text shows the true numbers, though the bar stops at full.
    EXPECT_EQ(bar.find<Text>("value").text(), "120/80");
    EXPECT_EQ(bar.find<Image>("Fill").fillAmount(), 1);
}

} // namespace
} // namespace jade
