/*
 * Tracks the tyrant event with a ranking, the hero's own score and a countdown. baojunQuery
 * replaces the ranking and the remaining time with each message, and step counts that time down
 * every second in between.
 */
#include "module/tyrantCame/TyrantTrace.h"

#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "manager/UIManager.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {

void TyrantTrace::onInit() {
    rows_ = RowList(find<Node>("Reword/Content/Item"));
    find<Button>("quit").setClick(this, &TyrantTrace::onQuit);
    find<Button>("Tip").setClick([this] {
        find<Node>("CommonTipsBox").SetActive(true);
        // The next click anywhere closes the tips again.
        UIManager::startAnyClick({this, [this] { find<Node>("CommonTipsBox").SetActive(false); }});
    });
}

void TyrantTrace::onShow() {
    // A tracker shown again is a second nearer the end at once.
    step();
    Timer::add({this, &TyrantTrace::step}, 1);
}

void TyrantTrace::baojunQuery(const std::vector<server::PlayerScore>& list, std::int64_t ownRank,
                              std::int64_t ownScore, std::int64_t secondsLeft) {
    rankList = list;
    rank = ownRank;
    score = ownScore;
    time = secondsLeft;
    // Lets step begin; until the first message there is no time to count.
    hasNews_ = true;
    find<Text>("txtself").setText(fmt::to_string(ownRank));
    find<Text>("txtName").setText(literal(PlayerManager::player().name));
    find<Text>("txtScore").setText(fmt::to_string(ownScore));
    rows_.clear();
    for (const server::PlayerScore& entry : list) {
        Node& row = rows_.add();
        row.find<Text>("txt1").setText(literal(entry.name));
        row.find<Text>("txt2").setText(fmt::to_string(entry.score));
        // The size already includes the row just added, so places count from 1 and follow the
        // order of the list.
        row.find<Text>("txt3").setText(fmt::to_string(rows_.size()));
    }
}

void TyrantTrace::step() {
    if (!hasNews_) return;
    // Stops at zero: 1 becomes 0, and 0 stays 0 until a message brings a new time.
    time = std::max<std::int64_t>(0, time - 1);
    find<Text>("txtTime").setText("时间" + StringUtil::formatSecondsToString(static_cast<double>(time)));
}

void TyrantTrace::onQuit() {
    Msg::fubenLeave();
    // Ends the ticking that onShow started; the callback must name the same object and method.
    Timer::remove({this, &TyrantTrace::step});
}

} // namespace jade
