/*
 * Repeats a wash for one chosen attribute until it reaches its cap, the player stops it or a
 * request cannot go out. startSmartBaptize fills the window from the base lines in
 * EquipBaptizeProxy, and onSmartBaptizeClick sends the first request. From there showBaptizeAttr
 * handles an answer and sets a timer, and countDown sends the next request, so a new one waits for
 * the last answer. curSelectAttrIndex_ and selectAttrName_ describe one choice and must change
 * together. onInit has to run before startSmartBaptize.
 */
#include "module/equipBaptize/EquipSmartBaptize.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/common/TipDecPanel.h"
#include "module/equipBaptize/BaptizeEvents.h"
#include "module/equipBaptize/BaptizeParts.h"
#include "module/equipBaptize/EquipBaptizeMsg.h"
#include "module/forging/EquipSelectView.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "utils/Timer.h"

#include <fmt/format.h>

namespace jade {
namespace {

std::string linePath(int n) {
    return fmt::format("equipAttrNode/baseAttrGroup/BaseItemGroup/baseAtt_{}", n);
}

} // namespace

void EquipSmartBaptize::onInit() {
    resetState();
    StoneGroup::init(*this);
    grid_ = EquipGrid::create();
    find<Node>("gridNode").addChild(*grid_);
    grid_->onInit();

    find<Button>("BeginBaptize").setClick(this, &EquipSmartBaptize::onSmartBaptizeClick);
    find<Button>("close").setClick(this, &EquipSmartBaptize::onCloseClick);
    find<Button>("SmartBaptizeDec").setClick(this, [this] {
        TipDecPanel::instance().viewConfigDec("equipBaptize4", find<Node>("SmartBaptizeDec"));
    });
    for (int n = 1; n <= EquipAttr::lineCount; ++n)
        find<Toggle>(linePath(n)).setClick(this, [this, n](bool isOn) { onSelectAttrItem(n, isOn); });
    for (const int kind : {1, 2})
        find<Toggle>(StoneGroup::toggle(kind)).setClick(this, [this, kind](bool isOn) {
            onExpendItem(kind, isOn);
        });
    find<Toggle>("autoBuy").setClick(this, &EquipSmartBaptize::onAutoBuy);
    setRunning(false);
}

void EquipSmartBaptize::resetState() {
    baptizeId_.clear();
    expendItem_ = 1;
    isAutoBuy_ = true;
    attrName_ = {};
    selectAttrName_.clear();
    // Lines are numbered from 1, and -1 stands for no line chosen.
    curSelectAttrIndex_ = -1;
    isSmartBaptize_ = false;
    isSmartBaptizeing_ = false;
}

void EquipSmartBaptize::startSmartBaptize(std::string_view itemId, int kind, const ItemPtr& record) {
    baptizeId_ = itemId;
    expendItem_ = kind;
    isAutoBuy_ = kind == 1;
    if (record) grid_->viewGridEquip(itemId, record);
    StoneGroup::choose(*this, kind);
    // Set without notifying, so that onAutoBuy is not called back while the window is being
    // filled.
    find<Toggle>("autoBuy").setIsOnWithoutNotify(isAutoBuy_);
    selectAttrName_.clear();
    curSelectAttrIndex_ = -1;
    drawBaseLines();
    drawResultLines({});
    updateItemTotals();
    setLineToggles(-1);
    // Set last: until then onSelectAttrItem turns ticks down.
    isSmartBaptize_ = true;
}

// Entry n - 1 of attrName_ describes the line on row n, which is how a tick on a row finds its
// attribute. Clearing the array first leaves unused rows without an entry.
void EquipSmartBaptize::drawBaseLines() {
    attrName_ = {};
    const BaptizeLines& lines = EquipBaptizeProxy::getEquipBaseData();
    const auto shown = EquipAttr::inOrder(lines);
    for (int n = 1; n <= EquipAttr::lineCount; ++n) {
        Toggle& toggle = find<Toggle>(linePath(n));
        const bool used = static_cast<std::size_t>(n) <= shown.size();
        toggle.SetActive(used);
        if (!used) continue;
        const auto& [name, line] = shown[static_cast<std::size_t>(n - 1)];
        toggle.find<Text>("attName").setText(EquipAttr::nameText(*line));
        toggle.find<Text>("attValue").setText(EquipAttr::valueText(*line));
        SmartBaptizeAttr& held = attrName_.at(static_cast<std::size_t>(n - 1)).emplace();
        held.name = name;
        held.value = line->selfValue;
        if (!line->depend.empty()) {
            // Both halves of a pair are kept, because isAtCap needs the two values and a request
            // names both attributes.
            held.maxName = line->depend;
            const auto high = lines.find(line->depend);
            held.maxValue = high == lines.end() ? 0 : high->second.selfValue;
        }
    }
}

void EquipSmartBaptize::drawResultLines(const BaptizeLines& lines) {
    const auto shown = EquipAttr::inOrder(lines);
    find<Node>("equipAttrNode/noResult").SetActive(shown.empty());
    for (int n = 1; n <= EquipAttr::lineCount; ++n) {
        Node& row = find<Node>(fmt::format("equipAttrNode/changeAttrGroup/changeAtt_{}", n));
        const bool used = static_cast<std::size_t>(n) <= shown.size();
        row.SetActive(used);
        if (!used) continue;
        const BaptizeLine& line = *shown[static_cast<std::size_t>(n - 1)].second;
        row.find<Text>("txtAttName").setText(EquipAttr::nameText(line));
        row.find<Text>("attValue").setText(EquipAttr::valueText(line));
        row.find<Node>("baptizeUp").SetActive(line.up == 1);
        row.find<Node>("baptizeDown").SetActive(line.up == -1);
    }
}

void EquipSmartBaptize::updateItemTotals() {
    StoneGroup::writeTotals(*this);
}

// Rows count from 1, so -1 unticks them all. Nothing is notified, or each change would run
// onSelectAttrItem again.
void EquipSmartBaptize::setLineToggles(int onlyOn) {
    for (int n = 1; n <= EquipAttr::lineCount; ++n)
        find<Toggle>(linePath(n)).setIsOnWithoutNotify(n == onlyOn);
}

bool EquipSmartBaptize::isAtCap(const SmartBaptizeAttr& line) const {
    if (line.maxName.empty()) return EquipBaptizeProxy::isMaxAttrValue(baptizeId_, line.name, line.value);
    return EquipBaptizeProxy::isMaxAttrValue(
        baptizeId_, line.name, line.value,
        std::pair<std::string_view, std::int64_t>{line.maxName, line.maxValue});
}

void EquipSmartBaptize::onSelectAttrItem(int index, bool isOn) {
    if (!isOn && index == curSelectAttrIndex_) {
        // Unticking the chosen line lets a run finish its cycle, and then end.
        selectAttrName_.clear();
        curSelectAttrIndex_ = -1;
        return setLineToggles(-1);
    }
    if (!isOn || !isSmartBaptize_) return setLineToggles(curSelectAttrIndex_);
    // The line cannot be switched during a run. Once it has been unticked, no other can be ticked
    // until the run has ended.
    if (isSmartBaptizeing_) return setLineToggles(curSelectAttrIndex_);
    const auto& line = attrName_.at(static_cast<std::size_t>(index - 1));
    if (!line) return setLineToggles(curSelectAttrIndex_);
    // A line already at its cap cannot be chosen, and trying it also drops the line chosen before.
    if (isAtCap(*line)) {
        Tip::show("此属性已达最大值");
        selectAttrName_.clear();
        curSelectAttrIndex_ = -1;
        return setLineToggles(-1);
    }
    selectAttrName_ = {line->name};
    if (!line->maxName.empty()) selectAttrName_.push_back(line->maxName);
    curSelectAttrIndex_ = index;
    setLineToggles(index);
}

void EquipSmartBaptize::onExpendItem(int kind, bool isOn) {
    // Only a tick changes the stone; an untick leaves the last one in force.
    if (!isOn) return;
    expendItem_ = kind;
    // Changing the stone sets auto-buy afresh, overriding what the player had set: on for kind 1,
    // off for kind 2.
    isAutoBuy_ = kind == 1;
    find<Toggle>("autoBuy").setIsOnWithoutNotify(isAutoBuy_);
}

void EquipSmartBaptize::onAutoBuy(bool isOn) {
    // Only black ore can be bought: with star ore the toggle springs back.
    isAutoBuy_ = isOn && expendItem_ == 1;
    find<Toggle>("autoBuy").setIsOnWithoutNotify(isAutoBuy_);
}

void EquipSmartBaptize::setRunning(bool running) {
    isSmartBaptizeing_ = running;
    find<Text>("BeginBaptize/txtBeginBaptize").setText(running ? "停止洗炼" : "开始洗炼");
}

// Removes the waiting timer, but a request already sent still gets its answer. showBaptizeAttr
// draws that one and, with the run flag off, sets no new timer.
void EquipSmartBaptize::stopRun() {
    Timer::remove(this, &EquipSmartBaptize::countDown);
    setRunning(false);
}

void EquipSmartBaptize::onSmartBaptizeClick() {
    // The same button starts and stops, so a click during a run ends here and sends nothing.
    if (isSmartBaptizeing_) return stopRun();
    if (curSelectAttrIndex_ == -1 || selectAttrName_.empty()) return Tip::show("请勾选洗炼的属性~");
    if (!EquipBaptizeMsg::C_EquipSmartBaptize(expendItem_, selectAttrName_, isAutoBuy_)) {
        Tip::show("请放入洗炼装备!");
        return stopRun();
    }
    // Marked as running only once the request has gone out, so a refused one leaves the button
    // ready to start.
    setRunning(true);
}

// Handles one answer. A state other than 1 ends the run without drawing a result, though the piece
// in the grid is refreshed first in either case.
void EquipSmartBaptize::showBaptizeAttr(int state) {
    if (ItemPtr fresh = grid_->updateGridEquip(); !fresh) grid_->hideGridEquip();
    if (state != 1) return stopRun();

    // Taken once, before the base lines are rebuilt below. If the base had already gone from 40 to
    // 45, adding the same delta of 5 again would show 50.
    const BaptizeLines result = EquipBaptizeProxy::getEquipBaptizeResultData();
    drawResultLines(result);
    bool rose = false, atCap = false;
    // The line may have been unticked while the request was on its way; then neither a rise nor a
    // cap is looked for.
    if (curSelectAttrIndex_ != -1) {
        if (const auto& chosen = attrName_.at(static_cast<std::size_t>(curSelectAttrIndex_ - 1))) {
            const auto line = result.find(chosen->name);
            if (line != result.end()) {
                rose = line->second.up == 1;
                // A copy takes the new values, so the cap test sees this result while attrName_
                // keeps the old base until drawBaseLines.
                SmartBaptizeAttr now = *chosen;
                now.value = line->second.selfValue;
                if (const auto high = result.find(chosen->maxName); high != result.end())
                    now.maxValue = high->second.selfValue;
                atCap = isAtCap(now);
            }
        }
    }
    // The base lines move on only when the chosen line rose. getEquipBaseBaptize has to come
    // before drawBaseLines, which reads the lines it keeps.
    if (rose) {
        if (const ItemPtr& prepared = EquipBaptizeProxy::getPrepareBaptizeData())
            EquipBaptizeProxy::getEquipBaseBaptize(*prepared);
        drawBaseLines();
        if (EquipSelectView* picker = EquipBaptizeProxy::getEquipSelectView()) picker->updateAll();
        EventManager::Notify(events::smartBaptizeBaseUpdate);
    }
    updateItemTotals();
    // Tested after the refresh, so the final values are already drawn as base lines when the
    // choice is cleared and the run stops.
    if (atCap) {
        selectAttrName_.clear();
        curSelectAttrIndex_ = -1;
        setLineToggles(-1);
        drawResultLines({});
        Tip::show("洗炼已达最大值");
        return stopRun();
    }
    // The next request waits for this answer plus the delay of 2 seconds, and a run stopped in the
    // meantime sets no timer.
    if (isSmartBaptizeing_) Timer::once({this, &EquipSmartBaptize::countDown}, autoBaptizeTime);
}

void EquipSmartBaptize::countDown() {
    Timer::remove(this, &EquipSmartBaptize::countDown);
    // This is where a run ends after its line was unticked: the last answer has been shown and no
    // further request goes out.
    if (curSelectAttrIndex_ == -1 || selectAttrName_.empty()) {
        Tip::show("请勾选洗炼的属性~");
        return setRunning(false);
    }
    if (!EquipBaptizeMsg::C_EquipSmartBaptize(expendItem_, selectAttrName_, isAutoBuy_)) stopRun();
}

void EquipSmartBaptize::onCloseClick() {
    hide();
    // The timer is bound to this object and the button text lies under its node, so the run has to
    // be stopped before the node is destroyed.
    stopRun();
    resetState();
    node().destroy();
}

} // namespace jade
