/*
 * Lists guilds with a button each and one for all of them. Applying disables the guild's button
 * and sends its name as an event.
 */
#include "module/noticeWindow/windows/GuildWindow.h"

#include "component/CellList.h"
#include "module/guild/GuildEvents.h"

namespace jade {

namespace {

void disable(Button& button) {
    button.setDisable(true);
    button.interactable = false;
}

} // namespace

void GuildWindow::viewWindow(const std::vector<std::string>& names) {
    RowList rows(find<Node>("applyList/Viewport/Content/Item"));
    for (const std::string& name : names) {
        Node& row = rows.add();
        row.setName(name);
        row.find<Text>("name").setText(literal(name));
        Button& apply = row.find<Button>("apply");
        // The size before push_back is the index that this guild is about to get, 0 for the first.
        // An index stays valid when guilds_ grows and moves its elements.
        apply.setClick(this, &GuildWindow::onApply, guilds_.size());
        guilds_.push_back({name, apply});
    }
    find<Node>("empty").SetActive(names.empty());
    find<Button>("AllApply").setClick(this, &GuildWindow::onAllApply);
}

void GuildWindow::onApply(std::size_t index) {
    // Once each guild has been applied to singly, as on the third click of three, nothing is left
    // for the common button.
    if (++applied_ == guilds_.size()) disable(find<Button>("AllApply"));
    applyTo(guilds_.at(index));
}

void GuildWindow::onAllApply() {
    for (const Offer& guild : guilds_) applyTo(guild);
    disable(find<Button>("AllApply"));
}

void GuildWindow::applyTo(const Offer& guild) {
    disable(*guild.apply);
    EventManager::Notify(events::C_ApplyEnterGuild, guild.name);
}

} // namespace jade
