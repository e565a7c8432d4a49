/*
 * Draws the medal tab: the worn grade beside the next, the preview of the grades, the stars, and
 * the score towards the upgrade. updateVeiw looks up the worn medal and keeps the one after it in
 * next_, which updateScore later uses to redraw the score alone; until updateVeiw has run,
 * updateScore does nothing. hideActions empties the preview cells and the item slot, so updateVeiw
 * has to run again when the view comes back.
 */
#include "module/achievement/Medalview.h"

#include "component/Progress.h"
#include "component/Widgets.h"
#include "module/shop/ShopEvents.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShortcutBuy.h"
#include "store/AchieveManager.h"
#include "store/Attributes.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

constexpr Vec2 quickBuyPlace{337, -14};
// Tied to the nodes prtxt1 to prtxt4 and promoteArrows1 to promoteArrows4, whose names the loops
// below build; change it only together with the prefab.
constexpr std::size_t lineCount = 4;

/// A rate as whole percent, rounded up: 150 is "2%".
std::string wholePercentUp(std::int64_t parts) {
    // Adding 99 before the whole division does the rounding: 100 gives 199 / 100 = 1, 101 gives
    // 200 / 100 = 2, and 0 stays 0.
    return fmt::format("{}%", (parts + 99) / 100);
}

/// Writes `prtxt1` to `prtxt4` of a list and hides the rest; gives the number written.
std::size_t writeLines(Node& list, const ItemRow& item) {
    const std::vector<std::string> lines = Medalview::attributeLines(item);
    // An item with five lines shows the first four; one with two lines leaves prtxt3 and prtxt4
    // hidden.
    const std::size_t used = std::min(lines.size(), lineCount);
    for (std::size_t line = 1; line <= lineCount; ++line) {
        auto& text = list.find<Text>(fmt::format("prtxt{}", line));
        text.SetActive(line <= used);
        if (line <= used) text.setText(lines[line - 1]);
    }
    return used;
}

} // namespace

std::vector<std::string> Medalview::attributeLines(const ItemRow& item) {
    return FurnaceChain::attributeLines(item, &wholePercentUp);
}

void Medalview::onInit() {
    find<Button>("Upgrade").setClick([] { Msg::achieveUpgradeMedal(); });
    find<Button>("Buy").setClick(this, &Medalview::onBuyClick);
    previews_ = FurnaceChain::tiers(AREA_MEDAL);
    first_ = FurnaceChain::first(AREA_MEDAL);
}

void Medalview::updateVeiw() {
    // All arrows are hidden first, and only as many as the next grade has lines come back below,
    // so none is left over from an earlier draw.
    for (std::size_t arrow = 1; arrow <= lineCount; ++arrow)
        find<Node>(fmt::format("promoteArrowsList/promoteArrows{}", arrow)).SetActive(false);
    const auto current = FurnaceChain::current(AREA_MEDAL);
    // With no medal worn the first one counts as the next. An empty next_ stands for the top grade
    // in the rest of this method.
    next_ = current ? FurnaceChain::next(AREA_MEDAL) : first_;

    // The worn grade first, then those to come, then those passed.
    const auto sortState = [&current](const FurnacePiece& medal) {
        // The type is compared before the sequence, or the worn grade's own preview could count as
        // passed. With previews at 1, 11 and 21 and a worn medal at 12 of the middle type, the
        // order is 11, 21, 1.
        if (current && medal.row->type == current->row->type) return 0;
        return current && current->row->sequence >= medal.row->sequence ? 2 : 1;
    };
    std::vector<FurnacePiece> order = previews_;
    std::ranges::stable_sort(order, {}, [&](const FurnacePiece& medal) {
        return std::pair(sortState(medal), medal.row->sequence);
    });
    Node& content = find<Node>("PreviewScroll/Viewport/Content");
    cells_.resize(content, order.size());
    for (std::size_t index = 0; index < order.size(); ++index) cells_.at(index).onInit(order[index]);

    const auto worn = current ? BagManager::getItemDataById(current->id) : nullptr;
    find<Node>("nowPropertyList").SetActive(worn != nullptr);
    find<Node>("minLevel").SetActive(worn == nullptr);
    if (worn) writeLines(find<Node>("nowPropertyList"), *worn);
    // With no medal worn, the stars of the first one are drawn, all unlit.
    drawStars(current ? current : next_, current.has_value());

    const auto coming = next_ ? BagManager::getItemDataById(next_->id) : nullptr;
    find<Node>("nextPropertyList").SetActive(coming != nullptr);
    // Follows next_ and not `coming`: a next medal without a catalogue row hides its list but is
    // not announced as the top grade.
    find<Node>("maxLevel").SetActive(!next_);
    find<Node>("slider").SetActive(next_.has_value());
    if (coming) {
        const std::size_t used = writeLines(find<Node>("nextPropertyList"), *coming);
        for (std::size_t arrow = 1; arrow <= used; ++arrow)
            find<Node>(fmt::format("promoteArrowsList/promoteArrows{}", arrow)).SetActive(true);
    }
    find<Node>("txtNowScore").SetActive(next_.has_value());
    if (next_) updateScore();

    // The slot shows the medal to be gained, or the worn one at the top grade.
    const auto& shown = next_ ? next_ : current;
    if (shown) {
        slot_.in(find<Node>("gridContainer")).onInit({.id = shown->id, .cnt = 0});
    } else {
        slot_.release();
    }
}

void Medalview::drawStars(const std::optional<FurnacePiece>& medal, bool isWorn) {
    const auto item = medal ? BagManager::getItemDataById(medal->id) : nullptr;
    find<Node>("starView").SetActive(item != nullptr);
    if (!item) return;
    // Any maximum other than 10 uses the row of five. A worn medal with initStars 3 lights star1
    // to star3.
    const bool isTen = item->maxStars == 10;
    find<Node>("starView/fiveStarView").SetActive(!isTen);
    find<Node>("starView/tenStarView").SetActive(isTen);
    Node& row = find<Node>(isTen ? "starView/tenStarView" : "starView/fiveStarView");
    const int lit = isWorn ? item->initStars : 0;
    for (int star = 1; star <= (isTen ? 10 : 5); ++star)
        row.find<Image>(fmt::format("star{}", star))
            .setUrl(star <= lit ? "UI/Forging/imgStart" : "UI/Forging/imgStartLight", true);
}

void Medalview::updateScore() {
    // AchievementPanel can call this at the top grade too, where there is no next medal to read a
    // price from.
    if (!next_) return;
    const std::int64_t score = AchieveManager::nowScore();
    const std::int64_t price = next_->row->consume_num;
    find<Text>("txtNowScore").setText(fmt::format("当前积分:{}", score));
    showProgress(find<Image>("slider/sliderValue"), find<Text>("slider/value"), score, price, 1);
}

void Medalview::onBuyClick() {
    ShortcutBuy::toggle(ShopModel::SHOP_ACHIEVE, quickBuyPlace, find<Node>("Buy"));
}

void Medalview::hideActions() {
    // onBuyClick hands this button to the quick-buy panel, so it is made visible again as that
    // panel is told to hide.
    find<Node>("Buy").SetActive(true);
    EventManager::Notify(events::ShortcutHide);
    cells_.clear();
    slot_.release();
}

} // namespace jade
