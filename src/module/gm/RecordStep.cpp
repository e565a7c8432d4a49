/*
 * Clicks through the UI's buttons and toggles on timers. A slow timer scans the node tree and
 * lists the controls it has not met yet, and a faster one clicks whichever is next; both share one
 * Monitors object. For the whole canvas the two are started separately, so startRandomClick finds
 * nothing to click until startRecord has filled the list. For a single window,
 * startRandomClickByModule starts both, on a list of its own.
 */
#include "module/gm/RecordStep.h"

#include "component/Widgets.h"
#include "engine/input/Input.h"
#include "manager/UIManager.h"
#include "module/gm/GmPanel.h"
#include "utils/CarpPrint.h"
#include "utils/Timer.h"

namespace jade {
namespace {

// In seconds: nominally ten click turns fall between two scans.
constexpr double recordEvery = 0.1;
constexpr double clickEvery = 0.01;

/// Whatever would take the test out of the game: two buttons of the settings, and the hidden windows of the
/// way in.
bool checkIgnoreButton(std::string_view path) {
    // Parts of a path, matched anywhere in it. Those that end in a slash cover everything below
    // that window.
    constexpr std::string_view waysOut[] = {"/SystemSet(Clone)/setUpView/login",
                                            "/SystemSet(Clone)/setUpView/selectRole",
                                            "/NewLogin(Clone)/",
                                            "/ServerListPanel(Clone)/",
                                            "/SelectRoleView(Clone)/",
                                            "/CreateRoleView(Clone)/",
                                            "/ReconnectionPanel(Clone)/"};
    return std::ranges::any_of(waysOut, [&](std::string_view part) { return path.find(part) != path.npos; });
}

} // namespace

void RecordStep::Monitors::record(const Node& top, const std::function<bool(std::string_view)>& ignores) {
    // The identity has to leave known_ together with the control, or a later node with the same
    // identity would be taken for a known one and never listed.
    std::erase_if(controls_, [this](const Control& control) {
        if (!control.node) known_.erase(control.node.identity());
        return !control.node;
    });
    const auto add = [&](const auto& found) {
        for (const Component* control : found) {
            const Ref<Node> node = control->node();
            if (known_.contains(node.identity())) continue;
            std::string path = node->path();
            // An ignored node stays out of known_, so its path is built and tested again at each
            // scan.
            if (ignores(path)) continue;
            known_.insert(node.identity());
            controls_.push_back({node, std::move(path)});
        }
    };
    add(top.getComponentsInChildren<Button>(true));
    // A node that is both button and toggle is listed once, since the first pass has put it in
    // known_.
    add(top.getComponentsInChildren<Toggle>(true));
}

// Keeps clickIndex_, which clickNext sets back to 0 if it lies beyond the next list.
void RecordStep::Monitors::clear() {
    controls_.clear();
    known_.clear();
}

bool RecordStep::Monitors::clickNext() {
    if (controls_.empty()) return false;
    // With three controls the turns are 0, 1, 2, and then 3 wraps to 0. The test also covers a
    // list that has shrunk since the last turn.
    if (clickIndex_ >= controls_.size()) clickIndex_ = 0;
    const Control control = controls_[clickIndex_++]; // A copy: the click may start the test anew.
    // Destroyed since the last scan: the turn is used up but not counted.
    if (!control.node) return false;
    CarpPrint::logColor("点击按钮:" + control.path);
    Input::simulateClick(*control.node);
    return true;
}

void RecordStep::startRecord() {
    Timer::add({this, &RecordStep::checkButton}, recordEvery);
}

void RecordStep::startRandomClick() {
    setEnvironment();
    Timer::add({this, &RecordStep::randomClick}, clickEvery);
}

void RecordStep::startRandomClickByModule(std::string windowPath, std::string closeButtonPath) {
    findModulePath_ = std::move(windowPath);
    // Recorded paths begin with the canvas itself, while the window's path is looked up from the
    // canvas down and needs no prefix.
    findCloseButtonPath_ = "Canvas/" + closeButtonPath;
    setEnvironment();
    // A new object rather than clear(), so that the turn starts at 0 too.
    moduleMonitors_ = {};
    Timer::add({this, &RecordStep::findModuleButton}, recordEvery);
    Timer::add({this, &RecordStep::randomClickByModule}, clickEvery);
}

void RecordStep::setEnvironment() {
    GmPanel& console = GmPanel::instance();
    console.show();
    for (const char* line : {"debug os 0", "lv 120", "item item_money 100000000", "item item_ghost 100000000",
                             "item item_xiuwei 100000000", "item item_neigongExp 100000000",
                             "item item_gold 100000000", "item item_bindgold 100000000"})
        console.enter(line);
}

void RecordStep::checkButton() {
    monitors_.record(UIManager::canvas(), checkIgnoreButton);
}

void RecordStep::findModuleButton() {
    const Node* window = UIManager::canvas().find(findModulePath_);
    // While the window is missing or hidden the list is kept empty, and randomClickByModule has
    // nothing to click.
    if (!window || !window->GetActive()) return moduleMonitors_.clear();
    moduleMonitors_.record(*window, [this](std::string_view path) { return path == findCloseButtonPath_; });
}

} // namespace jade
