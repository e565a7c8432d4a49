/*
 * Draws an item into the fixed child nodes of a slot, with its icon and quality looked up through
 * the hooks in `Grids`. `show` stores the data and decides whether a redraw is due; `refresh` does
 * the drawing, at once in an active slot and otherwise from `OnEnable`. A click goes to the
 * owner's callback if there is one, or else to the item tips.
 */
#include "component/Grid.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"

namespace jade {
namespace {

constexpr std::int64_t tenThousand = 10'000;
/// The side of the slot that the animated frames are drawn for.
constexpr float effectSlotSide = 80;
constexpr double effectSeconds = 1;

void showAbove(std::int64_t threshold, std::int64_t amount, Text& label, std::string_view text) {
    label.SetActive(amount > threshold);
    if (amount > threshold) label.setText(text);
}

std::string countText(std::int64_t count) {
    // The division drops the remainder: 9999 is written in full, while 10000 and 19999 both become
    // "1万".
    return count < tenThousand ? std::to_string(count) : fmt::format("{}万", count / tenThousand);
}

/// Empty for an item whose frame stands still.
std::string_view qualityEffectOf(const Grids::ItemLook& item) {
    // Quality 6 has an effect of its own; 5 and anything above 6 share the other.
    if (item.quality < 5 || item.color != 1) return {};
    return item.quality == 6 ? "UI/Effect/10024" : "UI/Effect/10025";
}

} // namespace

void Grid::Awake() {
    node().get<Button>().setClick(this, &Grid::onClick);
    icon_ = find<Image>("icon");
    qualityImg_ = find<Image>("qualityImg");
    contLabel_ = find<Text>("contLabel");
    txtStreng_ = find<Text>("txtStreng");
    ghostNum_ = find<Text>("ghostNum");
    txtbapLv_ = find<Text>("txtbapLv");
    lock_ = find<Node>("lock");
    up_ = find<Node>("up");
    redImage_ = find<Node>("redImage");
    baptize_ = find<Node>("baptize");
    time_ = find<Node>("time");
    ++Grids::instance().gridCreateTotal;
    setEnabled(true);
}

void Grid::onInit(std::nullptr_t) {
    data_.reset();
    // Forgetting the last record makes the same one draw again if it returns after the slot was
    // emptied.
    record_ = lastData_ = nullptr;
    needsRedraw_ = false;
    click = {};

    icon_->SetActive(false);
    qualityImg_->SetActive(false);
    hideMarks();
    showAmounts({});
    if (qualityEff_) qualityEff_->SetActive(false);
}

void Grid::show(GridSlotData data, std::shared_ptr<const void> record) {
    data_ = std::move(data);
    record_ = std::move(record);
    // Data without a shared record has no identity to compare, so it is always drawn. `lastData_`
    // changes only on drawing: after A is drawn, B and then A again given to an inactive slot need
    // no redraw. Holding both pointers also keeps a new record from getting the address of an old
    // one and passing for it.
    needsRedraw_ = !record_ || record_ != lastData_;
    click = {};

    icon_->SetActive(true);
    if (GetActive()) refresh();
}

void Grid::refresh() {
    // Only `show` sets the flag, after storing the data, so past this check `data_` holds a value.
    if (!std::exchange(needsRedraw_, false)) return;
    lastData_ = record_;
    hideMarks();

    const auto& lookUp = Grids::instance().getItemDataById;
    const std::optional<Grids::ItemLook> item = lookUp ? lookUp(data_->id) : std::nullopt;
    // Not thrown: one bad id from the server must not keep the rest of a bag from being drawn.
    if (!item) return Log::error("no item has the id {}", data_->id);

    icon_->setUrl("UI/Icon/Items/" + item->icon);
    qualityImg_->SetActive(item->quality > 0);
    if (item->quality > 0) qualityImg_->setUrl(fmt::format("UI/Common/quality{}", item->quality));
    showAmounts(*data_);
    showQualityEffect(qualityEffectOf(*item));
}

void Grid::hideMarks() {
    // The lock is not among these, as `showAmounts` sets it either way on each call.
    for (const Ref<Node>& mark : {up_, redImage_, baptize_, time_}) mark->SetActive(false);
}

void Grid::showAmounts(const GridSlotData& data) {
    const EquipData levels = data.equipData.value_or(EquipData());
    // The threshold of 1 leaves a single item without a count, while the levels below show from 1
    // up.
    showAbove(1, data.cnt, *contLabel_, countText(data.cnt));
    showAbove(0, levels.strengLv, *txtStreng_, fmt::format("+{}", levels.strengLv));
    showAbove(0, levels.ghostLv, *ghostNum_, std::to_string(levels.ghostLv));
    showAbove(0, levels.baptizeLv, *txtbapLv_, std::to_string(levels.baptizeLv));
    lock_->SetActive(data.bind == 1);
}

void Grid::showQualityEffect(std::string_view effect) {
    if (effect.empty()) {
        // The sprite goes back to the pool, so a slot keeps one only while its item needs it.
        if (const Ref<UISprite> unused = std::exchange(qualityEff_, {}))
            PoolManager::push(TYPE_UI_SPRITE, *unused);
        return;
    }
    if (!qualityEff_) qualityEff_ = PoolManager::take(TYPE_UI_SPRITE);
    addChild(*qualityEff_);
    qualityEff_->SetActive(true);
    qualityEff_->setPos(qualityImg_->getPos());
    // A slot 120 wide draws the frames at 1.5 times their size.
    qualityEff_->setScale(getSize().x / effectSlotSide);
    qualityEff_->load(effect, effectSeconds);
}

void Grid::onClick() {
    if (click) return click(*this);
    // A copy, as opening the tips may refill this slot.
    if (const std::optional<GridSlotData> item = data_) Grids::instance().showItemTips(*item);
}

} // namespace jade
