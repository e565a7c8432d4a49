// Play over real TCP that arrives in crumbs, stalls, and is cut in the middle of a message.

#include "Campaign.h"
#include "Windows.h"
#include "engine/core/Clock.h"
#include "harness/LoginRoad.h"
#include "harness/LoopbackServer.h"
#include "scene/GameScene.h"
#include "store/SdkManager.h"

#include <set>

namespace jade {
namespace {

class BadLink : public TcpTransport {
public:
    explicit BadLink(Campaign& campaign) : campaign_(campaign) {}

    std::size_t read(std::span<std::uint8_t> into) override {
        // A stalled read gives no bytes and leaves the countdown to the cut alone.
        if (Clock::instance().realtime() < stalledUntil) return 0;
        // With 3 bytes left before the cut, a read gives 3 at most, so the countdown cannot pass
        // below zero and the cut falls on the exact byte.
        const std::size_t count =
            TcpTransport::read(into.first(std::min({into.size(), crumb(), bytesToCut})));
        if (bytesToCut != never) bytesToCut -= count;
        // The bytes before the cut are still handed over, since count is returned after the close.
        // Going back to never is what the loop in runBadNetwork waits for.
        if (bytesToCut == 0) {
            bytesToCut = never;
            close();
        }
        return count;
    }
    std::size_t write(ByteView bytes) override {
        return TcpTransport::write(bytes.first(std::min(bytes.size(), crumb())));
    }

    // Stands for no planned cut. As the largest size_t it also drops out of the minimum in read,
    // which so needs no special case.
    static constexpr std::size_t never = std::numeric_limits<std::size_t>::max();
    std::size_t bytesToCut = never;
    double stalledUntil = 0;

private:
    std::size_t crumb() {
        // Half the time the bound is 5 bytes, otherwise 4000. The least is 1, so a crumb by itself
        // never makes a read or write empty.
        return static_cast<std::size_t>(campaign_.random.between(1, campaign_.oneIn(2) ? 5 : 4000));
    }

    Campaign& campaign_;
};

} // namespace

void runBadNetwork(Campaign& campaign) {
    HeadlessClient& client = campaign.client;
    Random& random = campaign.random;
    BadLink& link = client.context().emplace<Transport, BadLink>(campaign);
    const LoopbackServer server(client, link);
    client.start();
    enterWorld(client, {.watchesGate = false});

    // Only a role that was picked from the list is logged in again.
    SdkManager::returnSelRole();
    ensure(client.waitUntil([&] { return client.shown(paths::roleSelection); }), "no role selection");
    client.click(paths::roleSelection + "/btnEnterGame");

    const auto isPlaying = [&] { return link.state() == Transport::State::Open && GameScene::hero(); };
    // A feature window is open at each cut, a different one each time.
    WindowRound windows;
    std::set<std::string_view> openAtACut;
    while (campaign.nextStep()) {
        ensure(client.waitUntil(isPlaying, 30), "the hero did not come back");
        awaitScene(client);
        client.tap({random.between(-200, 200), random.between(-60, 120)});
        const std::string_view window = windows.openNext();
        client.frame();
        windows.look();
        // openNext names the window it tried, even if that did not come up, so only one that is
        // really shown is counted.
        if (windows.isOpen()) openAtACut.insert(window);
        if (campaign.oneIn(3)) link.stalledUntil = client.clock().realtime() + random.fraction() * 6;

        // Every other time, the login that follows is cut as well.
        for (int cuts = campaign.oneIn(2) ? 2 : 1; cuts > 0; --cuts) {
            // The count starts at the next byte read. A second cut is planned as soon as the first
            // has happened, so it falls within the first 600 bytes of the login that follows. The
            // 30 seconds allowed outlast a stall, which takes 6 at most.
            link.bytesToCut = static_cast<std::size_t>(random.between(1, 600));
            ensure(client.waitUntil([&] { return link.bytesToCut == BadLink::never; }, 30),
                   "the server fell silent");
        }
        client.wait(0.5);
    }
    campaign.checkRecovery();
    campaign.coverage.push_back(fmt::format("{} reconnects; {} different windows were open at a cut",
                                            campaign.step(), openAtACut.size()));
    for (const auto& [error, count] : campaign.errorKinds())
        fail("a bad network is no error, yet it logged: {}", error);
}

} // namespace jade
