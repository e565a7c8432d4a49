/*
 * Tests lists that are filled or moved over time: cells made a few per frame, rows recycled while
 * a view scrolls, and pages that are turned and reported. Time passes only through calls such as
 * frame, wait and drag, so an expectation can name the exact frame at which an item appears. The
 * first two groups share one pooled cell type, whose pattern the common fixture builds.
 */
#include "component/LoopLayoutGroup.h"
#include "component/ScrollViewController.h"
#include "component/UIBase.h"
#include "engine/nodes/Stage.h"
#include "engine/ui/ScrollView.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

struct Line : Cell<Line> {
    static constexpr auto uiPath = "Line";
    // Written by the fill callback, so a test can tell which row a recycled cell stands for now.
    int row = 0;
};

constexpr PoolType<Line> linePool{"lines"};

class Lists : public Started {
protected:
    void SetUp() override {
        Started::SetUp();
        build(R"(<Node size="200 50"/>)", Line::uiPath).destroy();
    }
};

class SpreadCreation : public Lists {
protected:
    InstantController create(int max, Pace pace) {
        return CreateInstantController(max, linePool,
                                       {owner.get(),
                                        [this](Line& line, int number, bool more) {
                                            made += std::to_string(number) + (more ? "" : "!");
                                            // The cell goes at once, so the node count can be
                                            // compared with its start after each case.
                                            line.node().destroy();
                                        }},
                                       pace);
    }
    /// The numbers made so far, and those of each further frame after a dot. The last item has a '!'.
    std::string frames(int count) {
        for (int each = 0; each < count; ++each) {
            made += '.';
            frame();
        }
        return std::exchange(made, "");
    }

    // Held by pointer so that a test can end the owner while the creation is still running.
    std::unique_ptr<Object> owner = std::make_unique<Object>();
    std::string made;
};

TEST_F(SpreadCreation, KeepsItsPaceAndLeavesNothingBehind) {
    // Whatever nodes the pool manager and a first frame bring belong to the starting count, or
    // they would look like leftovers.
    PoolManager::instance();
    frame();
    const int nodes = Stage::instance().nodeCount();
    // The first beforeTotal items are made within the call, the others at every second frame, or
    // at every frame with an interval of 0. A beforeTotal of 9 stops at the 2 items there are, and
    // a maximum of 0 never calls back.
    const std::tuple<int, Pace, const char*> cases[] = {
        {3, {.beforeTotal = 1}, "1..2..3!.."},
        {2, {}, ".1..2!..."},
        {3, {.beforeTotal = 2, .intervalFrame = 0}, "12.3!....."},
        {2, {.beforeTotal = 9}, "12!......"},
        {0, {.beforeTotal = 1}, "......"},
    };
    for (const auto& [max, pace, expected] : cases) {
        // The returned controller is dropped and the items still come, so the handle does not keep
        // the creation alive.
        create(max, pace);
        EXPECT_EQ(frames(6), expected);
        EXPECT_EQ(Stage::instance().nodeCount(), nodes);
    }
}

TEST_F(SpreadCreation, EndsWhenStoppedReplacedOrOrphaned) {
    InstantController creator = create(10, {.beforeTotal = 2});
    creator = create(10, {.beforeTotal = 1});
    // "12" is from the first creator and "1" from the second, both within their calls. Two frames
    // later only the second goes on, with its 2.
    EXPECT_EQ(frames(2), "121..2");
    EXPECT_TRUE(creator);
    creator.stopCreate();
    EXPECT_FALSE(creator);
    create(10, {});
    owner.reset();
    EXPECT_EQ(frames(4), "....");
}

class RecycledList : public Lists {
protected:
    void SetUp() override {
        Lists::SetUp();
        view = build(R"(<Scroller size="200 250"><Node name="Content" anchor="top" size="* 0"/></Scroller>)")
                   .get<ScrollView>();
        const auto fill = [this](Line& line, int row) {
            // Rows count from 1, and none beyond the current number may be filled, even just after
            // a reset.
            EXPECT_LE(row, rowCount);
            line.row = row;
        };
        list = LoopLayoutGroup::create<Line>(*view, 50, 0, fill, linePool);
    }
    void show(int rows) {
        // The number must be set before the reset, which fills the first row at once.
        list->setMaxCarp(rowCount = rows);
        list->resetLayoutGroup();
    }
    /// The rows of the shown items, each of which must stand in its row's place.
    std::vector<int> rows() {
        std::vector<int> found;
        for (const Line* line : view->content().getComponentsInChildren<Line>()) {
            // Row 1 stands at 0 and row 3 at -100.
            EXPECT_EQ(line->node().anchoredPosition().y, -50.f * static_cast<float>(line->row - 1));
            found.push_back(line->row);
        }
        // Recycled items keep their place among the children, so tree order says nothing about row
        // order.
        std::ranges::sort(found);
        return found;
    }

    Ref<ScrollView> view;
    Ref<LoopLayoutGroup> list;
    int rowCount = 0;
};

TEST_F(RecycledList, ShowsAHundredRowsWithEightItems) {
    show(100);
    EXPECT_THAT(rows(), ElementsAre(1));
    frame(16);
    for (int fling = 0; fling < 40; ++fling) drag({0, -110}, {0, 110});
    wait(2);
    // Five rows of 50 fill the view of 250, and eight items serve all hundred rows.
    EXPECT_THAT(rows(), ElementsAre(93, 94, 95, 96, 97, 98, 99, 100));
    EXPECT_EQ(view->content().getSize().y, 5000);
    EXPECT_EQ(list->getItemList<Line>().at(95)->row, 95);

    view->scrollToTop();
    frame(100);
    EXPECT_THAT(rows(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The content reaches only as far as the last row in use: 8 * 50 here, 100 * 50 at the end of
    // the list.
    EXPECT_EQ(view->content().getSize().y, 400);
    EXPECT_EQ(view->content().childCount(), 8);
}

TEST_F(RecycledList, AResetStopsTheOldCreatorAndReusesItems) {
    show(100);
    frame(4);
    show(2);
    EXPECT_THAT(rows(), ElementsAre(1, 2));
    // Long enough for the first creator to add rows, if the reset had not stopped it.
    frame(20);
    EXPECT_THAT(rows(), ElementsAre(1, 2));
    // Three items existed before the reset. Two show rows, and the spare one stays under the
    // content.
    EXPECT_EQ(view->content().childCount(), 3);

    list->stopLayoutGroup(true);
    EXPECT_EQ(PoolManager::count(linePool), 3u);
    show(4);
    frame(8);
    EXPECT_THAT(rows(), ElementsAre(1, 2, 3, 4));
    // Three of the four rows came from the pool, which is now empty.
    EXPECT_EQ(PoolManager::count(linePool), 0u);
}

TEST_F(Lists, PagesAreTurnedAndReported) {
    Node& view =
        build(R"(<ScrollList size="200 440" gap="-7.3"><Node size="200 92" repeat="17"/></ScrollList>)");
    const Node& content = view.get<ScrollView>().content();
    std::vector<int> reported;
    auto& pages = ScrollViewController::create(
        view,
        {.itemLength = 92, .spacing = -7.3f, .updatePageCb = [&](int page) { reported.push_back(page); }});
    // Items lie 92 - 7.3 = 84.7 apart, so five make a page of 440: ten items need 2 pages, eleven
    // need 3.
    EXPECT_EQ(pages.calPageTotal(10), 2);
    EXPECT_EQ(pages.calPageTotal(11), 3);
    pages.updateMaxPage();

    // Already on the first page, so it reports 1 and does not move.
    pages.goLastPage();
    // A page is 5 * 84.7 = 423.5. The content is 17 * 92 - 16 * 7.3 = 1447.2 high, so the offset
    // ends at 1447.2 - 440 = 1007.2, and another turn reports page 4 again.
    for (const float offset : {423.5f, 847.f, 1007.2f, 1007.2f}) {
        pages.goNextPage();
        frame(2);
        EXPECT_NEAR(content.anchoredPosition().y, offset, 0.01);
    }
    EXPECT_THAT(std::exchange(reported, {}), ElementsAre(1, 2, 3, 4, 4));

    view.get<ScrollView>().scrollToTop();
    frame();
    // Far less than a page's 423.5, yet enough to turn to page 2.
    drag({0, 0}, {0, 60});
    EXPECT_THAT(reported, ElementsAre(1, 2));
}

} // namespace
} // namespace jade
