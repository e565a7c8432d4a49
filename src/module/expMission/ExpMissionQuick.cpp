/*
 * Lists the ways to sweep the defence, rebuilt from the table at each showing; a row's button
 * sends that row's key to the server and leaves the window open.
 */
#include "module/expMission/ExpMissionQuick.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/expMission/SwlcTables.h"
#include "wire/Msg.h"

namespace jade {

void ExpMissionQuick::onInit() {
    find<Button>("Close").setClick(this, &ExpMissionQuick::hide);
    rows_ = RowList(find<Node>("list/row"));
}

void ExpMissionQuick::onShow() {
    rows_.clear();
    for (const auto& [key, sweep] : excel::swlc::sweep) {
        Node& row = rows_.add();
        row.find<Text>("name").setText(sweep->name);
        row.find<Grid>("icon_1").onInit({.id = "item_exp", .cnt = sweep->exp});
        row.find<Grid>("icon_2").onInit({.id = sweep->itemId1, .cnt = sweep->cnt1});
        const bool hasSecond = !sweep->itemId2.empty();
        row.find<Node>("plus").SetActive(hasSecond);
        // Without a second item the slot is still set up, with nullptr, and the plus sign is
        // hidden too.
        Grid& second = row.find<Grid>("icon_3");
        hasSecond ? second.onInit({.id = sweep->itemId2, .cnt = sweep->cnt2}) : second.onInit(nullptr);
        row.find<Button>("Enter").setClick([pos = key] { Msg::swlcSweep(pos); });
    }
}

} // namespace jade
