/*
 * Turns the server's flags into markers on nodes, in two stages. When a list arrives, flagPaths
 * updates the reminders and sums up the buttons, dropUnflagged returns markers no longer wanted to
 * their pools, and restartScan sets a timer to suit the new number of paths. From then on scan
 * visits a few paths per tick and attaches a marker where the node is shown and has none. Both
 * stages share reminders_, and nodeAt remembers its searches so that the canvas is not searched at
 * each visit.
 */
#include "manager/ModuleRemindManager.h"

#include "component/UISprite.h"
#include "manager/EventManager.h"
#include "manager/RemindTables.h"
#include "manager/UIManager.h"
#include "utils/CarpPrint.h"
#include "utils/Timer.h"

#include <fmt/format.h>

#include <algorithm>

namespace jade {
namespace {

constexpr std::size_t pathsPerTick = 6;
/// Seconds in which the scan comes round to every path.
constexpr double scanCycle = 0.5;
/// Seconds before a path that led nowhere is searched again.
constexpr double searchPause = 3;

void logFlags(std::span<const int> flags) {
    std::string text = "红点数据log\n";
    for (std::size_t index = 0; index < flags.size(); ++index)
        text += fmt::format("{}:{}\n", index + 1, flags[index]);
    CarpPrint::log(text);
}

} // namespace

void ModuleRemindManager::setModuleRemindData(std::span<const int> flags) {
    ModuleRemindManager& self = instance();
    if (self.printRemindLog) logFlags(flags);
    // flagPaths steps through flags and table side by side without a bounds check, so the lengths
    // must agree first. After a mismatch the earlier reminders stay.
    if (flags.size() != excel::redPoint.size()) return CarpPrint::logColor("客户端红点配置与服务器不匹配");

    EventManager::Notify(events::updateBtnSprite, self.flagPaths(flags));
    self.dropUnflagged();
    self.restartScan();
}

ButtonRemindStates ModuleRemindManager::flagPaths(std::span<const int> flags) {
    for (Reminder& reminder : reminders_) reminder.isFlagged = false;
    ButtonRemindStates buttons;
    auto flag = flags.begin();
    for (const auto& [id, row] : excel::redPoint) {
        const bool isFlagged = *flag++ == 1;
        // Stored by path, whether or not the row is flagged, so a Dot row that names the same path
        // gets the effect too.
        if (row->showType == RedPointRow::ShowType::Effect) effectIds_[row->path1] = row->effectId;
        if (!row->prefabId.empty()) {
            ButtonRemindState& button = buttons[row->prefabId];
            // Rows that share a button are joined by "or": flags 0, 1, 0 give true. The area is
            // that of the last such row.
            button = {button.state || isFlagged, row->showArea};
        }
        if (!isFlagged) continue;
        for (const std::string& path : row->paths()) {
            if (const auto known = std::ranges::find(reminders_, path, &Reminder::path);
                known != reminders_.end())
                known->isFlagged = true;
            else
                reminders_.push_back({path});
        }
    }
    return buttons;
}

void ModuleRemindManager::dropUnflagged() {
    for (const Reminder& reminder : reminders_) {
        if (reminder.isFlagged || !reminder.marker) continue;
        // The marker has to go back to the pool of its own kind before the erase below discards
        // the reference to it.
        if (reminder.effect)
            PoolManager::push(TYPE_UI_SPRITE, *reminder.effect);
        else
            PoolManager::push(TYPE_MODULE_REMIND, *reminder.marker);
    }
    std::erase_if(reminders_, [](const Reminder& reminder) { return !reminder.isFlagged; });
}

void ModuleRemindManager::restartScan() {
    Timer::remove({this, &ModuleRemindManager::scan});
    // Rounds up: 13 paths make (13 + 5) / 6 = 3 ticks, one every 0.167 seconds. No paths make 0,
    // and then no timer runs and nothing is divided by zero.
    const std::size_t ticksPerCycle = (reminders_.size() + pathsPerTick - 1) / pathsPerTick;
    if (ticksPerCycle > 0)
        Timer::add({this, &ModuleRemindManager::scan}, scanCycle / static_cast<double>(ticksPerCycle));
}

void ModuleRemindManager::scan() {
    for (std::size_t step = 0; step < std::min(pathsPerTick, reminders_.size()); ++step) {
        // The position outlives a change of list, so it may lie past the end of a shorter one.
        if (scanPosition_ >= reminders_.size()) scanPosition_ = 0;
        Reminder& reminder = reminders_[scanPosition_++];
        // A marker is gone when its window was destroyed.
        if (reminder.isFlagged && !reminder.marker) attachMarker(reminder);
    }
}

void ModuleRemindManager::attachMarker(Reminder& reminder) {
    Node* const parent = nodeAt(reminder.path);
    // Nothing is set on the reminder here, so a later round of the scan tries the path again.
    if (!parent || !parent->isShown()) return;
    if (const auto effectId = effectIds_.find(reminder.path); effectId != effectIds_.end()) {
        reminder.effect = UISprite::playOn(*parent, "UI/Effect/" + effectId->second);
        reminder.marker = reminder.effect->node();
    } else {
        reminder.marker = createDot(*parent);
    }
}

Node* ModuleRemindManager::nodeAt(const std::string& path) {
    Search& search = searches_[path];
    if (search.found) return search.found.get();
    if (search.failedAt && Timer::now() - *search.failedAt <= searchPause) return nullptr;

    // A node that has just been destroyed counts as a failed search.
    Node* const node = search.found.expired() ? nullptr : UIManager::canvas().find(path);
    // A failure stores its time, and visits in the next 3 seconds return null without a search; a
    // success clears it.
    search = {node, node ? std::nullopt : std::optional(Timer::now())};
    return node;
}

Node& ModuleRemindManager::createDot(Node& parent) {
    Node& dot = PoolManager::take(TYPE_MODULE_REMIND, "UI/Prefab/Common/ModuleRemind");
    parent.addChild(dot);
    return dot;
}

} // namespace jade
