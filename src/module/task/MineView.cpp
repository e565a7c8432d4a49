/*
 * Keeps the mine's tracker up to date: refresh compares the server's time with the activity's
 * hours, and the ore in the bag with the price. Awake has to come first, as it saves the text
 * format that showRequirement fills in.
 */
#include "module/task/MineView.h"

#include "component/Widgets.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/huodong/MineTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/CoreTables.h"
#include "utils/LocalTime.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::string_view green = "#00FF00FF", red = "#FF0000FF";
constexpr float helpPadding = 14;

} // namespace

void MineView::Awake() {
    // Read before showRequirement overwrites this same text and its placeholders are lost.
    kuangdongStr_ = find<Text>("task").text();
    find<Button>("Button").setClick([] { Msg::kuangdongToNpc(); });
    find<Button>("tip").setClick(this, &MineView::toggleHelp);
}

void MineView::show() {
    SetActive(true);
    find<Text>("des").setText(excel::ActivityMgr.at("zskd")->time_desc + "开启钻石矿");
}

void MineView::refresh() {
    showOpening();
    showRequirement();
}

void MineView::showOpening() {
    const auto event = excel::ActivityMgr.at("zskd");
    const LocalTime time = LocalTime::of(PlayerManager::getServerTime());
    const ClockTime now{time.hour, time.min};
    // Both ends count, to the minute: with a closing time of 20:00 the mine is still open at
    // 20:00:59.
    const bool isOpen = event->open_time <= now && now <= event->close_time;
    // Stores the new state and compares it with the old one, so the text is written only on a
    // change. An empty isOpen_ equals neither true nor false, so the first call always writes.
    if (std::exchange(isOpen_, isOpen) == isOpen) return;
    find<Text>("des1").setText("当前状态: " + (isOpen ? colored("已开启", green) : colored("未开启", red)));
}

void MineView::showRequirement() {
    const RewardItem price = excel::huodong::kuangdong.at("kuangdong")->consume;
    const std::int64_t owned = BagManager::getPropExistTotal(price.itemId);
    // With a price of 10, owning 9 is red and owning 10 is green.
    const std::string count =
        colored(fmt::format("{}/{}", owned, price.cnt), owned < price.cnt ? red : green);
    find<Text>("task").setText(fillFormat(kuangdongStr_, count, price.cnt));
}

void MineView::toggleHelp() {
    Node& bubble = find<Node>("bg");
    bubble.SetActive(!bubble.GetActive());
    if (!bubble.GetActive()) return;
    Text& help = bubble.find<Text>("Text");
    help.setText(unescapeLineBreaks(excel::Lang2.at("kuangdong")->val));
    // The height follows from the text, so this must come after setText. The width is kept.
    bubble.setSize(bubble.getSize().x, help.preferredHeight() + helpPadding);
}

} // namespace jade
