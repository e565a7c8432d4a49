// Every kind of message at any moment, mixed with clicks, scene changes, lost connections and logouts.

#include "Handle.h"
#include "RandomMessages.h"
#include "Windows.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Selectable.h"
#include "harness/LoginRoad.h"
#include "harness/TickFeed.h"
#include "manager/UIManager.h"
#include "module/login/ServerItem.h"
#include "module/login/ServerListPanel.h"
#include "store/SdkManager.h"

#include <fmt/ranges.h>
#include <set>

namespace jade {
namespace {

/// These end what the other messages have built up, and take long. So they come more seldom than their share.
bool startsAfresh(std::string_view name) {
    return name == "sceneEnter" || name == "pfLogin" || name == "pfReg" || name == "pfDisconnect" ||
           name == "pfDuplicate" || name == "marketActMgrCnfRecord";
}

void clickSomething(Campaign& campaign) {
    const bool hiddenToo = campaign.oneIn(10);
    auto controls = UIManager::canvas().getComponentsInChildren<Selectable>(hiddenToo);
    // The chosen server stays, since some of the others are closed for maintenance.
    std::erase_if(controls,
                  [](const Selectable* each) { return each->node().getComponentInParents<ServerItem>(); });
    if (!controls.empty()) Input::simulateClick(*campaign.anyOf(controls));
    if (campaign.oneIn(4) && !ServerListPanel::ifShown())
        campaign.client.tap({campaign.random.between(-640, 640), campaign.random.between(-360, 360)});
}

/// Takes the ordinary road into the world, so that much of the time there is a hero on a map.
void logInAgain(Campaign& campaign, TickFeed& ticks) {
    ticks.stop();
    campaign.logOut();
    Newcomer who{.watchesGate = false};
    who.role.lv = static_cast<int>(campaign.random.between(1, 120));
    who.role.job = static_cast<int>(campaign.random.between(1, 3));
    enterWorld(campaign.client, who);
    ticks.start();
    ticks.add(humanAt(who.entry.objId, 0, 0));
}

} // namespace

void runHostileServer(Campaign& campaign) {
    HeadlessClient& client = campaign.client;
    client.start();
    RandomMessages messages(campaign);
    TickFeed ticks(client);
    ticks.start();
    // So that the handlers that refresh a window find it open.
    WindowRound windows;
    const std::span<const wire::MessageInfo> kinds = wire::messagesOf(MessageDirection::Server);
    std::vector<std::int64_t> sent(kinds.size());

    while (campaign.nextStep()) {
        const wire::MessageInfo* kind = nullptr;
        while (!kind || (startsAfresh(kind->name) && !campaign.oneIn(4))) kind = &campaign.anyOf(kinds);
        Handle::onRecv(messages.make(*kind));
        ++sent[static_cast<std::size_t>(kind->id)];
        if (campaign.step() % 500 == 0) {
            windows.openNext();
            windows.look();
        }

        if (campaign.oneIn(6)) clickSomething(campaign);
        if (campaign.oneIn(12)) client.frame();
        if (campaign.oneIn(300)) client.clock().advance(campaign.random.fraction() * 20);
        if (campaign.oneIn(400)) client.buildDrawList();
        if (campaign.oneIn(2000)) client.drop();
        if (campaign.oneIn(4000)) SdkManager::loginOut();
        if (campaign.step() % 1000 == 300) logInAgain(campaign, ticks);
        client.transport().takeSent();
    }
    ticks.stop();
    campaign.checkRecovery();

    const auto fewest = std::ranges::min_element(sent);
    campaign.coverage.push_back(fmt::format(
        "{} of {} kinds of server message were sent, the fewest {} times ({}); {} of {} windows seen shown",
        std::ranges::count_if(sent, [](std::int64_t count) { return count > 0; }), kinds.size(), *fewest,
        kinds[static_cast<std::size_t>(fewest - sent.begin())].name, windows.reached(), windows.count()));
    std::set<std::string_view> tables;
    for (const auto& [field, table] : messages.keyedFields()) tables.insert(table);
    campaign.coverage.push_back(fmt::format(
        "{} field names hold a key of one of {} tables ({}); {} values were such keys",
        messages.keyedFields().size(), tables.size(), fmt::join(tables, ", "), messages.tableValues()));
}

} // namespace jade
