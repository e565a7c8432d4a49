/*
 * Lists the places of the transfer table and sends the hero to the chosen one. Each showing
 * rebuilds the hunting grounds and rebinds the fixed buttons, so the labels follow the hero's
 * present level and rebirths. Both the buttons and the MapItem cells go through travel, which
 * checks the requirement before it sends the request.
 */
#include "module/transferNpc/TransferNpcPanel.h"

#include "common/SceneTables.h"
#include "component/Widgets.h"
#include "module/misc/Tip.h"
#include "module/transferNpc/MapItem.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int townCount = 4;
constexpr int templeBase = 100; ///< The temples and the boss home are 101 to 104.

using Gate = TransferRow::Requirement::Type;

bool isHuntingGround(int key) {
    // Keys 5 to 100; the keys on either side belong to the fixed buttons.
    return key > townCount && key <= templeBase;
}

// Every type but Rebirth reads the level, so callers first make sure that the type is one of the
// two.
std::int64_t heroHas(Gate type) {
    const PlayerRecord& player = PlayerManager::player();
    return type == Gate::Rebirth ? player.zhuan : player.level;
}

} // namespace

TransferNpcPanel::TransferNpcPanel() : itemList_(TYPE_TRANSFER_ITEM) {}

std::string TransferNpcPanel::labelOf(const TransferRow& row) {
    const int needed = row.con.num;
    if (needed == 0) return row.name;
    std::string suffix;
    if (row.con.type == Gate::Level)
        suffix = fmt::format("({}级)", needed);
    else if (row.con.type == Gate::Rebirth)
        suffix = fmt::format("(转{})", needed);
    else
        return row.name;
    // A place that asks for level 60 gets "(60级)" after its name, and a hero of level 45 sees that
    // suffix in red.
    if (heroHas(row.con.type) < needed) suffix = "<color=#FF0033>" + suffix + "</color>";
    return row.name + suffix;
}

bool TransferNpcPanel::travel(int key, const TransferRow& row, const std::string& grid,
                              const std::string& itemId) {
    const int needed = row.con.num;
    if (row.con.type == Gate::Level && heroHas(Gate::Level) < needed) {
        Tip::show(fmt::format("玩家需要达到{}等级", needed));
        return false;
    }
    if (row.con.type == Gate::Rebirth && heroHas(Gate::Rebirth) < needed) {
        Tip::show(fmt::format("玩家需要达到{}转生等级", needed));
        return false;
    }
    // Reached also by places that ask for nothing. True means that the request was sent, not that
    // the hero has arrived.
    Msg::roleTran(key, grid, itemId);
    return true;
}

void TransferNpcPanel::setItemData(std::string grid, std::string itemId) {
    grid_ = std::move(grid);
    itemId_ = std::move(itemId);
}

void TransferNpcPanel::openWithItem(const std::string& grid, const std::string& itemId) {
    TransferNpcPanel& panel = instance();
    // The item goes in before the window is shown, because onShow copies it into each hunting
    // ground's cell.
    panel.setItemData(grid, itemId);
    panel.show();
}

void TransferNpcPanel::onInit() {
    find<Button>("Close").setClick(this, &TransferNpcPanel::hide);
}

void TransferNpcPanel::onShow() {
    itemList_.clear();
    Node& content = find<Node>("Map/Content");
    for (const auto& [key, row] : excel::transfer)
        if (isHuntingGround(key)) itemList_.add(content).onInit(key, *row, grid_, itemId_);
    // For k = 2 the upper button takes key 2 and the lower one key 102.
    for (int k = 1; k <= townCount; ++k) {
        bindButton(fmt::format("City/City_{}", k), k);
        bindButton(fmt::format("Citydown/City_{}", k), templeBase + k);
    }
}

void TransferNpcPanel::onHide() {
    // An item is remembered for the one opening that it made: a later visit to the NPC must not spend it.
    grid_.clear();
    itemId_.clear();
}

void TransferNpcPanel::bindButton(const std::string& path, int key) {
    const auto row = excel::transfer.find(key);
    Node& button = find<Node>(path);
    // A key that the table lacks hides its button instead of leaving it without a destination.
    button.SetActive(bool(row));
    if (!row) return;
    button.find<Text>("Text1").setText(labelOf(*row));
    button.get<Button>().setClick(this, &TransferNpcPanel::choose, key);
}

void TransferNpcPanel::choose(int key) {
    const auto row = excel::transfer.findOrLog(key);
    // Hiding comes after the request, since onHide clears the item that the request names; a
    // refused trip leaves the window open.
    if (row && travel(key, *row, grid_, itemId_)) hide();
}

} // namespace jade
