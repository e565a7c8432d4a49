/*
 * Floats four kinds of message below one shared node: plain lines, gains, attribute changes and
 * the attack value. Plain lines and gains reuse a fixed set of nodes in turn, with the order of
 * the children as the queue. Attribute changes go to a `TipAttrColumn`, which does its own
 * queueing, and the attack value to a `TipAttackPopup`.
 */
#include "module/misc/Tip.h"

#include "component/Widgets.h"
#include "engine/templates/Templates.h"
#include "manager/UIManager.h"
#include "module/misc/TipAttackPopup.h"
#include "module/misc/TipAttrItem.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double lineSeconds = 1;
// Also the number of empty places the column gets, and so the most risen lines whose gaps it can
// hold at once.
constexpr int attrLinesMadeAhead = 10;

/// One line of a column. It hides by shrinking to nothing, so that the lines around it keep their places.
class TipLine : public ScriptBehaviour {
public:
    void show(std::string_view text, Color color) {
        text_->setText(text);
        text_->setColor(color);
        setScale(1);
        // With lines A, B and C, showing A leaves B, C, A, and the next message takes B.
        node().bringToFront();
        Timer::once({this, &TipLine::hide}, lineSeconds);
    }

private:
    void Awake() override {
        // Each line needs a text below it; the first one found is what `show` writes to.
        text_ = node().getComponentsInChildren<Text>(true).at(0);
        hide();
    }
    void hide() { setScale(0); }

    Ref<Text> text_;
};

// Every direct child gets the script, so the prefab's child count sets how many messages a column
// can show together.
template <class Script>
void addToEachChild(const Node& parent) {
    for (Node* child : parent.children()) child->addComponent<Script>();
}

} // namespace

Tip::Tip() : node_(Templates::instance().instantiate(uiPath)) {
    addToEachChild<TipLine>(node_->find<Node>("systemTip"));
    node_->find<Node>("attrTip").addComponent<TipAttrColumn>().makeAhead(attrLinesMadeAhead);
    addToEachChild<TipAttackPopup>(node_->find<Node>("atkAttrTip"));
    addToEachChild<TipLine>(node_->find<Node>("gainTip"));
}

void Tip::show(std::string_view text, Color color) {
    instance().showLine("systemTip", text, color);
}

void Tip::showGainTip(std::string_view text, Color color) {
    instance().showLine("gainTip", text, color);
}

void Tip::showAttr(std::string_view value, std::optional<std::string_view> maxValue, std::optional<bool> up,
                   std::string_view assetId) {
    Tip& self = instance();
    self.node_->find<TipAttrColumn>("attrTip").add(value, maxValue, up, assetId);
    self.bringToTop();
}

void Tip::showAttrAtk(std::int64_t value, std::int64_t delta, std::optional<bool> up) {
    // The popup is not moved among its siblings, so each new value restarts the same banner.
    instance().node_->find<Node>("atkAttrTip").getChild(0).get<TipAttackPopup>().show(value, delta, up);
}

void Tip::showLine(std::string_view column, std::string_view text, Color color) {
    // A line moves to the end when it is shown, so the first is the one that was used longest ago.
    node_->find<Node>(column).getChild(0).get<TipLine>().show(text, color);
    bringToTop();
}

void Tip::bringToTop() {
    UIManager::layer(UILayer::topLayer).addChild(*node_);
}

} // namespace jade
