/*
 * Shows the task dialog and the main screen's tracker in their different states. Console commands
 * set the task, level and map, and messages passed to receive() stand for what the server would
 * send, so no task has to be played through to reach its window.
 */
#include "common/NpcPlacement.h"
#include "module/task/TaskPaths.h"
#include "tour/Tour.h"

namespace jade {

using namespace paths;

TEST_F(Tour, TaskDialog) {
    // Where a walk to the NPC ends, on the village's map or the town's: so far on his left and a little
    // behind.
    const auto talkTo = [&](const std::string& npcId) {
        for (const int mapId : {1, 2})
            if (const auto& npcs = npc::getMapNpcs(mapId); npcs.contains(npcId)) {
                const NpcPlacement& npc = npcs.at(npcId);
                // For an NPC standing at x 500 and z -300 on map 1, this sends "map 1 360 -268".
                // An NPC found on neither map leaves the hero where he is, and the panel is
                // requested all the same.
                console(fmt::format("map {} {} {}", mapId, std::lround(npc.standingX() - 140),
                                    std::lround(npc.standingZ() + 32)));
                wait(3);
            }
        receive(server::taskOpenNpcPanel{npcId});
        wait(0.3);
    };
    talkTo("npc_9");
    visit("npc-talk", taskDialog);
    console("task task_1_4_02");
    talkTo("npc_4");
    visit("task-step", taskDialog);

    console("task task_1_14_01");
    console("lv 45");
    console("item item_futou 10");
    wait(3);
    talkTo("npc_70");
    visit("slayer-offer", taskDialog);
    click(taskDialog + "AcceptTask/Up");
    wait(0.5);
    click("**/msgPanel(Clone)/cancel");
    talkTo("npc_70");
    visit("slayer-claim", taskDialog);
}

TEST_F(Tour, Tracker) {
    console("task task_1_12");
    console("task task_2_1_03");
    console("lv 75");
    wait(3);
    visit("tracker-tasks", tracker);
    click(tracker + "Toggle2");
    visit("tracker-team", tracker);

    const auto enter = [&](int mapId) {
        console(fmt::format("map {}", mapId));
        wait(1);
    };
    enter(291);
    visit("tracker-dungeon", tracker);
    enter(242);
    click(tracker + "taskBg/huodongBody/kuangdong/tip");
    visit("tracker-mine", tracker);
    enter(321);
    // The maze's figures come as a server message, after the map has been entered, so the tracker
    // has them to show.
    receive(server::mizhenQuery{1, "p2", 600});
    visit("tracker-maze", tracker);
}

} // namespace jade
