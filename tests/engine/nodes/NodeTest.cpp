/*
 * Builds small node trees and drives them by frames or by seconds, checking lookup, transforms,
 * anchors, copies, script calls, destruction and tasks. Recorder is the probe for scripts: it
 * lists its calls by name, and take hands the list over and empties it, so an expectation covers
 * what happened since the take before. Its two hooks let a test change the tree from inside Update
 * or OnDestroy, while the engine is still busy with it.
 */
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Stage.h"
#include "engine/ui/Button.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

using Nodes = ClientTest;

// Compares within 0.01, since turning by an angle leaves small rounding errors.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// Writes down each call that it gets.
class Recorder : public ScriptBehaviour {
public:
    std::vector<std::string> take() { return std::exchange(calls_, {}); }
    std::function<void()> inUpdate, inDestroy;
    int fixedSteps = 0;

private:
    void Awake() override { calls_.emplace_back("Awake"); }
    void Start() override { calls_.emplace_back("Start"); }
    void OnEnable() override { calls_.emplace_back("OnEnable"); }
    void OnDisable() override { calls_.emplace_back("OnDisable"); }
    // Counted apart from the list, whose expected contents would otherwise depend on how many
    // fixed steps fall into a frame.
    void FixedUpdate() override { ++fixedSteps; }
    void LateUpdate() override { calls_.emplace_back("LateUpdate"); }
    void Update() override {
        calls_.emplace_back("Update");
        if (inUpdate) inUpdate();
    }
    void OnDestroy() override {
        calls_.emplace_back("OnDestroy");
        if (inDestroy) inDestroy();
    }

    std::vector<std::string> calls_;
};

TEST_F(Nodes, PathsFindHiddenNodesPassThroughNamelessOnesAndTryEachDuplicate) {
    Node& top = Node::create("top");
    top.createChild("a");
    // The first "a" has no "b", so the search has to go on to this second one, which lies below a
    // nameless node that paths leave out.
    Node& wanted = top.createChild("").createChild("a").createChild("b");
    wanted.parent()->SetActive(false);

    EXPECT_EQ(top.find("a/b"), &wanted);
    EXPECT_EQ(wanted.path(), "top/a/b");
    // GetActive tells the node's own flag, while isShown also takes in its hidden parent.
    EXPECT_TRUE(wanted.GetActive());
    EXPECT_FALSE(wanted.isShown());
    EXPECT_EQ(top.find("b"), nullptr);
    // The node is found but has no Button, which throws instead of giving null.
    EXPECT_THROW(top.find<Button>("a/b"), Failure);
    // top is an ancestor of wanted, so this would close a loop in the tree.
    EXPECT_THROW(wanted.addChild(top), Failure);
}

TEST_F(Nodes, ReparentingKeepsLocalOrWorldValues) {
    Node& turned = Node::create("turned");
    turned.setPos(100, 0);
    turned.setRotate(90);
    turned.setScale(2);
    Node& child = Node::create("child");
    child.setPos(10, 0);

    turned.addChild(child);
    // The local 10, 0 is doubled to 20, 0 and turned by 90 degrees to 0, 20, then moved by the
    // parent's 100, 0.
    EXPECT_THAT(child.worldPosition(), IsAt(100, 20));
    // With true, the child takes its world position, scale and turn over as its own values, so it
    // stays where it was seen.
    turned.removeChild(child, true);
    EXPECT_THAT(child.getPos(), IsAt(100, 20));
    EXPECT_THAT(child.getScale(), IsAt(2, 2));
    EXPECT_NEAR(child.getRotate(), 90, 0.01);

    // A scale of 0 cannot be undone: no local position would keep the child at 100, 20, so it
    // lands on the parent's origin.
    turned.setScale(0);
    child.setParent(&turned, true);
    EXPECT_THAT(child.worldPosition(), IsAt(100, 0));
}

TEST_F(Nodes, AnchorsFollowTheScreen) {
    Node& panel = Node::create("panel");
    panel.stretchOverParent();
    Node& corner = panel.createChild("corner");
    corner.setAnchors(Vec2(1), Vec2(1));
    corner.setAnchoredPosition({-10, -10});
    // The origin is the middle of a 1280 x 720 screen, so its top right corner is 640, 360, less
    // 10 each way.
    EXPECT_THAT(corner.worldPosition(), IsAt(630, 350));

    setScreen(3200, 1440);
    // The height stays at 720 units, so 1440 pixels mean a factor of 2 and a width of 3200 / 2 =
    // 1600. The corner moves to 800 - 10 and stays at 360 - 10.
    EXPECT_THAT(panel.getSize(), IsAt(1600, 720));
    EXPECT_THAT(corner.worldPosition(), IsAt(790, 350));
}

TEST_F(Nodes, ACopyHasTheStateButNotTheListenersAndItsScriptsStartAfresh) {
    Node& original = Node::create("row");
    Button& button = original.createChild("buy").addComponent<Button>();
    button.interactable = false;
    button.setClick([] {});
    original.addComponent<Recorder>().values["kind"] = "2";
    original.get<Recorder>().take();

    Node& copy = original.clone();
    EXPECT_EQ(copy.name(), "row(Clone)");
    EXPECT_FALSE(copy.find<Button>("buy").interactable);
    EXPECT_TRUE(copy.find<Button>("buy").onClick.empty());
    EXPECT_THAT(copy.get<Recorder>().take(), ElementsAre("Awake"));
    EXPECT_EQ(copy.get<Recorder>().values["kind"], "2");
}

TEST_F(Nodes, AScriptIsCalledOnlyWhileEnabledAndShown) {
    Node& parent = Node::create("parent");
    Recorder& script = parent.createChild("child").addComponent<Recorder>();
    frame();
    // A new script is disabled until setEnabled, so a frame brings it nothing beyond Awake.
    EXPECT_THAT(script.take(), ElementsAre("Awake"));

    script.setEnabled(true);
    frame();
    parent.SetActive(false);
    frame();
    parent.SetActive(true);
    frame();
    // Hiding the parent brings OnDisable and then a frame without calls. Showing it again brings
    // OnEnable but no second Start.
    EXPECT_THAT(script.take(), ElementsAre("OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                                           "OnEnable", "Update", "LateUpdate"));
    script.fixedSteps = 0;
    wait(1);
    EXPECT_NEAR(script.fixedSteps, 50, 1);
}

TEST_F(Nodes, ADestroyedNodeIsNullAtOnceAndFreedAfterTheFrame) {
    Node& parent = Node::create("parent");
    Recorder& script = parent.createChild("child").addComponent<Recorder>();
    const int nodesBefore = Stage::instance().nodeCount();
    const Ref<Recorder> ref = script;
    script.setEnabled(true);
    // Destroys the parent while its child is being destroyed, so both nodes go in one frame, hence
    // the 2 below.
    script.inDestroy = [&] { parent.destroy(); };
    script.inUpdate = [&] {
        // Empties the list of the calls up to this Update, leaving just what destroy causes.
        script.take();
        script.node().destroy();
        EXPECT_FALSE(ref);
        EXPECT_TRUE(parent.isNull());
        // The script can still be used although ref is already null, because its memory is kept
        // until the frame is over.
        EXPECT_THAT(script.take(), ElementsAre("OnDisable", "OnDestroy"));
    };
    frame();
    EXPECT_EQ(Stage::instance().nodeCount(), nodesBefore - 2);
}

TEST_F(Nodes, AFailingScriptDoesNotStopTheOthers) {
    auto& failing = ScriptBehaviour::createObject<Recorder>();
    auto& other = ScriptBehaviour::createObject<Recorder>();
    failing.inUpdate = [] { fail("broken"); };
    failing.setEnabled(true);
    other.setEnabled(true);
    frame();
    // The exception is caught around the one script and logged under its type, so the other gets
    // its Update in the same frame.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("Recorder: broken")));
    EXPECT_THAT(other.take(), Contains("Update"));
}

// The counter has to outlive the task, which keeps just the pointer across its waits.
Task countInSteps(int* steps) {
    ++*steps;
    co_await Task::nextFrame();
    ++*steps;
    co_await Task::seconds(1);
    ++*steps;
    fail("the end");
}

TEST_F(Nodes, ATaskRunsOverFramesAndGoesWithItsOwner) {
    int kept = 0, dropped = 0;
    Node& shortLived = Node::create("owner");
    Task::start(&Node::create("owner"), countInSteps(&kept));
    Task::start(&shortLived, countInSteps(&dropped));
    // The part up to the first co_await runs inside start, before any frame.
    EXPECT_EQ(kept, 1);
    wait(0.9);
    // After 0.9 s the wait for a frame is over but the one of 1 s is not. Another 0.2 s completes
    // it for the task whose owner still exists.
    EXPECT_EQ(kept, 2);
    shortLived.destroy();
    wait(0.2);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(dropped, 2);
    // One error and not two, as the dropped task does not get as far as its fail.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("the end")));
}

} // namespace
} // namespace jade
