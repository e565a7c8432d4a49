#include "module/expMission/ExpMission.h"

#include "component/Widgets.h"
#include "module/expMission/ExpMissionQuick.h"
#include "wire/Msg.h"

namespace jade {

void ExpMission::onInit() {
    find<Button>("Close").setClick(this, &ExpMission::onClose);
    find<Button>("Quick").setClick([] { ExpMissionQuick::instance().show(); });
    find<Button>("Enter").setClick([] { Msg::swlcEnter(); });
}

void ExpMission::onShow() {
    // The level and the time are the server's rules, written here as they stand.
    find<Text>("descValue_2")
        .setText(fmt::format("进入等级: <color=#00ff00>70级</color>\n剩余次数:<color=#00ff00>{}</color>\n"
                             "副本时间限制:<color=#00ff00>10分钟</color>",
                             enterCntLeft));
}

void ExpMission::onClose() {
    ExpMissionQuick::hideIfShown();
    hide();
}

} // namespace jade
