/*
 * Fills the body for items that are not equipment: type, uses left today, texts and the slider for
 * using several at once. The uses left cap the slider, and `sortPos` comes last because it
 * measures the texts and asks whether the slider is shown.
 */
#include "module/bag/Tips/ItemTipsActionProp.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "module/bag/ItemUse.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "store/ItemTables.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr float gapOverLine = 20, lineHeight = 2, gapUnderLine = 5;
constexpr float gapOverSlider = 40, sliderHeight = 48;

} // namespace

void ItemTipsActionProp::Awake() {
    slider_ = find<Slider>("Bg/item/Slider");
    slider_->setValueChanged(this, &ItemTipsActionProp::viewCount);
}

void ItemTipsActionProp::viewContent() {
    find<Node>("Bg/item").SetActive(true);
    setTypeLabel(ItemTipsProxy::propType(row().type));
    const auto usesLeft = viewUsesLeft();
    find<Text>("Bg/item/des").setText(row().description);
    find<Text>("Bg/item/sourceDes").setText(row().sourceDes);
    viewSlider(usesLeft);
    setBodyHeight(sortPos());
}

// No value means that no limit applies here, which differs from 0, where the limit is used up.
// With a limit of 5 and 2 uses today the line reads 3/5.
std::optional<std::int64_t> ItemTipsActionProp::viewUsesLeft() {
    if (row().canUseCntPerDay == 0 || request().tipType != TipType::bag) return std::nullopt;
    const std::int64_t limit = ItemUse::dailyLimit(row());
    const std::int64_t left = limit - ItemUse::usedToday(item().id, row()).value_or(0);
    showLine("remain", fmt::format("{}/{}", left, limit));
    return left;
}

void ItemTipsActionProp::viewSlider(std::optional<std::int64_t> usesLeft) {
    const std::int64_t held = std::max<std::int64_t>(item().cnt, 1); // A bare record has no count.
    // Holding 20 with 3 uses left gives 3, and without a limit 20. With 0 left the slider stays
    // hidden.
    const std::int64_t count = std::min(held, usesLeft.value_or(held));
    slider_->SetActive(row().canUseBatch && request().tipType == TipType::bag && count > 0);
    if (!slider_->GetActive()) return;
    const auto most = static_cast<double>(count);
    slider_->setRange(0, most);
    slider_->setValueWithoutNotify(most);
    // The value was set without notifying, so the label is written here; it reads the maximum,
    // hence the range comes first.
    viewCount(most);
}

void ItemTipsActionProp::viewCount(double count) {
    // The slider may stand between whole numbers: 3.7 of 20 shows as 3/20.
    slider_->find<Text>("totalNum")
        .setText(fmt::format("{}/{}", truncated(count), truncated(slider_->maxValue())));
}

// Offsets grow downwards and are negated for the anchors. A description 60 tall and a source 30
// tall put the line at 80, the source at 87 with its end at 117, and the slider at 157; the body
// is then 117 + 40 + 48 = 205 high.
float ItemTipsActionProp::sortPos() {
    Text& source = find<Text>("Bg/item/sourceDes");
    Node& line = find<Node>("Bg/item/line");
    const bool hasDescription = !row().description.empty(), hasSource = !row().sourceDes.empty();

    const float descriptionEnd = find<Text>("Bg/item/des").preferredHeight();
    const float lineTop = descriptionEnd + (hasDescription ? gapOverLine : 0);
    const float sourceTop = lineTop + lineHeight + gapUnderLine;
    const float sourceEnd = sourceTop + source.preferredHeight();
    const float sliderGap = hasDescription || hasSource ? gapOverSlider : 0;
    line.SetActive(hasSource);
    line.setAnchoredPosition({0, -lineTop});
    source.node().setAnchoredPosition({0, -sourceTop});
    slider_->node().setAnchoredPosition({0, -(sourceEnd + sliderGap)});

    return (hasSource ? sourceEnd : descriptionEnd) + (slider_->GetActive() ? sliderGap + sliderHeight : 0);
}

} // namespace jade
