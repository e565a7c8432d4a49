/*
 * Shows the castle's holder as a row of dressed statues, with the siege's date, its rules and the
 * guilds that attack. Showing the panel asks for the lord, and the answer arrives as an event in
 * `updateData`, which stores the figures and redraws the statues. The stored figures also serve
 * later taps on the statues' buttons. Statues are numbered from 1, while `data_` and `models_` are
 * indexed from 0.
 */
#include "module/shobak/ShobakPanel.h"

#include "common/SceneTables.h"
#include "component/Widgets.h"
#include "component/display/RoleModel.h"
#include "engine/text/Markup.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "module/common/TipDecPanel.h"
#include "module/shobak/ShobakEvents.h"
#include "store/ItemTables.h"
#include "utils/CoreTables.h"
#include "utils/LocalTime.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto rulesShownImage = "UI/Common/Button1_red_Normal";
constexpr auto rulesHiddenImage = "UI/Common/btn_one_Normal";
constexpr float attackersWidth = 350;
constexpr int siegeHour = 20;

std::string statuePath(int number) {
    return fmt::format("Body/RoleImage/RoleImage{}", number);
}

// Only the hour is compared, so the siege is under way for the whole of hour 20: 19:59 is not yet
// open, 20:59 is under way and 21:00 is over. The opening time in `updateData` writes the same
// hours out as text.
std::string_view siegeStateText(int hour) {
    if (hour < siegeHour) return "<color=#00FF00FF>未开启</color>";
    if (hour == siegeHour) return "<color=#00FF00FF>进行中</color>";
    return "<color=#FF0000FF>已结束</color>";
}

} // namespace

void ShobakPanel::onInit() {
    find<Button>("Close").setClick(this, &ShobakPanel::hide);
    find<Button>("getAward").setClick(this, &ShobakPanel::onGetAward);
    find<Button>("applyAttack").setClick([] { Msg::sbkQueryApply(); });
    find<Button>("attkGuild").setClick([] { Msg::sbkQueryApplyDetail(); });
    find<Button>("goShabaks").setClick(this, &ShobakPanel::onGoShabaks);
    for (int number = 1; number <= statueCount; ++number) {
        Node& statue = find<Node>(statuePath(number));
        // One model is made per statue and kept in `models_` in the order of the numbers, so
        // `drawStatue` finds it at `number - 1`. Later lords only change its dress.
        RoleModel& model = RoleModel::create();
        statue.find<Node>("model").addChild(model);
        models_.emplace_back(model);
        for (int button = 1; button <= 2; ++button)
            statue.find<Button>(fmt::format("btn{}", button))
                .setClick(this, &ShobakPanel::onShowTips, number, button);
    }
    // A key that the language table lacks gives an empty text, so the panel still opens.
    const auto ruleText = [](std::string_view key) {
        const auto row = excel::Lang2.findOrLog(std::string(key));
        return row ? unescapeLineBreaks(row->val) : std::string();
    };
    find<Text>("siegeRules/basicRules").setText(ruleText("shobakBasicRules"));
    find<Text>("siegeRules/awardRules").setText(ruleText("shobakAwardRules"));
    find<Text>("siegeRules/sweetRules").setText(ruleText("shobakSweetRules"));
    for (int number = 1; number <= statueCount; ++number) drawStatue(number, nullptr);
}

void ShobakPanel::onShow() {
    // `onHide` closes the rules, so the button starts again with the image for hidden rules.
    find<Image>("getAward").setUrl(rulesHiddenImage, true);
    // The listener is in place before the request goes out, so the answer finds it.
    listenWhileShown(events::shobakLord, {this, &ShobakPanel::updateData});
    Msg::sbkQueryLord();
}

void ShobakPanel::onHide() {
    find<Node>("siegeRules").SetActive(false);
}

void ShobakPanel::updateData(const server::sbkQueryLord& lord) {
    data_ = lord.list;
    gName_ = lord.guildName;
    find<Text>("Body/guildName").setText(gName_.empty() ? "暂无" : literal(gName_));
    find<Text>("Body/openingTime")
        .setText(lord.timeBegin > 0 ? LocalTime::of(lord.timeBegin).format("%m月%d日") + "20:00-21:00"
                                    : std::string("未申请20:00-21:00"));
    // Every statue is visited, even if the list is shorter, so one left over from an earlier
    // answer is hidden again. With a single lord, statue 1 gets `data_[0]` and the others get
    // null.
    for (int number = 1; number <= statueCount; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        drawStatue(number, index < data_.size() ? &data_[index] : nullptr);
    }
}

// The figure and its `virtual` counterpart are switched in opposition, so exactly one of the two
// is active.
void ShobakPanel::drawStatue(int number, const Statue* statue) {
    Node& node = find<Node>(statuePath(number));
    node.SetActive(statue != nullptr);
    find<Node>(fmt::format("Body/RoleImage/virtual{}", number)).SetActive(statue == nullptr);
    if (!statue) return;
    // A part that this lord lacks is cleared, so that nothing of an earlier lord stays on the figure.
    models_.at(static_cast<std::size_t>(number - 1))
        ->dress(statue->bodyId, statue->weaponId, statue->wingId, statue->sex);
    node.find<Text>("name").setText(literal(statue->name));
}

// Button 1 asks for the weapon and button 2 for the body piece. A statue without a lord, or a lord
// without that piece, opens nothing.
void ShobakPanel::onShowTips(int number, int button) const {
    const auto index = static_cast<std::size_t>(number - 1);
    if (index >= data_.size()) return;
    const std::string& id = button == 1 ? data_[index].weaponConfigId : data_[index].bodyConfigId;
    if (id.empty()) return;
    ItemPanel::open({.itemData = makeItem(ItemRecord{.id = id}), .tipType = TipType::none},
                    ItemTipsProxy::wornRival(id));
}

void ShobakPanel::onGetAward() {
    // The node's own state is what gets flipped. There is no separate flag that could disagree
    // after `onHide` has closed the rules.
    setRulesShown(!find<Node>("siegeRules").GetActive());
}

void ShobakPanel::setRulesShown(bool isShown) {
    find<Node>("siegeRules").SetActive(isShown);
    find<Image>("getAward").setUrl(isShown ? rulesShownImage : rulesHiddenImage, true);
}

// Travels by the first transfer row that has the castle's name and a key above 0; if there is
// none, nothing is sent.
void ShobakPanel::onGoShabaks() const {
    for (const auto& [key, row] : excel::transfer)
        if (row->name == castleName && key > 0) return Msg::roleTran(key, "", "");
}

// Date and state both come from the time stamp of the reply: one at 20:15 names that day and calls
// the siege under way. Only the first entry's guilds are listed.
void ShobakPanel::applyDetail(std::int64_t timeStampCur,
                              const std::vector<server::sbkQueryApplyDetail::ListEntry>& list) {
    const LocalTime now = LocalTime::of(timeStampCur);
    std::string text = fmt::format("当前日期：{}\n", now.format("%Y-%m-%d"));
    text += fmt::format("攻城行会：{} ({})\n", now.format("%m-%d"), siegeStateText(now.hour));
    // The list is tested before `front()` is read, since that is undefined on an empty vector.
    if (list.empty() || list.front().guildNameList.empty()) {
        text += "\t\t\t       <color=#FF0000FF>暂无申请公会</color>\n";
    } else {
        for (const std::string& guild : list.front().guildNameList)
            text += fmt::format("\t\t\t       <color=#00FF00FF>{}</color>\n", literal(guild));
    }
    TipDecPanel& bubble = TipDecPanel::instance();
    bubble.viewDec(attackersWidth, text, find<Node>("attkGuild/tipAnchor"));
    bubble.compelSetPivot({0, 0});
}

} // namespace jade
