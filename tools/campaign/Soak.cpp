// The console's soak test, against the practice server, with every window opened in turn between the clicks
// so that the test records their controls.

#include "Campaign.h"
#include "Global.h"
#include "Windows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "harness/InProcessServer.h"
#include "harness/LoginRoad.h"
#include "manager/UIManager.h"
#include "module/gm/GmPanel.h"
#include "module/gm/RecordStep.h"

namespace jade {
namespace {

/// A second and a half of the test's clicking.
constexpr std::int64_t clicksPerWindow = 150;

} // namespace

void runSoak(Campaign& campaign) {
    HeadlessClient& client = campaign.client;
    const InProcessServer server(client);
    client.start();
    const int job = static_cast<int>(campaign.random.between(1, 3));
    enterWorld(client, {.role = {.sex = 1, .job = job}, .watchesGate = false});
    GmPanel::instance().enter("debug openrs 1");

    const RecordStep& soak = RecordStep::instance();
    WindowRound windows;
    windows.shuffle(campaign.random);
    while (campaign.nextStep()) {
        if (campaign.step() % clicksPerWindow == 1) windows.openNext();
        ensure(client.waitUntil([&] { return soak.clickCount() >= campaign.step(); }),
               "the clicking has stopped");
        windows.look();
        client.sent();
    }
    ensure(Global::instance().scene, "the soak test has left the game");

    const Node& canvas = UIManager::canvas();
    campaign.coverage.push_back(fmt::format(
        "{} of {} windows were seen shown; {} buttons and {} toggles on the canvas, hidden ones too",
        windows.reached(), windows.count(), canvas.getComponentsInChildren<Button>(true).size(),
        canvas.getComponentsInChildren<Toggle>(true).size()));
    for (const std::string_view name : windows.unreached())
        campaign.coverage.push_back(fmt::format("  never shown: {}", name));
}

} // namespace jade
