/*
 * Keeps a bubble for each named child of the window, and a sorted set of the keys that are active.
 * addPush only records a key; the next Update shows and places its bubble. Update visits active
 * keys alone, so removePush and clearPush must hide the bubbles themselves.
 */
#include "module/push/PushPanel.h"

#include "engine/ui/Button.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/push/PushTables.h"

namespace jade {

namespace {

constexpr auto orbPath = "mainUILayer/MainUI(Clone)/expBar/hpMp";
constexpr Vec2 aboveOrb{20, 100};

void placeBy(Node& bubble, const Node* control, Vec2 offset) {
    // Without a control to follow, the bubble keeps its last position.
    if (control) bubble.setWorldPosition(control->worldPosition() + offset);
}

void placeByButton(Node& bubble) {
    const auto row = excel::Privatepush.find(bubble.name());
    if (!row) return;
    const Node* control = UIManager::canvas().find(row->path);
    // The second path is tried only when the first control exists but its parent is hidden.
    if (control && !row->path2.empty() && !control->parent()->isShown())
        control = UIManager::canvas().find(row->path2);
    placeBy(bubble, control, {row->x, row->y});
}

} // namespace

void PushPanel::onInit() {
    for (Node* bubble : node().namedChildren()) {
        bubbles_[bubble->name()] = *bubble;
        bubble->find<Button>("close").setClick([key = bubble->name()] { removePush(key); });
    }
    clearPush();
    EventManager::AddListener(events::gameClearData, {this, &PushPanel::clearPush});
}

void PushPanel::onShow() {
    setEnabled(true);
}

void PushPanel::addPush(std::string_view key) {
    // Keeps each key in showList_ present in bubbles_, which the unchecked lookup in removePush
    // and the `at` in Update rely on.
    if (bubbles_.contains(key)) showList_.emplace(key);
}

void PushPanel::removePush(std::string_view key) {
    PushPanel* panel = ifBuilt();
    if (panel && panel->showList_.erase(std::string(key)) > 0)
        panel->bubbles_.find(key)->second->SetActive(false);
}

void PushPanel::clearPush() {
    showList_.clear();
    for (const auto& [key, bubble] : bubbles_) bubble->SetActive(false);
}

/// While the menu is down its buttons are out of sight, and a single bubble waits above the orb.
void PushPanel::Update() {
    const bool isMenuRaised = MainUI::instance().mainUIBtns().isRaised();
    for (const std::string& key : showList_) {
        Node& bubble = *bubbles_.at(key);
        // The set is ordered by name, so with "mail" added before "bag" the single bubble is
        // "bag".
        bubble.SetActive(isMenuRaised || key == *showList_.begin());
        if (isMenuRaised)
            placeByButton(bubble);
        else
            placeBy(bubble, UIManager::canvas().find(orbPath), aboveOrb);
    }
}

} // namespace jade
