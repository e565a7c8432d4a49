/*
 * Draws the standing of the flag battle from public fields that are set from outside. `onShow`
 * redraws everything from them, so new values must be in place before it runs. Between updates,
 * only the time moves: `tick` lowers `timeStamp` locally each second.
 */
#include "module/captureTheFlag/CaptureTheFlagPanel.h"

#include "component/CellList.h"
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "module/activityCommonShow/ScoreLine.h"
#include "module/captureTheFlag/CaptureTheFlagTip.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int redCamp = 0;

std::string_view colourOf(std::int64_t camp) {
    // Every camp other than 0 gets the blue colour.
    return camp == redCamp ? "FF0000" : "18C3FF";
}

} // namespace

void CaptureTheFlagPanel::onInit() {
    find<Button>("Tip").setClick([] {
        CaptureTheFlagTip& tip = CaptureTheFlagTip::instance();
        // The same button opens and closes the rules.
        if (tip.node().isShown()) return tip.hide();
        tip.show();
    });
    find<Button>("quit").setClick([] { Msg::fubenLeave(); });
    find<Button>("back").setClick(this, &CaptureTheFlagPanel::onBack);
    rows_ = RowList(find<Node>("rankList/rows/item"));
    // The countdown runs from the panel's making on, for as long as the client does.
    Timer::add({this, &CaptureTheFlagPanel::tick}, 1);
}

void CaptureTheFlagPanel::onShow() {
    rows_.clear();
    int rank = 0;
    for (const server::CampScore& entry : list) {
        // The rank is the entry's place in `list`, which is not sorted here, so the list must
        // arrive in order.
        showScoreLine(rows_.add(), ++rank, entry.name, entry.score, colourOf(entry.camp));
    }
    drawTime();
    const bool isRed = myData.camp == redCamp;
    // The scores come as own and enemy, but the flags are fixed by colour. For a hero of the blue
    // camp with 3 against 5, red shows 5 and blue shows 3.
    find<Text>("redFlag").setText(fmt::to_string(isRed ? teamScore : enemyScore));
    find<Text>("blueFlag").setText(fmt::to_string(isRed ? enemyScore : teamScore));
    find<Text>("mine/rank").setText(fmt::to_string(myRank));
    find<Text>("mine/name").setText(literal(myData.name));
    find<Text>("mine/score").setText(fmt::to_string(myData.score));
    find<Text>("myFlag").setText(fmt::to_string(myFlag));
    find<Text>("myKill").setText(fmt::to_string(myKill));
    find<Text>("myDie").setText(fmt::to_string(myDie));
    find<Text>("myAssist").setText(fmt::to_string(myAssist));
    find<Image>("quit").grey = showBack == 0;
}

void CaptureTheFlagPanel::tick() {
    // Held at 0, so that a finished battle does not count into negative time.
    timeStamp = std::max<std::int64_t>(0, timeStamp - 1);
    drawTime();
}

void CaptureTheFlagPanel::drawTime() {
    find<Text>("time").setText(fmt::format("{}:{}", timeStamp / 60, timeStamp % 60));
}

void CaptureTheFlagPanel::onBack() const {
    if (showBack == 1) Msg::wzzcBack();
}

} // namespace jade
