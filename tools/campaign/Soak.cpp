// The console's soak test, against the practice server.

#include "Campaign.h"
#include "Global.h"
#include "harness/InProcessServer.h"
#include "harness/LoginRoad.h"
#include "module/gm/GmPanel.h"
#include "module/gm/RecordStep.h"

namespace jade {

void runSoak(Campaign& campaign) {
    HeadlessClient& client = campaign.client;
    const InProcessServer server(client);
    client.start();
    const int job = static_cast<int>(campaign.random.between(1, 3));
    enterWorld(client, {.role = {.sex = 1, .job = job}, .watchesGate = false});
    GmPanel::instance().enter("debug openrs 1");

    const RecordStep& soak = RecordStep::instance();
    while (campaign.nextStep()) {
        ensure(client.waitUntil([&] { return soak.clickCount() >= campaign.step(); }),
               "the clicking has stopped");
        client.sent();
    }
    ensure(Global::instance().scene, "the soak test has left the game");
}

} // namespace jade
