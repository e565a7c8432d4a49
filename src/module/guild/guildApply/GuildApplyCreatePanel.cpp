/*
 * Takes the name of a new guild, checks its length and passes it on as an event. Closing hides the
 * dialog without destroying it, so it can be shown again.
 */
#include "module/guild/guildApply/GuildApplyCreatePanel.h"

#include "component/Widgets.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildProxy.h"
#include "module/misc/Tip.h"

namespace jade {
namespace {

constexpr std::size_t nameCap = 7;
constexpr std::size_t nameMinimum = 3;
constexpr auto nameField = "GuildNameInputField";

} // namespace

void GuildApplyCreatePanel::onInit() {
    // The field itself holds the upper limit, which is why onCreate checks the minimum alone.
    find<InputField>(nameField).setCharacterLimit(nameCap);
    find<Text>("txtExpendVar").setText(GuildProxy::getCreateExpendMoney());
    find<Button>("Close").setClick(this, &GuildApplyCreatePanel::onClose);
    find<Button>("Create").setClick(this, &GuildApplyCreatePanel::onCreate);
}

void GuildApplyCreatePanel::onClose() {
    // The same dialog is shown again later, and would otherwise still hold the old name.
    find<InputField>(nameField).setText("");
    SetActive(false);
}

/// The name goes as it was typed; the server judges the rest.
void GuildApplyCreatePanel::onCreate() {
    const std::string& name = find<InputField>(nameField).text();
    // Characters are counted, not bytes: two Chinese characters take six bytes in UTF-8 but are
    // still refused as too short.
    if (unicode::characterCount(name) < nameMinimum) return Tip::show("行会名称太短，请重新输入");
    EventManager::Notify(events::C_CreteGuild, name);
}

} // namespace jade
