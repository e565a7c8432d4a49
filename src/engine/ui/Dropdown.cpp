/*
 * Opens a list of options over the rest of the UI, with a large button behind it that closes it on
 * a click elsewhere. `blocker_` also records whether the list is open. The list is filled before
 * it is placed, as its height depends on its items.
 */
#include "engine/ui/Dropdown.h"

#include "engine/nodes/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace jade {
namespace {

constexpr int listSortingOrder = 30'000;
/// Larger than any screen, wherever on it the control lies.
constexpr float blockerSide = 30'000;

} // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    close();
    options_ = std::move(options);
    // Brings the value into the new range and renews the label, without telling the listeners.
    setValueWithoutNotify(value_);
}

void Dropdown::setValue(int value) {
    const int before = value_;
    setValueWithoutNotify(value);
    // Compares after limiting: with 3 options and a value of 2, setting 9 changes nothing and
    // tells no one.
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
    // The lower bound must come last: without options the upper one is -1, and the value still
    // ends at 0.
    value_ = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
    find<Text>("Label").setText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::onClicked() {
    if (options_.empty() || blocker_) return;
    Node& list = find<Node>("List");
    blocker_ = createBlocker();
    list.getOrAdd<Canvas>().sortingOrder = listSortingOrder + 1;
    list.SetActive(true);
    fill(list);
    place(list);
}

Node& Dropdown::createBlocker() {
    Node& blocker = node().createChild("");
    blocker.setSize(blockerSide, blockerSide);
    blocker.addComponent<Canvas>().sortingOrder = listSortingOrder;
    blocker.addComponent<Image>().takesHits = true;
    blocker.addComponent<Button>().setClick(this, &Dropdown::close);
    return blocker;
}

void Dropdown::fill(Node& list) {
    Node& content = list.get<ScrollView>().content();
    Node& pattern = content.find<Node>("Item");
    // The pattern stays hidden, so each clone has to be made active below.
    pattern.SetActive(false);
    for (Node* item : content.children())
        if (item != &pattern) item->destroy();

    for (int index = 0; index < std::ssize(options_); ++index) {
        Node& item = pattern.clone();
        item.setName(fmt::format("Item{}", index));
        content.addChild(item);
        item.SetActive(true);
        item.find<Text>("Label").setText(options_[index]);
        Toggle& toggle = item.get<Toggle>();
        toggle.setGroup(nullptr);
        toggle.setIsOnWithoutNotify(index == value_);
        toggle.setClick(this, &Dropdown::choose, index);
    }
}

void Dropdown::place(Node& list) const {
    auto& view = list.get<ScrollView>();
    // The sizes read next must already include the new items.
    layOut(list);
    // What the list needs around its viewport: a list of 100 with a viewport of 90 and content of
    // 300 wants 310.
    const float frame = list.getSize().y - view.viewport().getSize().y;
    const float wanted = view.content().getSize().y + frame;

    // Below the control, unless it does not fit there and there is more room above.
    const Rect screen = Stage::instance().root().rect(), control = node().worldRect();
    const float below = control.min.y - screen.min.y, above = screen.max.y - control.max.y;
    // Wanting 310 with 120 below and 400 above, it opens upward at 310; with 200 below and 150
    // above, it stays below, cut to 200.
    const bool upward = wanted > below && above > below;
    const float edge = upward ? 1 : 0;
    list.setAnchors({0, edge}, {1, edge});
    list.setPivot({0.5f, 1 - edge});
    list.setAnchoredPosition(Vec2(0));
    list.setSize(Vertical, std::min(wanted, upward ? above : below));

    view.scrollToTop();
    view.reveal(view.content().find<Node>(fmt::format("Item{}", value_)));
}

void Dropdown::choose(int index) {
    // Closed first, so that listeners find the list shut.
    close();
    setValue(index);
}

void Dropdown::close() {
    if (!blocker_) return;
    // Emptied before the blocker goes, so a further call to `close` returns at once.
    std::exchange(blocker_, {})->destroy();
    find<Node>("List").SetActive(false);
}

void Dropdown::activityChanged() {
    Selectable::activityChanged();
    // Left open, a hidden control would refuse to open again, as `onClicked` returns while there
    // is a blocker.
    if (!node().isShown()) close();
}

} // namespace jade
