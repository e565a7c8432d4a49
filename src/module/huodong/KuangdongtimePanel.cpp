/*
 * Builds the mine's tracker by cloning three template cells under Content: a row for each ore, one
 * each for stamina and worth, and one with the buttons. The clones' names tie the parts together,
 * as redraw reads an ore's id from its row's name and finds the other rows by path. Showing the
 * tracker, refresh while it is shown, and a changed stamina all lead to redraw.
 */
#include "module/huodong/KuangdongtimePanel.h"

#include "component/Widgets.h"
#include "module/bag/RecycleTables.h"
#include "module/huodong/MineTables.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr Vec2 oreIconSize{34, 36};
constexpr std::int64_t tiredFrom = 20;
constexpr auto oreList = "1";

RowPtr<KuangdongRow> mine() {
    return excel::huodong::kuangdong.at("kuangdong");
}

// Takes the first list whose condition is an item type equal to oreList, or 0 if there is none.
int oreRecycling() {
    for (const auto& [id, row] : excel::ReceiveList)
        if (row->recCondition == REC_CONDITION_ITEMTYPE && row->conditionValue == oreList) return row->itemId;
    return 0;
}

/// Bound money for one piece, by the recycling table; 0 for an ore without a row.
std::int64_t worthOf(const std::string& itemId) {
    const auto row = excel::equipRecycle.find(itemId);
    std::int64_t worth = 0;
    if (row)
        for (const RewardItem& each : row->recycle)
            if (each.itemId == "item_bindmoney") worth += each.cnt;
    // Only bound money is summed; other rewards of the row do not count.
    return worth;
}

// Adds the clone beside its original and activates it, so it shows even when the original is
// hidden.
Node& copyOf(Node& original, std::string name) {
    Node& copy = original.clone();
    original.parent()->addChild(copy);
    copy.setName(std::move(name));
    copy.SetActive(true);
    return copy;
}

} // namespace

void KuangdongtimePanel::refresh() {
    KuangdongtimePanel& panel = instance();
    if (panel.node().isShown()) panel.redraw();
}

void KuangdongtimePanel::open() {
    instance().show();
}

void KuangdongtimePanel::onInit() {
    Node& cell = find<Node>("Content/Cell");
    Node& textCell = find<Node>("Content/textCell");
    Node& buttonCell = find<Node>("Content/buttonCell");
    for (const std::string& ore : mine()->collectList) {
        // The name must stay the bare ore id, because redraw counts the bag's items by it.
        Node& row = copyOf(cell, ore);
        entityList.emplace_back(row);
        const auto item = excel::Item.findOrLog(ore);
        // An ore missing from the item table still gets a row, with its id as the name and the
        // prefab's icon.
        row.find<Text>("name").setText(item ? item->name : ore);
        Image& icon = row.find<Image>("Image");
        if (item) icon.setUrl(item->iconPath(), true);
        icon.node().setSize(oreIconSize);
    }
    for (const auto& [name, caption] : {std::pair{"power", "体力状况:"}, std::pair{"money", "矿物价值:"}}) {
        Node& row = copyOf(textCell, name);
        row.find<Text>("TextName").setText(caption);
    }
    Node& buttons = copyOf(buttonCell, "buy");
    // Captures the panel rather than the id: recItemId is assigned further down and is read at
    // each tap.
    buttons.find<Button>("Button").setClick([this] { Msg::equipRec(recItemId, 0, 0); });
    buttons.find<Button>("Button2").setClick([] { Msg::sceneAutoKuang(); });
    // The templates have served their purpose and would otherwise show as extra, unfilled rows.
    cell.SetActive(false);
    textCell.SetActive(false);
    buttonCell.SetActive(false);
    find<Button>("Toggle").setClick(this, &KuangdongtimePanel::onToggle);
    recItemId = oreRecycling();
    Msg::kuangdongPower();
}

void KuangdongtimePanel::setPowerNum(std::int64_t value) {
    // A repeated value needs no redraw.
    if (value == powerNum) return;
    powerNum = value;
    redraw();
}

void KuangdongtimePanel::redraw() {
    const auto row = mine();
    std::int64_t worth = 0;
    for (const Ref<Node>& each : entityList) {
        const std::string& ore = each->name();
        const std::int64_t count = BagManager::getPropExistTotal(ore);
        each->find<Text>("num").setText(fmt::to_string(count));
        // Three pieces worth 20 each add 60.
        if (count > 0) worth += count * worthOf(ore);
    }
    Text& stamina = find<Text>("Content/power/TextStr");
    // From 21 up to maxPower is the first text, 1 to 20 the second and 0 the third. A value
    // outside these ranges leaves the previous text standing.
    if (powerNum > tiredFrom && powerNum <= row->maxPower)
        stamina.setText("<color=#00FF00FF>精力充沛</color>");
    else if (powerNum >= 1 && powerNum <= tiredFrom)
        stamina.setText("<color=#FF8811FF>疲惫不堪</color>");
    else if (powerNum == 0)
        stamina.setText("<color=#FF0000FF>精疲力尽</color>");
    find<Text>("Content/money/TextStr").setText(fmt::to_string(worth));
}

void KuangdongtimePanel::onToggle() {
    Node& content = find<Node>("Content");
    const bool isOpen = content.GetActive();
    content.SetActive(!isOpen);
    // The arrow turns with the new state: 180 once folded, 0 once open.
    find<Node>("Toggle").setRotate(isOpen ? 180 : 0);
}

} // namespace jade
