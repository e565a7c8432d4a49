// Which feature's window each NPC opens.

#include "store/TaskManager.h"

#include "common/CreatureTables.h"
#include "module/SecretAreaDespoil/SecretAreaDespoil.h"
#include "module/bag/BagPanel.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/captureTheFlag/CaptureTheFlagNpc.h"
#include "module/castellanWorship/CastellanWorshipPanel.h"
#include "module/chenbatianxia/chenbatianxiaNpcPanel.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/demonIntrude/DemonIntrudePanel.h"
#include "module/denseEnvironmentTesT/DenseEnvironmentTest.h"
#include "module/goldCarnival/GoldCarnivalPanel.h"
#include "module/guild/guildActivity/GuildFireDecPanel.h"
#include "module/huodong/KuangdongPanel.h"
#include "module/mirageTemple/TempleEnterPanel.h"
#include "module/mission/BossMission.h"
#include "module/mission/DailyMission.h"
#include "module/mission/KingMission.h"
#include "module/mission/ReincarnationMission.h"
#include "module/mission/SixSamsaraMission.h"
#include "module/mission/UnknownMission.h"
#include "module/shiMuMiZhen/MizhenDescView.h"
#include "module/shiMuMiZhen/ShiMuMiZhenPanel.h"
#include "module/transferNpc/TransferNpcPanel.h"
#include "module/tyrantCame/TyrantCamePanel.h"
#include "store/BossManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// The unnamed parameter is there to fit the function type that the route table stores.
template <class Entry>
void show(const std::string&) {
    Entry::instance().show();
}

/// For a window that several NPCs share.
template <class Entry>
void showFor(const std::string& npcId) {
    // Set before the window is shown, so that it already knows which NPC it stands for.
    Entry::instance().npcId = npcId;
    Entry::instance().show();
}

// Takes no id, so it does not fit the route table by itself and is called from functions that do.
template <class Entry>
void slideIn() {
    Entry::instance().show();
    Entry::instance().onShowEff();
}

/// The dungeon is the one that was last picked in the calendar. The reply opens its window.
void askForDailyDungeon(const std::string&) {
    // The order matters: a dungeon's number is its position here plus one, so "bsfb", at index 2,
    // gives 3.
    constexpr std::string_view activities[] = {"xffb", "hdfb", "bsfb", "hzfb"};
    const auto picked = std::ranges::find(activities, DailyActivityPanel::instance().activityId);
    // A pick that is not among these four, or none at all, falls back to 1, the same as "xffb".
    // The number is stored before the query, as the reply opens the window.
    DailyMission::instance().dungeonId =
        picked == std::end(activities) ? 1 : static_cast<int>(picked - activities) + 1;
    Msg::fubenQuery();
}

void showWorship(const std::string&) {
    Msg::worshipUpdateInfo();
    slideIn<CastellanWorshipPanel>();
}

} // namespace

// Tests the routes in order and opens the first that applies. taskOpenNpcPanel uses the result to
// decide whether the NPC's job or its words come next.
bool TaskManager::openNpcPanel(const std::string& npcId) {
    const auto npc = excel::Npc.find(npcId);
    if (!npc) return false;

    struct Route {
        // Worked out for every row as the table is built, before one is chosen, so a test must not
        // have side effects.
        bool applies;
        // A plain function pointer, so a lambda in the table cannot capture anything; what it
        // needs has to come through npcId.
        void (*open)(const std::string& npcId);
    };
    const std::string& key = npc->cmd.word;
    // Built anew on each call, since the tests depend on the NPC. The rows mix tests on the id
    // with tests on the command word, so more than one may apply and their order decides: a boss
    // NPC whose word is "cs" opens BossMission, not TransferNpcPanel.
    const Route routes[] = {
        {BossManager::isBossMission(npcId), showFor<BossMission>},
        {BossManager::isKingMission(npcId), showFor<KingMission>},
        {BossManager::isUnknownMission(npcId), showFor<UnknownMission>},
        {BossManager::isReincarnationMission(npcId), showFor<ReincarnationMission>},
        {BossManager::isSixSamsara(npcId), showFor<SixSamsaraMission>},
        {key == "cs", show<TransferNpcPanel>},
        {key == "fbsz", askForDailyDungeon},
        {key == "swlc", [](const std::string&) { Msg::swlcQuery(); }},
        {key == "czdx", showWorship},
        {BossManager::isDemonIntrude(npcId), show<DemonIntrudePanel>},
        {key == "hysd", show<TempleEnterPanel>},
        {key == "ybjnh", [](const std::string&) { slideIn<GoldCarnivalPanel>(); }},
        {key == "bjjl", show<TyrantCamePanel>},
        {key == "mjsl", show<DenseEnvironmentTest>},
        {npcId == excel::ActivityMgr.at("zskd")->npcId, show<KuangdongPanel>},
        {key == "xbsz", [](const std::string&) { Msg::fubenMiBaoNum(); }},
        {npcId == "npc_78", show<SecretAreaDespoil>},
        {npcId == "npc_81", show<GuildFireDecPanel>},
        {npcId == "npc_83", show<CaptureTheFlagNpc>},
        {key == "cbtx", showFor<chenbatianxiaNpcPanel>},
        {key == "tjsl", [](const std::string&) { onBlacksmithPanel(); }},
    };
    // Compares the applies field of each row with true and stops at the first match.
    const auto route = std::ranges::find(routes, true, &Route::applies);
    if (route == std::end(routes)) return false;
    route->open(npcId);
    // True also for the routes that only send a query, whose window is not open yet; the click is
    // used up all the same.
    return true;
}

void TaskManager::onReceivePanel() {
    BagPanel::openWithRecycling();
}

void TaskManager::onWarehousePanel() {
    BagPanel::openWithWarehouse();
}

void TaskManager::onShiMuMiZhenDesc() {
    MizhenDescView::instance().show();
}

// The window is shown first and then switched to the view for the job.
void TaskManager::onShiMuMiZhenByJob(NpcJob job) {
    ShiMuMiZhenPanel::instance().show();
    ShiMuMiZhenPanel::instance().showViewByJob(job);
}

// Reached through the "tjsl" route; openFunction has no job that leads here.
void TaskManager::onBlacksmithPanel() {
    BlacksmithPanel::instance().show();
}

} // namespace jade
