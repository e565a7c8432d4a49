/*
 * Holds the state the refining tabs share and works out the lines they draw. getEquipBaseBaptize
 * turns a piece's stored values into base lines and keeps them; the wash result and the transfer
 * preview are then computed from those kept lines, not from the piece. A caller therefore has to
 * build the base lines for a piece before asking for either preview, and neither preview writes
 * back to them. Chosen pieces are held as records, which can fall behind the stores, so findStored
 * looks a piece up again at its place.
 */
#include "module/equipBaptize/EquipBaptizeProxy.h"

#include "engine/core/Log.h"
#include "module/equipBaptize/BaptizeTabView.h"
#include "module/forging/EquipSelectView.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"

namespace jade {
namespace {

EquipBaptizeProxy& model() {
    return EquipBaptizeProxy::instance();
}

/// A single value as a line shows it: a rate in hundredths of itself.
std::string shown(const Property& property, std::int64_t value) {
    return property.ratio() ? numberText(static_cast<double>(value) / 100) : std::to_string(value);
}

std::string pairText(std::int64_t low, std::int64_t high) {
    return fmt::format("{}-{}", low, high);
}

/// A value after a wash: never below 0, never above its cap.
std::int64_t held(std::int64_t value, std::int64_t cap) {
    // std::clamp needs an upper bound no lower than its lower one, so a negative cap is raised to
    // 0 first. Under a cap of 50, 60 becomes 50 and -5 becomes 0.
    return std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(cap, 0));
}

int direction(std::int64_t before, std::int64_t after) {
    return after > before ? 1 : after < before ? -1 : 0;
}

// A piece without equip data gives a default block, so callers can read its properties without a
// null check of their own.
AttrBlock washedOf(const ItemRecord& piece) {
    return piece.equipData ? piece.equipData->baptize : AttrBlock{};
}

} // namespace

void EquipBaptizeProxy::addModelView(BaptizeTabView& view) {
    model().views_.emplace_back(view);
}

void EquipBaptizeProxy::setEquipSelectView(EquipSelectView* picker) {
    model().picker_ = picker;
}

EquipSelectView* EquipBaptizeProxy::getEquipSelectView() {
    return model().picker_.get();
}

// There is one callback slot on the shared picker, and a tab takes the picker over by replacing
// it. With no picker registered the callback is dropped, not kept for later, so setEquipSelectView
// has to come first.
void EquipBaptizeProxy::setSelectCallback(Callback<const ItemPtr&> callback) {
    if (EquipSelectView* picker = getEquipSelectView()) picker->selectCallback = std::move(callback);
}

void EquipBaptizeProxy::savePrepareBaptizeData(ItemPtr record) {
    model().prepared_ = std::move(record);
}

// The reference is to the model's own pointer and follows later saves and clears. Copy it to hold
// on to the piece across them.
const ItemPtr& EquipBaptizeProxy::getPrepareBaptizeData() {
    return model().prepared_;
}

void EquipBaptizeProxy::clearPrepBaptizeData() {
    model().prepared_ = nullptr;
}

bool EquipBaptizeProxy::isSamePrepareBaptizeEquip(const ItemPtr& record) {
    return BagManager::isSameEquip(model().prepared_, record);
}

bool EquipBaptizeProxy::isBaptize(std::string_view itemId) {
    const auto item = BagManager::getItemDataById(itemId);
    return item && item->isBaptize;
}

int EquipBaptizeProxy::getEquipPutType(const ItemRecord& record) {
    return record.bodyId != 0 ? 1 : 2;
}

ItemPtr EquipBaptizeProxy::findStored(const ItemRecord& record) {
    ItemPtr stored = record.isWorn()
                         ? PlayerManager::getEquipByArea(static_cast<Area>(record.bodyId), record.posId)
                         : BagManager::getItemDataByGrid(record.grid);
    // Another piece may lie at that place by now, so what is found there counts only when its id
    // matches.
    return stored && stored->id == record.id ? stored : nullptr;
}

RowPtr<BaptizeMaxRow> EquipBaptizeProxy::capsOf(std::string_view itemId) {
    const auto item = BagManager::getItemDataById(itemId);
    // Cap rows are found under a key built from the catalogue item, not under the id itself.
    // Without a catalogue item no lookup is made, and the bare id serves only the log line.
    const std::string key = item ? baptizeMaxKey(*item) : std::string(itemId);
    const auto caps = item ? excel::equipBaptizeMax.find(key) : nullptr;
    if (!caps) Log::info("（equipBaptizeMax）配置表未查到此装备:{}", key);
    return caps;
}

// These are changes, not totals. They replace the previous set whole and become values only when
// getEquipBaptizeResultData adds them to the base lines.
void EquipBaptizeProxy::setBaptizeEquipResultData(const AttrBlock& deltas) {
    model().deltas_ = deltas;
}

// The values come from the stored piece, not from the record passed in, so a second call after a
// wash picks up what has changed. When nothing is returned, the base lines kept earlier stay as
// they were.
std::optional<BaptizeLines> EquipBaptizeProxy::getEquipBaseBaptize(const ItemRecord& record) {
    const ItemPtr stored = findStored(record);
    if (!stored) {
        Log::info("不存在此装备~");
        return std::nullopt;
    }
    const auto caps = capsOf(stored->id);
    if (!caps) return std::nullopt;

    const AttrBlock values = washedOf(*stored);
    BaptizeLines lines;
    for (const Property& property : PROPERTY) {
        // An upper half is already entered once its lower half has been handled, and is passed
        // over here.
        if (!caps->has(property) || lines.contains(property.name)) continue;
        if (const Property* high = property.depend()) {
            // One half with a cap is enough to show the pair: caps of 0 and 30 keep it, 0 and 0
            // leave it out.
            if (property.of(*caps) == 0 && high->of(*caps) == 0) continue;
            lines[std::string(property.name)] = {.attrName = std::string(property.fullName),
                                                 .value = pairText(property.of(values), high->of(values)),
                                                 .selfValue = property.of(values),
                                                 .depend = std::string(high->name)};
            // The shown line carries only the lower number, so the upper one needs its own entry.
            // Both previews look it up there by name.
            lines[std::string(high->name)] = {
                .attrName = std::string(high->fullName), .isDisplay = false, .selfValue = high->of(values)};
        } else if (property.kind != Property::PairMax && property.of(*caps) != 0) {
            lines[std::string(property.name)] = {.attrName = std::string(property.fullName),
                                                 .value = shown(property, property.of(values)),
                                                 .selfValue = property.of(values),
                                                 .ratio = property.ratio()};
        }
    }
    model().baseLines_ = lines;
    return lines;
}

const BaptizeLines& EquipBaptizeProxy::getEquipBaseData() {
    return model().baseLines_;
}

// Combines the kept base lines, the last deltas and the caps of the prepared piece, so all three
// must belong to the same piece. With nothing prepared, or no caps for it, the result is empty.
BaptizeLines EquipBaptizeProxy::getEquipBaptizeResultData() {
    const EquipBaptizeProxy& self = model();
    const auto caps = self.prepared_ ? capsOf(self.prepared_->id) : nullptr;
    if (!caps) return {};

    BaptizeLines result;
    for (const auto& [name, base] : self.baseLines_) {
        // Hidden upper halves are not worked out on their own; the shown line of the pair writes
        // them below.
        if (!base.isDisplay) continue;
        const Property* property = findProperty(name);
        if (!property) continue;
        BaptizeLine line = base;
        // A base of 40 with a delta of 15 under a cap of 50 gives 50, and with a delta of -60
        // gives 0.
        const std::int64_t low = held(base.selfValue + property->of(self.deltas_), property->of(*caps));
        line.selfValue = low;
        if (const Property* high = property->depend()) {
            const auto stored = self.baseLines_.find(high->name);
            const std::int64_t oldHigh = stored == self.baseLines_.end() ? 0 : stored->second.selfValue;
            const std::int64_t newHigh = held(oldHigh + high->of(self.deltas_), high->of(*caps));
            // From 10-20, a result of 8-25 has the ways -1 and 1 and counts as risen, while 8-20
            // has -1 and 0 and counts as fallen.
            const int lowWay = direction(base.selfValue, low), highWay = direction(oldHigh, newHigh);
            // A pair rose when either half did, and fell only when neither rose and one fell.
            line.up = lowWay == 1 || highWay == 1 ? 1 : lowWay == 0 && highWay == 0 ? 0 : -1;
            line.value = pairText(low, newHigh);
            result[std::string(high->name)] = {
                .attrName = std::string(high->fullName), .isDisplay = false, .selfValue = newHigh};
        } else {
            // The direction is taken after the cap is applied: at 50 of 50, a delta of 5 leaves 50
            // and counts as unchanged.
            line.up = direction(base.selfValue, low);
            line.value = shown(*property, low);
        }
        result[name] = std::move(line);
    }
    return result;
}

// A missing cap row or an unknown attribute name reads as not at the cap. Reaching the cap exactly
// is enough, so a half with a cap of 0 counts as full at 0 and does not hold back its pair.
bool EquipBaptizeProxy::isMaxAttrValue(std::string_view itemId, std::string_view name, std::int64_t value,
                                       std::optional<std::pair<std::string_view, std::int64_t>> second) {
    const auto caps = capsOf(itemId);
    if (!caps) return false;
    const auto atCap = [&caps](std::string_view attribute, std::int64_t held) {
        const Property* property = findProperty(attribute);
        return property && property->of(*caps) <= held;
    };
    return atCap(name, value) && (!second || atCap(second->first, second->second));
}

void EquipBaptizeProxy::noteBaptizeSent() {
    model().sentFor_ = model().prepared_;
}

bool EquipBaptizeProxy::isResultForPrepared() {
    const EquipBaptizeProxy& self = model();
    // The null test comes first, so an empty prepared piece never matches an empty sentFor_.
    return self.prepared_ && BagManager::isSameEquip(self.sentFor_, self.prepared_);
}

bool EquipBaptizeProxy::isMayResolve(const ItemRecord& record) {
    // A strengLv of 8 with a ghostLv of 0 passes; a strengLv of 9 or a ghostLv of 1 does not.
    return excel::equipResolve.find(record.id) && record.strengLv() < 9 && record.ghostLv() == 0;
}

bool EquipBaptizeProxy::isExistBaptize(const ItemRecord& record) {
    const AttrBlock values = washedOf(record);
    return std::ranges::any_of(PROPERTY,
                               [&values](const Property& property) { return property.of(values) != 0; });
}

// Reasons for a refusal go to the log, not to the player, and a missing piece is refused without
// one. EquipShift leans on that to treat an empty side as one that does not fit.
bool EquipBaptizeProxy::isMayTargetShift(const ItemPtr& source, const ItemPtr& target) {
    if (!source || !target) return false;
    const auto refuse = [](std::string_view why) {
        Log::info("{}", why);
        return false;
    };
    if (isExistBaptize(*target)) return refuse("目标装备已被洗炼过，不可转移~");
    const auto to = BagManager::getItemDataById(target->id);
    if (!to || !to->isBaptize) return refuse("此装备无法洗炼，不可转移~");
    const auto from = BagManager::getItemDataById(source->id);
    if (!from) return refuse("此装备无法洗炼，不可转移~");
    // Equal or upward is allowed: rebirth 1 to 2 passes, 2 to 1 is refused.
    if (from->rebirth > to->rebirth) return refuse("原始装备转数大于目标装备，不可转移~");
    if (from->areaOfBody != to->areaOfBody) return refuse("原始装备与目标装备部位不一致，不可转移~");
    if (from->jobId != to->jobId) return refuse("原始装备与目标装备职业不一致，不可转移~");
    return true;
}

// The base lines must be those of the source, so getEquipBaseBaptize has to have run for it; only
// the caps come from the target.
BaptizeLines EquipBaptizeProxy::getEquipShiftResultData(const ItemRecord& target) {
    const auto caps = capsOf(target.id);
    if (!caps) return {};
    const BaptizeLines& base = model().baseLines_;
    BaptizeLines preview;
    for (const auto& [name, line] : base) {
        const Property* property = findProperty(name);
        if (!property) continue;
        BaptizeLine lowered = line;
        lowered.up = 0;
        lowered.selfValue = std::min(line.selfValue, property->of(*caps));
        if (!line.isDisplay) {
            preview[name] = lowered;
            continue;
        }
        if (const Property* high = property->depend()) {
            const auto stored = base.find(high->name);
            const std::int64_t oldHigh = stored == base.end() ? 0 : stored->second.selfValue;
            // The upper half is lowered from the base lines, because the walk goes by name and may
            // not have reached its hidden entry yet. A pair of 10-40 under caps of 15 and 30 reads
            // 10-30.
            lowered.value = pairText(lowered.selfValue, std::min(oldHigh, high->of(*caps)));
        } else {
            lowered.value = shown(*property, lowered.selfValue);
        }
        preview[name] = std::move(lowered);
    }
    return preview;
}

// The pair holds copies of the pointers, so a caller can clear either side in the model and still
// use what it got.
std::pair<ItemPtr, ItemPtr> EquipBaptizeProxy::getShiftEquipData() {
    return {model().shiftSource_, model().shiftTarget_};
}

void EquipBaptizeProxy::setShiftBaseEquipData(ItemPtr record) {
    model().shiftSource_ = std::move(record);
}

void EquipBaptizeProxy::setShiftTargetEquipData(ItemPtr record) {
    model().shiftTarget_ = std::move(record);
}

void EquipBaptizeProxy::clearShiftData() {
    clearShiftBaseData();
    clearShiftTargetData();
}

void EquipBaptizeProxy::clearShiftBaseData() {
    model().shiftSource_ = nullptr;
}

void EquipBaptizeProxy::clearShiftTargetData() {
    model().shiftTarget_ = nullptr;
}

void EquipBaptizeProxy::clearData() {
    EquipBaptizeProxy& self = model();
    // The list is emptied before the first call, so a view that calls back into the model cannot
    // alter the list being walked. The remaining state is wiped only after the views have let go.
    for (const Ref<BaptizeTabView>& view : std::exchange(self.views_, {}))
        if (view) view->clearData();
    self.shiftSource_ = nullptr;
    self.shiftTarget_ = nullptr;
    self.picker_ = nullptr;
    self.deltas_ = {};
    self.baseLines_.clear();
    self.prepared_ = nullptr;
    self.sentFor_ = nullptr;
}

} // namespace jade
