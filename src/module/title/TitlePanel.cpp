/*
 * Keeps the held title's id and the exploit points, and redraws the whole ladder from them on each
 * message. titleTitleInfo stores the id and then passes the points to titleUpdateExploit, which
 * redraws through refresh. The upgrade button only sends a request; nothing on the window changes
 * until a message brings new values.
 */
#include "module/title/TitlePanel.h"

#include "component/Progress.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/title/TitleTables.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

constexpr auto firstStep = "title_0";
constexpr auto firstTitle = "title_1";
constexpr Color heldName = Color::rgb(0xc9b883);
constexpr Color noneHeld = Color::rgb(0xff0000);

std::string rangeLine(std::string_view name, std::int64_t low, std::int64_t high) {
    return fmt::format("{}：  <color=#ff0000>{}-{}</color>\n", name, low, high);
}

} // namespace

std::string TitlePanel::attributeLines(const TitleRow& row) {
    return rangeLine("物理攻击", row.wugongMin, row.wugongMax) +
           rangeLine("魔法攻击", row.mogongMin, row.mogongMax) +
           rangeLine("道术攻击", row.daogongMin, row.daogongMax) +
           rangeLine("物理防御", row.wufangMin, row.wufangMax) +
           rangeLine("魔法防御", row.mofangMin, row.mofangMax);
}

// The id is stored before the points, since the redraw inside titleUpdateExploit already reads it.
void TitlePanel::titleTitleInfo(const std::string& titleId, std::int64_t exploit) {
    TitlePanel& window = instance();
    window.titleId_ = titleId;
    titleUpdateExploit(exploit);
    window.show();
}

void TitlePanel::titleUpdateExploit(std::int64_t num) {
    TitlePanel& window = instance();
    window.num_ = num;
    window.refresh();
}

void TitlePanel::onInit() {
    find<Button>("Close").setClick(this, [this] { hide(); });
    find<Button>("btnUpgrade").setClick(this, &TitlePanel::onUpgrade);
}

// The server judges the points; a refusal comes back as its toast.
void TitlePanel::onUpgrade() {
    Msg::titleUpgradeTitle();
}

void TitlePanel::refresh() {
    // Points may arrive before any title message; they are kept in num_ and drawn once an id is
    // known.
    if (!titleId_) return;
    auto& name = find<Text>("txtNowName");
    const auto held = excel::Title.find(*titleId_);
    std::string nextKey = firstTitle;
    std::int64_t need = 0;
    if (!held) {
        // An id that the ladder lacks, "" among them, stands for no title held.
        if (!titleId_->empty()) Log::error("exploit title: no row for {}", *titleId_);
        // The price of a step stands on the row below it, so the first title's price is on
        // "title_0".
        need = excel::Title.at(firstStep)->consume_num;
        name.setText("未获得");
        name.setColor(noneHeld);
        find<Text>("txtNowAttr").setText("");
    } else {
        nextKey = held->next_id;
        need = held->consume_num;
        name.setText(held->name);
        name.setColor(heldName);
        find<Text>("txtNowAttr").setText(attributeLines(*held));
    }
    // On the last step next_id is empty and finds no row, so next falls back to held and atTop
    // becomes true. With no title held and no first title in the table both are null, which also
    // counts as the top, so next is not dereferenced.
    const auto named = excel::Title.find(nextKey);
    const auto next = named ? named : held;
    const bool atTop = next == held;
    find<Node>("txtNextName").SetActive(!atTop);
    find<Node>("txtNextAttr").SetActive(!atTop);
    find<Node>("imgMax").SetActive(atTop);
    if (!atTop) {
        find<Text>("txtNextName").setText(next->name);
        find<Text>("txtNextAttr").setText(attributeLines(*next));
    }
    // At the top the bar is full whatever the points; below it, 30 points towards a price of 100
    // read "30/100".
    find<Text>("progressBar/txtProgress")
        .setText(atTop ? std::string("已满级") : fmt::format("{}/{}", num_, need));
    find<Image>("progressBar/Fill").setFillAmount(atTop ? 1.0 : progressOf(num_, need, 1));
}

} // namespace jade
