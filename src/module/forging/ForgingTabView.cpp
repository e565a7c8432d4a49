/*
 * Draws what the forging tabs have in common: prices, the item slot, the result effect, the level
 * bar and the two attribute columns. A one-piece tab starts with take, which clears the old
 * drawing through the tab's own recovery, keeps the piece and fills the slot; the tab then draws
 * the rest. The column of present values has to come before the column of the next level, because
 * it hides the arrows that the second one sets.
 */
#include "module/forging/ForgingTabView.h"

#include "component/Progress.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr int attributeLines = 5;
constexpr double effectSeconds = 1;

/// The attributes that a level's row grants.
std::vector<const Property*> linesOf(const AttrRow& grants) {
    const Job job = PlayerManager::player().job;
    std::vector<const Property*> shown;
    for (const Property& property : PROPERTY)
        if (property.of(grants) > 0 && property.isDisplay() &&
            (property.job == JOB_ANY || property.job == job))
            shown.push_back(&property);
    // These point at the entries of PROPERTY, so the lines follow that table's order in both
    // columns.
    return shown;
}

std::string valueText(const Property& property, const AttrBlock& values) {
    const std::int64_t value = property.of(values);
    // Ratios are held in hundredths of a percent and rounded up: 250 gives (250 + 99) / 100 = 3,
    // and 200 gives 2.
    if (property.ratio()) return fmt::format("{}%", (value + 99) / 100);
    // A property with a dependent one shares its line as a range, so 120 and 180 read "120-180".
    if (const Property* upper = property.depend()) return fmt::format("{}-{}", value, upper->of(values));
    return std::to_string(value);
}

std::string lineText(const Property& property, const AttrBlock& values) {
    return fmt::format("{}:{}", property.fullName, valueText(property, values));
}

/// Each line's text, and the lines beyond hidden.
void showLines(Node& column, const std::vector<std::string>& lines) {
    // The text nodes count from 1 and the vector from 0. An empty list hides all five texts, and a
    // sixth line would not be drawn.
    for (int line = 1; line <= attributeLines; ++line) {
        Text& text = column.find<Text>(fmt::format("attributeText{}", line));
        const auto place = static_cast<std::size_t>(line - 1);
        text.node().SetActive(place < lines.size());
        if (place < lines.size()) text.setText(lines[place]);
    }
}

} // namespace

bool ForgingTabView::coinsCover(std::int64_t cost) {
    const PlayerRecord& player = PlayerManager::player();
    // The two purses are not added up: 60 of each does not cover a cost of 100.
    return player.money >= cost || player.bindMoney >= cost;
}

bool ForgingTabView::ingotsCover(std::int64_t cost) {
    return PlayerManager::player().gold >= cost;
}

void ForgingTabView::showCoinsOrIngots(std::int64_t coins, std::int64_t ingots) {
    Text& label = find<Text>("consumeGoldText");
    Text& amount = find<Text>("goldNumText");
    if (coins > 0) {
        label.setText("消耗绑金：");
        amount.setText(coins);
        amount.setColor(costColor(coinsCover(coins)));
    } else if (ingots > 0) {
        label.setText("消耗元宝：");
        amount.setText(ingots);
        amount.setColor(costColor(ingotsCover(ingots)));
    }
}

void ForgingTabView::showIn(PooledSlot& slot, std::string_view container, const ItemPtr& piece) {
    Grid& cell = slot.in(find<Node>(container));
    cell.onInit(piece);
    cell.node().SetActive(true);
}

void ForgingTabView::playEffect(std::string_view container, std::string_view sheet) {
    UISprite& effect = UISprite::playOn(node(), sheet, effectSeconds, true);
    // The effect is played on the tab's node and not inside the container, so it has to take over
    // the container's position.
    effect.node().setPos(find<Node>(container).getPos());
}

void ForgingTabView::showNowAttributes(const ItemRecord& piece, const AttrRow* current, const AttrRow* next) {
    std::vector<std::string> lines;
    // At level 0 the next row picks the lines, so the piece shows its present values of what level
    // 1 will raise. With neither row the column is empty.
    if (const AttrRow* grants = current ? current : next) {
        const AttrRow values = BagManager::equipAttr(piece);
        for (const Property* property : linesOf(*grants)) lines.push_back(lineText(*property, values));
    }
    showLines(find<Node>("Attribute/nowAttribute"), lines);
    for (int line = 1; line <= attributeLines; ++line)
        find<Node>(fmt::format("Attribute/promoteArrows{}", line)).SetActive(false);
}

void ForgingTabView::showNextAttributes(const ItemRecord& piece, const AttrRow* current,
                                        const AttrRow& next) {
    const AttrRow values = BagManager::equipAttr(piece);
    AttrBlock after = values;
    for (const Property& property : PROPERTY) {
        const std::int64_t gain = property.of(next);
        // A row holds the whole bonus and the values already include the current one, so only the
        // difference is added: 150 with a current bonus of 30 and a next one of 50 becomes 170.
        if (gain > 0) after.*property.member += gain - (current ? property.of(*current) : 0);
    }
    const auto rises = [&](const Property& property) { return property.of(after) > property.of(values); };

    std::vector<std::string> lines;
    // The same choice of row as in showNowAttributes, which keeps each property on the same line
    // in both columns.
    const std::vector<const Property*> properties = linesOf(current ? *current : next);
    for (const Property* property : properties) lines.push_back(lineText(*property, after));
    showLines(find<Node>("Attribute/nextAttribute"), lines);
    for (std::size_t line = 0; line < properties.size() && line < attributeLines; ++line) {
        const Property& property = *properties[line];
        // A range earns its arrow when either end rises, as from 100-150 to 100-160.
        const bool up = rises(property) || (property.depend() && rises(*property.depend()));
        find<Node>(fmt::format("Attribute/promoteArrows{}", line + 1)).SetActive(up);
    }
}

void ForgingTabView::hideNextAttributes() {
    showLines(find<Node>("Attribute/nextAttribute"), {});
}

void ForgingTabView::showLevelBar(int level, int most) {
    showProgress(find<Image>("slider/sliderValue"), find<Text>("slider/value"), level, most);
}

void OnePieceTab::refreshEquip() {
    if (!record_) return;
    if (const ItemPtr again = readAgain(*record_)) updateEquip(again);
}

bool OnePieceTab::take(const ItemPtr& record) {
    // This has to precede showIn, since the recovery of a tab may release the slot and would take
    // the new cell with it.
    recovery(true);
    record_ = record;
    if (!record_) {
        slot_.release();
        return false;
    }
    showIn(slot_, "gridContainer", record_);
    return true;
}

ItemPtr ForgingTabView::readAgain(const ItemRecord& piece) {
    // A worn piece is found by place and not by identity, so the result is whatever record
    // occupies that place now.
    if (piece.isWorn()) return PlayerManager::getEquipByArea(static_cast<Area>(piece.bodyId), piece.posId);
    return BagManager::getItemDataByGrid(piece.grid);
}

} // namespace jade
