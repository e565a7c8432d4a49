/*
 * Lists bosses with a countdown each, and swaps the time for a walk button when it reaches 0. The
 * first onShow after reset builds one row for each entry of list and starts the tick; later calls
 * keep those rows and only show or hide them. Rows and entries are matched by index alone.
 */
#include "module/battleBoos/BossRefreshTime.h"

#include "component/Widgets.h"
#include "utils/StringUtil.h"
#include "wire/Msg.h"

namespace jade {

void BossRefreshTime::reset() {
    instance().initialized = false;
}

void BossRefreshTime::onInit() {
    rows_ = RowList(find<Node>("list/scroll/Viewport/Content/item"));
    find<Button>("toggle").setClick(this, &BossRefreshTime::fold);
}

// A list that comes again in the same visit only changes what the rows built for the first one show; a
// shorter one hides the rows that it has no boss for.
void BossRefreshTime::onShow() {
    if (initialized) {
        // Only visibility changes here; the texts follow at the next tick.
        for (std::size_t i = 0; i < rows_.size(); ++i) rows_.at(i).SetActive(i < list.size());
        return;
    }
    rows_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Node& row = rows_.add();
        // The row binds its index, not the boss, so a tap walks to whatever entry the list holds
        // there by then.
        row.find<Button>("bg").setClick(this, &BossRefreshTime::walkTo, i);
        row.find<Button>("go").setClick(this, &BossRefreshTime::walkTo, i);
        draw(i);
    }
    repeatWhileShown({this, &BossRefreshTime::tick}, 1);
    initialized = true;
}

void BossRefreshTime::tick() {
    // Both sizes bound the loop, because a list that came later may be shorter or longer than the
    // rows.
    for (std::size_t i = 0; i < rows_.size() && i < list.size(); ++i) {
        std::int64_t& secLeft = list[i].secLeft;
        // Stops at 0, where draw hides the time and shows the button.
        secLeft = std::max<std::int64_t>(secLeft - 1, 0);
        draw(i);
    }
}

void BossRefreshTime::draw(std::size_t index) {
    if (index >= list.size() || index >= rows_.size()) return;
    const server::BossRefreshEntry& boss = list[index];
    Node& row = rows_.at(index);
    row.find<Text>("name").setText(boss.name);
    const bool up = boss.secLeft <= 0;
    row.find<Node>("go").SetActive(up);
    Text& time = row.find<Text>("time");
    time.SetActive(!up);
    if (!up) time.setText(StringUtil::formatSecondsToString(double(boss.secLeft)));
}

void BossRefreshTime::walkTo(std::size_t index) {
    if (index < list.size()) Msg::sceneMove(list[index].x, list[index].z);
}

void BossRefreshTime::fold() {
    Node& shown = find<Node>("list");
    shown.SetActive(!shown.GetActive());
    find<Node>("toggle").setRotate(shown.GetActive() ? 0 : 180);
}

} // namespace jade
