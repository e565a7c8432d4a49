/*
 * Switches a toggle on and off and keeps its group to one choice. Both sides find each other on
 * demand: a toggle looks up its group, given or by name among its ancestors, and the group gathers
 * candidates and keeps those whose group() is itself.
 */
#include "engine/ui/Toggle.h"

namespace jade {

ToggleGroup* Toggle::group() const {
    // Once a group was given, the name is not consulted, even if the reference yields null.
    if (givenGroup_) return givenGroup_->get();
    if (groupName.empty()) return nullptr;
    for (const Node* above = &node(); above; above = above->parent())
        for (const auto& component : above->components())
            if (auto* group = dynamic_cast<ToggleGroup*>(component.get()); group && group->name == groupName)
                return group;
    return nullptr;
}

void Toggle::setGroup(ToggleGroup* group) {
    givenGroup_ = group;
    if (!group) return;
    // Drops dead references and an earlier entry of this toggle, so that it is listed once.
    std::erase_if(group->given_, [this](const Ref<Toggle>& member) { return !member || member == this; });
    group->given_.emplace_back(this);
}

void Toggle::attached() {
    if (givenGroup_) setGroup(givenGroup_->get());
    showState();
}

void Toggle::onClicked() {
    const ToggleGroup* const members = group();
    if (!on_ || !members || members->allowSwitchOff) setIsOn(!on_);
}

void Toggle::set(bool on, bool notify) {
    if (std::exchange(on_, on) == on) return;
    showState();
    if (const ToggleGroup* members = on ? group() : nullptr)
        for (Toggle* other : members->toggles())
            if (other != this) other->set(false, notify);
    // A listener of another toggle may have switched this one back during the loop; the outdated
    // change is then not reported.
    if (notify && on_ == on) onValueChanged(on);
}

void Toggle::showState() {
    if (Node* mark = find("Checkmark")) mark->SetActive(on_);
    if (Node* mark = find("Unchecked")) mark->SetActive(!on_);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> members = node().getComponentsInChildren<Toggle>(true);
    for (const Ref<Toggle>& toggle : given_)
        if (toggle && !toggle->node().isInside(node())) members.push_back(toggle.get());
    // Removes toggles that belong to a nearer group of the same name or have since been given to
    // another.
    std::erase_if(members, [this](const Toggle* toggle) { return toggle->group() != this; });
    return members;
}

Toggle* ToggleGroup::activeToggle() const {
    const std::vector<Toggle*> members = toggles();
    const auto active = std::ranges::find_if(members, &Toggle::isOn);
    return active == members.end() ? nullptr : *active;
}

void ToggleGroup::setAllTogglesOff() {
    for (Toggle* toggle : toggles()) toggle->setIsOn(false);
}

} // namespace jade
