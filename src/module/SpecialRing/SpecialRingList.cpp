/*
 * Lists the rings of one chain: the worn one first, then the next ones with their cost, then the
 * earlier ones. `updateInfo` collects the rows into `entries_` and restarts the scrolling list,
 * which calls `fillRow` for the rows it needs. `fillRow` hands the entry to a `SpecialRingItem` to
 * draw. Hiding the list only gives back its cells; `clearData` also ends the listening.
 */
#include "module/SpecialRing/SpecialRingList.h"

#include "component/LoopLayoutGroup.h"
#include "component/Widgets.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "store/BagManager.h"

namespace jade {
namespace {

constexpr float rowHeight = 113;
/// The rings after the current one that the list shows as not got.
constexpr int ringsAhead = 6;

/// "<color=#A335EEFF>特戒精华</color> x60"
std::string costPart(const std::string& itemId, std::int64_t count) {
    const auto item = BagManager::getItemDataById(itemId);
    return fmt::format("<color=#{}>{}</color> x{}", BagManager::getItemColor(itemId).hex,
                       item ? item->name : "", count);
}

} // namespace

void SpecialRingItem::updateInfo(const RowPtr<RingChainRow>& cfg, int state, const std::string& viewId) {
    // A row stands for the ring its step leads to, not for the ring the row belongs to.
    const std::string& ring = cfg->nextId;
    slot_.in(find<Node>("grid")).onInit({.id = ring});
    auto& name = find<Text>("txtName");
    const auto item = BagManager::getItemDataById(ring);
    name.setText(item ? item->name : "");
    name.setColor(BagManager::getItemColor(ring).color);
    // This is the row of the displayed ring itself, whereas the cost further down comes from the
    // row of `viewId`, the step that leads to it. A ring without a row of its own shows 0.
    const auto own = SpecialRingModel::getSpecialRingCfg(ring);
    find<Text>("debrisNum").setText(own ? own->consume_num1 : 0);
    const bool isGot = state == SpecialRingList::GOT;
    find<Image>("imgState")
        .setUrl(fmt::format("UI/SpecialRing/SpecialRingList/{}", isGot ? "already" : "notGet"));
    find<Node>("cost").SetActive(!isGot);
    if (isGot) return;
    const auto step = SpecialRingModel::getSpecialRingCfg(viewId);
    if (!step) return;
    find<Text>("cost/txtElite").setText(costPart(step->consume_id2, step->consume_num2));
    find<Text>("cost/txtDebris").setText(costPart(step->consume_id1, step->consume_num1));
}

void SpecialRingList::onInit() {
    Node& view = find<Node>("ScrollView");
    list_ = LoopLayoutGroup::create<SpecialRingItem>(view, rowHeight, 0, {this, &SpecialRingList::fillRow});
    list_->setPadding(3, 5);
}

void SpecialRingList::onShow() {
    // The flag keeps a second showing from adding the listener again.
    if (!std::exchange(isListening_, true))
        EventManager::AddModuleListener(events::specialRingListUpdateInfo,
                                        {this, &SpecialRingList::updateInfo});
    updateInfo();
}

void SpecialRingList::onHide() {
    recoveryCells();
}

void SpecialRingList::clearData() {
    // Reaches into `list_`, so `onInit` must have run before this is called.
    recoveryCells();
    if (std::exchange(isListening_, false))
        EventManager::RemoveModuleListener(events::specialRingListUpdateInfo,
                                           {this, &SpecialRingList::updateInfo});
}

void SpecialRingList::updateInfo() {
    const int kind = SpecialRingModel::getType();
    // Indexes are the job number times 1000 plus the sequence, so each job has its own block.
    const int base = static_cast<int>(SpecialRingModel::getPlayerJob()) * 1000;
    const auto* table = SpecialRingModel::getConfig(kind);
    const auto& ringId = SpecialRingModel::getRingId();
    const auto worn = table && ringId ? table->find(*ringId) : nullptr;

    entries_.clear();
    if (worn) {
        const int sequence = worn->sequence;
        // With job 2 and sequence 4 the base is 2000: index 2003 comes first as got, 2004 to 2009
        // follow as not got, and 2000 to 2002 close the list as got. The first is one below the
        // worn sequence because a row shows its next ring. With sequence 1 the last range runs
        // from 2000 to 1999 and adds nothing.
        addRange(kind, base + sequence - 1, base + sequence - 1, GOT);
        addRange(kind, base + sequence, base + sequence + ringsAhead - 1, NOT_GOT);
        addRange(kind, base, base + sequence - 2, GOT);
    } else {
        addRange(kind, base, base + ringsAhead - 1, NOT_GOT);
    }

    // The old cells are given back before the new count is set, as they were filled from the
    // entries just replaced.
    recoveryCells();
    list_->setMaxCarp(entries_.size());
    list_->resetLayoutGroup();
}

// A not-got run ends before the first index without a row; a row that leads nowhere shows nothing.
void SpecialRingList::addRange(int type, int from, int to, int state) {
    const auto* table = SpecialRingModel::getConfig(type);
    const int last = state == NOT_GOT ? SpecialRingModel::getResidueMaxIndex(type, from, to) : to;
    for (int index = from; table && index <= last; ++index) {
        const std::string key = SpecialRingModel::getCacheId(type, index);
        const auto row = key.empty() ? nullptr : table->find(key);
        // The key is kept as `viewId`, from which the item later looks up the cost of this step.
        if (row && !row->nextId.empty()) entries_.push_back({row, key, state});
    }
}

void SpecialRingList::fillRow(SpecialRingItem& item, int row) {
    // The list counts rows from 1 and the vector from 0, so row 1 is entry 0. A row out of range
    // throws at `at` instead of reading past the end.
    const Entry& entry = entries_.at(static_cast<std::size_t>(row - 1));
    item.updateInfo(entry.cfg, entry.state, entry.viewId);
}

// Called from `updateInfo`, `onHide` and `clearData`, so it has to bear being run twice in a row,
// as when the facade clears the list and then hides it.
void SpecialRingList::recoveryCells() {
    for (const auto& [row, item] : list_->getItemList<SpecialRingItem>())
        if (item) item->clearData();
    list_->stopLayoutGroup();
}

} // namespace jade
