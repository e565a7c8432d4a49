/*
 * Checks the life of windows and of the pools they draw on. The small window types below count
 * their own calls, and the tests drive them through show, hide, destroy and the manager's closing
 * passes. They check which events are heard, that listeners end with the showing, that handlers
 * may change a layer during a pass, and that pooled objects come back reset and only once.
 */
#include "component/Window.h"
#include "component/CellList.h"
#include "component/UISprite.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

template <class T>
struct Probe : Window<T> {
    void onInit() override { ++inits; }
    void onHide() override {
        ++hides;
        if (inHide) inHide();
    }

    int inits = 0, hides = 0;
    // Lets a test act in the middle of hiding, for example by destroying a window.
    std::function<void()> inHide;
};
struct First : Probe<First> {
    static constexpr auto uiPath = "First";
};
struct Second : Probe<Second> {
    static constexpr auto uiPath = "Second";
};
struct Permanent : Probe<Permanent> {
    static constexpr auto uiPath = "BossHead";
};
struct Watcher : Window<Watcher> {
    static constexpr auto uiPath = "First";
    // Puts this window on the top layer, where the tests look for it; the plain windows appear on
    // the UI layer.
    static constexpr auto shownOn = UILayer::topLayer;
    static constexpr Event<> news{"news"};

    void onShow() override {
        // Both are tied to the showing, so there is no matching removal in this type.
        listenWhileShown(news, {this, &Watcher::count});
        repeatWhileShown({this, &Watcher::count}, 0);
    }
    void count() { ++calls; }

    int calls = 0;
};
struct Item : Cell<Item> {
    static constexpr auto uiPath = "First";
};

class Windows : public ClientTest {
protected:
    void SetUp() override {
        UIManager::init();
        // The windows find their patterns by these names. The nodes go at once, so no pattern
        // stands on a layer during a test.
        for (const char* name : {"First", "Second", "BossHead"}) build("<Area size='100'/>", name).destroy();
    }
};

TEST_F(Windows, AnnounceEveryShowingHidingAndDestroying) {
    std::vector<std::string> heard;
    EventManager::AddListener(events::openSystemGuide, [&](const std::string& path, const std::string& name) {
        heard.push_back("open " + path + " " + name);
    });
    EventManager::AddListener(events::closeSystemGuide, [&] { heard.emplace_back("close"); });
    EventManager::AddListener(events::hideUI, [&] { heard.emplace_back("hideUI"); });
    EventManager::AddListener(events::showUI, [&] { heard.emplace_back("showUI"); });

    EXPECT_FALSE(First::ifBuilt());
    // Building a window does not show it.
    First& window = First::instance();
    EXPECT_FALSE(First::ifShown());
    window.show();
    EXPECT_TRUE(shown("uiLayer/First(Clone)"));
    window.hide();
    First::destroy();
    EXPECT_EQ(window.hides, 1);
    // The first two come from show. Hide and destroy together bring the other four, so the closing
    // events are heard again for a window that was already hidden.
    EXPECT_THAT(heard,
                ElementsAre("open First First(Clone)", "hideUI", "close", "showUI", "showUI", "close"));
    // A new window was built, so its counters start afresh.
    EXPECT_EQ(First::instance().inits, 1);
    EXPECT_EQ(First::instance().hides, 0);
}

TEST_F(Windows, ListenAndRepeatOnlyWhileShown) {
    Watcher& window = Watcher::instance();
    const auto callsInAFrame = [&] {
        EventManager::Notify(Watcher::news);
        frame();
        return std::exchange(window.calls, 0);
    };
    for (int opening = 0; opening < 2; ++opening) {
        window.show();
        // Showing a window that is already shown must not add the listener or the repeat a second
        // time.
        window.show();
        EXPECT_TRUE(shown("topLayer/First(Clone)"));
        // One call comes from the event and one from the repeat, which with an interval of 0 runs
        // in each frame.
        EXPECT_EQ(callsInAFrame(), 2);
        Watcher::hideIfShown();
        EXPECT_EQ(callsInAFrame(), 0);
    }
}

TEST_F(Windows, TheClosePassReachesEveryWindowThoughHandlersChangeTheLayer) {
    First::instance().show();
    Second::instance().show();
    Permanent::instance().show();
    const Node& plain = UIManager::layer(UILayer::uiLayer).createChild("plain");
    const Node& onTop = UIManager::layer(UILayer::topLayer).createChild("onTop");
    // The window leaves the layer while the pass is walking over it, and the second window must
    // still be reached.
    First::instance().inHide = [] { First::destroy(); };

    UIManager::closeAllUI();
    // The second pass meets windows that are hidden already and must not call onHide again.
    UIManager::closeAllUI();
    EXPECT_EQ(Second::instance().hides, 1);
    EXPECT_TRUE(Permanent::ifShown());
    // Nodes that are no windows are switched off too, but the top layer waits for its own pass.
    EXPECT_FALSE(plain.GetActive());
    EXPECT_TRUE(onTop.GetActive());
    UIManager::closeTopAllUI();
    EXPECT_FALSE(onTop.GetActive());
}

// Hidden, an effect played once would never end, and a layer that is closed at each logout would fill up.
TEST_F(Windows, AnEffectPlayedOnceOnAClosedLayerGoesBackToItsPool) {
    Node& layer = UIManager::layer(UILayer::topLayer);
    const UISprite& once = UISprite::playOn(layer, "", 1, true);
    const UISprite& looping = UISprite::playOn(layer, "");
    UIManager::closeTopAllUI();
    // The single pass leaves the layer when it is closed, and the next call gets the same object
    // back.
    EXPECT_NE(once.node().parent(), &layer);
    EXPECT_EQ(PoolManager::count(TYPE_UI_SPRITE), 1);
    EXPECT_EQ(&UISprite::playOn(layer, ""), &once);
    EXPECT_FALSE(looping.node().GetActive()); // Its owner gives it back.
}

TEST_F(Windows, TheClickCatcherTakesOneClickForItsLatestCaller) {
    First::instance().show();
    std::string heard;
    UIManager::startAnyClick([&] { heard += "a"; });
    UIManager::startAnyClick([&] { heard += "b"; });
    // The catcher lies over the window, so the click cannot reach it.
    EXPECT_THROW(click("**/First(Clone)"), Failure);
    tap({0, 0});
    // The tap used the catcher up, so the window can be clicked again. The first caller was
    // replaced and never hears of it.
    click("**/First(Clone)");
    EXPECT_EQ(heard, "b");
}

// The catcher's caller closes its popup then, as at a click.
TEST_F(Windows, TheClickCatcherGoesWhenTheWindowsAreClosed) {
    for (const auto close : {&UIManager::closeAllUI, &UIManager::closeTopAllUI}) {
        First::instance().show();
        int heard = 0;
        UIManager::startAnyClick([&] { ++heard; });
        close();
        // Closing calls the waiting caller once, and the click below finds no catcher left.
        EXPECT_EQ(heard, 1);
        First::instance().show();
        click("**/First(Clone)");
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(Windows, APoolHandsAnObjectBackOnceAndReset) {
    constexpr PoolType<Item> type{"TYPE_TEST"};
    CellList<Item> list(type);
    Item& item = list.add(UIManager::canvas());
    item.setPos(5, 5);
    item.setScale(2);
    item.SetActive(false);
    list.clear();
    // The list has just given this item back. Parking it again must have no effect, or two owners
    // would get the same object.
    PoolManager::push(type, item);

    EXPECT_EQ(&list.add(UIManager::canvas()), &item);
    // Position, scale and activity are all reset, whatever the last owner left.
    EXPECT_TRUE(item.node().isShown());
    EXPECT_EQ(item.getPos(), Vec2(0));
    EXPECT_EQ(item.node().getScale(), Vec2(1));
    EXPECT_EQ(PoolManager::pop(type), nullptr);

    list.clear();
    // Destroyed while parked, the item must not be handed out, and it cannot be parked again.
    item.node().destroy();
    EXPECT_EQ(PoolManager::pop(type), nullptr);
    EXPECT_THROW(PoolManager::push(type, item), Failure);
}

TEST_F(Windows, OnlyThePoolsOfTheMapAreTrimmedWhenItEnds) {
    // The 5 is how many objects the pool may keep when the scene ends. The other pool names no
    // limit and keeps all 8.
    constexpr PoolType<Node> ofTheMap{"TYPE_MAP_TEST", 5}, ofTheUi{"TYPE_UI_TEST"};
    for (int i = 0; i < 8; ++i) {
        PoolManager::push(ofTheMap, Node::create("object"));
        PoolManager::push(ofTheUi, Node::create("cell"));
    }
    PoolManager::onSceneDestroy();
    EXPECT_EQ(PoolManager::count(ofTheMap), 5u);
    EXPECT_EQ(PoolManager::count(ofTheUi), 8u);
}

} // namespace
} // namespace jade
