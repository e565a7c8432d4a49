/*
 * Lists one trial for each slot and counts down to the next gain of points. Showing the window
 * builds the cells and then asks the server for the points. The answer enters through
 * `updateData`, which recolours the costs and starts or stops the one-second `tick`. When the
 * count runs out `tick` asks again, and `lock` keeps answers with no time left from causing an
 * endless exchange. Hiding removes the timer and drops the cells.
 */
#include "module/blacksmith/BlacksmithPanel.h"

#include "component/Widgets.h"
#include "module/common/TipDecPanel.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/Tip.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "module/systemOpen/SystemOperMediator.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "utils/Timer.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

constexpr std::string_view feature = "equipfuben";

/// For each slot, the highest tier that the hero's rebirths have reached.
std::map<int, RowPtr<EquipFubenRow>> tiersReached() {
    const std::int64_t rebirths = PlayerManager::player().zhuan;
    std::map<int, RowPtr<EquipFubenRow>> reached;
    // A later row replaces an earlier one of the same slot, so the table must list each slot's
    // tiers by rising `zhuan`. With tiers at 0, 2 and 4 and three rebirths, the row for 2 remains.
    for (const auto& [key, row] : excel::EquipFuben)
        if (row->zhuan <= rebirths) reached[row->etype] = row;
    return reached;
}

std::string gainText(std::string_view clock) {
    return fmt::format("<color=#00ff00>{}</color>后增加<color=#00ff00>{}</color>副本点数", clock,
                       Define::equipFubenUpdateScore());
}

} // namespace

void BlacksmithPanel::onInit() {
    find<Button>("Close").setClick(this, &BlacksmithPanel::hide);
    find<Button>("Help").setClick(
        this, [this] { TipDecPanel::instance().viewConfigDec(std::string(feature), find<Node>("Help")); });
}

void BlacksmithPanel::onShow() {
    updateList();
    lock = false;
    Msg::equipectypeInfo();
    listenWhileShown(events::updateZhuan, {this, &BlacksmithPanel::updateList});
}

void BlacksmithPanel::onHide() {
    Timer::remove({this, &BlacksmithPanel::tick});
    itemList_.clear();
}

/// The cells stay in their places, and take the rows of the tier reached.
void BlacksmithPanel::updateList() {
    Node& content = find<Node>("itemContainer/Viewport");
    const std::map<int, RowPtr<EquipFubenRow>> reached = tiersReached();
    itemList_.resize(content, reached.size());
    std::size_t place = 0;
    for (const auto& [etype, row] : reached) {
        // The map is ordered by `etype`, so a slot keeps its place when its row changes to a
        // higher tier.
        BlacksmithItem& cell = itemList_.at(place++);
        cell.onInit(row);
        cell.node().get<Button>().setClick(this, &BlacksmithPanel::onCell, etype);
    }
    // The colours come last, because each cell compares the points with the row it has just been
    // given.
    showScore();
}

void BlacksmithPanel::showScore() {
    find<Text>("scoreNum").setText(std::to_string(nowScore));
    for (BlacksmithItem* cell : itemList_.cells()) cell->colourCost(nowScore);
}

void BlacksmithPanel::updateData(const server::equipectypeInfo& points) {
    nowScore = points.score;
    totalScore = points.totalScore;
    remainSec = points.remainSec;
    showScore();
    if (remainSec > 0) {
        lock = false;
        // This call draws the label at once instead of a second late. It shows the count before
        // lowering it: from 3, it shows 3 here, then the timer shows 2 and 1, and the next call
        // finds 0 and ends the count.
        tick();
        Timer::add({this, &BlacksmithPanel::tick}, 1);
    } else {
        Timer::remove({this, &BlacksmithPanel::tick});
        // With no time left, this draws the final text and may send one query. If the answer to
        // that is 0 again, `lock` is already set and nothing more is sent; an answer above 0
        // clears it.
        tick();
    }
}

void BlacksmithPanel::updateNowScore(std::int64_t score) {
    nowScore = score;
    showScore();
}

void BlacksmithPanel::onCell(int etype) const {
    if (SystemOperMediator::isOpenSystem(feature)) return Msg::equipectypeEnter(etype);
    // The unlock row serves only the message, and a feature without one is reported with level 0.
    const auto unlock = excel::systemOpen.find(feature);
    Tip::show(fmt::format("{}级开启挑战", unlock ? unlock->openLv : 0));
}

bool BlacksmithPanel::isAtCap() const {
    return totalScore >= Define::equipFubenMaxScore();
}

void BlacksmithPanel::tick() {
    Text& label = find<Text>("timeScoreLabel");
    const bool isOpen = SystemOperMediator::isOpenSystem(feature);
    label.node().SetActive(isOpen);
    // While the feature is closed, neither the count nor the query below is reached.
    if (!isOpen) return;
    constexpr std::string_view capText = "<color=#ff0000>进入获得副本点数已到上限！</color>";
    if (remainSec > 0) {
        constexpr std::int64_t hour = 3600, day = 24;
        label.setText(isAtCap() ? std::string(capText)
                                : gainText(fmt::format("{}:{}:{}", remainSec / hour % day,
                                                       remainSec / 60 % 60, remainSec % 60)));
        --remainSec;
        return;
    }
    Timer::remove({this, &BlacksmithPanel::tick});
    if (isAtCap()) return label.setText(capText);
    label.setText(gainText("00:00:00"));
    // One more query at the end of each count, however often the server answers with none left.
    if (!std::exchange(lock, true)) Msg::equipectypeInfo();
}

} // namespace jade
