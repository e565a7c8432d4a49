/*
 * Builds one toggle for each name and ties it to its position, which a click passes to onChoose.
 * The label and the marks are set by showSelected, which the owner calls.
 */
#include "module/DelegateSell/FilterMenu.h"

#include "component/Widgets.h"
#include "utils/Loader.h"

namespace jade {

FilterMenu::FilterMenu(Node& header, std::string_view label, std::vector<std::string> names,
                       Callback<int> onChoose)
    : names_(std::move(names)), label_(header.find<Text>(label)), list_(header.find<Node>("list")) {
    for (const std::string& name : names_) {
        Node& item = Loader::load("UI/Prefab/DelegateSell/menuItem");
        list_->addChild(item);
        item.find<Text>("typeToggle/name").setText(name);
        Toggle& toggle = item.find<Toggle>("typeToggle");
        // The size is read before the toggle is added, so the first entry gets 0.
        toggle.setClick([onChoose, entry = static_cast<int>(entries_.size())] { onChoose(entry); });
        entries_.emplace_back(toggle);
    }
}

void FilterMenu::showSelected(int entry) {
    const auto selected = static_cast<std::size_t>(entry);
    // at() throws for an entry out of range, including a negative one, which the cast turns into a
    // huge index.
    label_->setText(names_.at(selected));
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->setIsOnWithoutNotify(i == selected);
}

bool FilterMenu::isOpen() const {
    return list_->GetActive();
}

void FilterMenu::setOpen(bool isOpen) {
    list_->SetActive(isOpen);
}

} // namespace jade
