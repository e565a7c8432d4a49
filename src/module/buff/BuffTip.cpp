/*
 * Shows a popup of buffs beside an anchor and renews the times left every second. `show` builds
 * the node on first use, ties the background to the anchor, starts the timer and hands the entries
 * to `refresh`. `refresh` rebuilds `rows_` and `list_` together, and `updateTimes` relies on their
 * having the same order and length. `hide` switches the node off and stops the timer, but keeps
 * the node for the next time.
 */
#include "module/buff/BuffTip.h"

#include "common/SkillTables.h"
#include "component/Follow.h"
#include "component/Widgets.h"
#include "engine/ui/Eventer.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "utils/Loader.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"

namespace jade {

void BuffTip::show(const Node& anchor, std::vector<Entry> list) {
    BuffTip& self = instance();
    if (!self.node_) self.build();
    UIManager::layer(UILayer::topLayer).addChild(*self.node_);
    Node& background = self.node_->find<Node>("background");
    Follow::keep(background, anchor, {&self, [&background](const Node& icon) {
                                          background.setWorldPosition(icon.worldPosition());
                                      }});
    Timer::add({&self, &BuffTip::updateTimes}, 1);
    refresh(std::move(list));
    self.node_->SetActive(true);
}

void BuffTip::refresh(std::vector<Entry> list) {
    BuffTip& self = instance();
    // Before the first `show` there is no node to fill, and the entries are dropped; `show` brings
    // its own.
    if (!self.node_) return;
    self.rows_.clear();
    self.list_.clear();
    for (const Entry& entry : list) {
        const auto buff = excel::Buff.findOrLog(entry.id);
        if (!buff) continue;
        const Node& row = self.rows_.add();
        row.find<Text>("itemName").setText(buff->name);
        row.find<Text>("Text").setText(buff->describ.empty() ? "未知" : buff->describ);
        row.find<Image>("itemIcon").setUrl(fmt::format("UI/Icon/buffIcon/{}", buff->iconPath), true);
        // Added only after the row was made. An entry with an unknown id is skipped in both lists,
        // so index n means the same buff in each.
        self.list_.push_back(entry);
    }
    self.updateTimes();
}

void BuffTip::hide() {
    BuffTip& self = instance();
    if (self.node_) self.node_->SetActive(false);
    Timer::remove({&self, &BuffTip::updateTimes});
}

void BuffTip::build() {
    node_ = Loader::load("UI/Prefab/misc/BuffTip");
    rows_ = RowList(node_->find<Node>("background/item"));
    // Registered once with the node, so opening the popup again adds no second listener.
    Eventer::add(*node_, Eventer::PointerDown, &BuffTip::hide);
    EventManager::AddListener(events::gameClearData, &BuffTip::hide);
}

void BuffTip::updateTimes() {
    for (std::size_t index = 0; index < list_.size(); ++index) {
        const std::optional<double> end = list_[index].time;
        // Rounded up, so a running buff never shows 0: an end at 100.2 seen at 97.5 leaves 2.7 and
        // shows 3. A time already past is held at 0.
        const double left = std::max(std::ceil(end.value_or(0) - Timer::now()), 0.0);
        rows_.at(index)
            .find<Text>("txtLeftTime")
            .setText(end ? "剩余:" + StringUtil::formatSecondsToStringDay(left, true) : "永久");
    }
}

} // namespace jade
