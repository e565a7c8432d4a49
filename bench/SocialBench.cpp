/*
 * Checks the friend, team, mail and ranking windows for leaks, and times the item-share picker of
 * the chat over a full bag. The leak checks fill their lists with identical copies of one sample
 * entry. The picker benchmark prepares one client with a full bag and an open picker, then
 * switches between two tabs and keeps the slowest frame of each opening of the bag tab.
 */
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/rank/RankPanel.h"
#include "module/team/TeamPanel.h"
#include "store/Enums.h"
#include "store/FriendManager.h"
#include "utils/DefineTables.h"

#include <chrono>

namespace jade {
namespace {

std::vector<FriendEntry> players() {
    // Twenty copies of one entry: an int is no FriendEntry, so the braces choose the constructor
    // that takes a count and a value.
    return {20, FriendEntry{.uid = "u", .name = "乙", .job = 1, .sex = 1}};
}

std::vector<TeamListEntry> members() {
    return {15, TeamListEntry{.name = "乙", .job = 1, .sex = 1}};
}

STAYS_FLAT(friends, FriendPanel::instance().show(); client.receive(server::friendFriendListRet{players()}))
STAYS_FLAT(applicants, FriendManager::openFriendApplyPanel();
           client.receive(server::friendFriendApplyList{players()}))
STAYS_FLAT(playerMenu, FriendInfoPanel::instance().showMenu({.name = "乙"}, FTYPE_OTHER);
           FriendInfoPanel::instance().show())
STAYS_FLAT(team, TeamPanel::instance().show(); client.receive(server::teamMe{"t", members()});
           TeamPanel::instance().openNearby(TeamPanel::Tab::NearbyPlayers);
           client.receive(server::teamNearPlayer{members()}))
STAYS_FLAT(mail, client.receive(server::mailQuery{.list = {20, server::MailRecord{.id = "a"}}});
           client.receive(server::mailRead{.grids = {7, BagGrid{.id = "item_Back", .cnt = 1}}}))
STAYS_FLAT(leaderboard, RankPanel::instance().show(); client.receive(server::rankRank{
    .id = 1, .list = {127, server::RankRecord{.name = "乙", .job = 1}}}))

/// A role whose bag is full, with its chat window and the item-share picker open.
struct SharerWithFullBag : HeadlessClient {
    static constexpr auto actions = "uiLayer/ChatPanel(Clone)/SendPanel/actionNode/";
    static constexpr auto picker = "uiLayer/ChatPanel(Clone)/ChatBagPanel(Clone)/";

    SharerWithFullBag() {
        start();
        Newcomer veteran{.watchesGate = false};
        veteran.role.lv = 72;
        enterWorld(*this, veteran);
        server::bagList bag{.bagEnum = static_cast<int>(BagKind::Bag)};
        // Slots count from 1 up to the bag's capacity, and each stack is as large as its slot
        // number, so slot 3 has the grid "3" and holds 3 items.
        for (int slot = 1; slot <= Define::bagCap(); ++slot)
            bag.list.push_back({.grid = std::to_string(slot), .id = "item_Back", .index = slot, .cnt = slot});
        receive(bag);
        // The event brings up the chat, and only then do the node paths clicked below lead
        // anywhere.
        EventManager::Notify(events::openChatPanel);
        frame();
        click(std::string(actions) + "action");
        click(std::string(actions) + "actionBg/bag");
        wait(1);
    }
    /// The slowest frame, up to the list of quads, from a tap on the tab until its pages are made.
    double slowestFrameOf(const char* tab) {
        double slowest = 0;
        // The first pass taps the tab and the other 29 run a frame. The loop's counter hides the
        // method of the same name, hence the explicit this.
        for (int frame = 0; frame < 30; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame == 0)
                click(std::string(picker) + tab);
            else
                this->frame();
            drawFrame(list);
            slowest = std::max(
                slowest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return slowest;
    }

    DrawList list;
};

void pickerOnAFullBag(benchmark::State& state) {
    SharerWithFullBag sharer;
    std::vector<double> slowest;
    for ([[maybe_unused]] auto each : state) {
        slowest.push_back(sharer.slowestFrameOf("bag"));
        // Leaves the bag tab, so that the next tap on it is a real switch again. The time it
        // returns is dropped, though the benchmark's own figure includes it.
        sharer.slowestFrameOf("role");
    }
    // The median of the openings, as a busy machine lengthens a frame here and there.
    std::ranges::nth_element(slowest, slowest.begin() + std::ssize(slowest) / 2);
    // With 20 openings this is index 10, the upper of the two middle values. The count in the
    // title has to match the Iterations below.
    bench::budget("the slowest frame while the item-share picker fills 8 pages, median of 20 openings",
                  slowest[slowest.size() / 2], 8, "ms");
}
BENCHMARK(pickerOnAFullBag)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jade
