/*
 * Draws the rebirth tab from RecycleProxy: updateRecycle covers the rebirth count, its price and
 * bonuses, and updateStrength the exchange for cultivation. Each listens to its own event, and a
 * showing runs both. The shop cells are built once in onInit. shownTurn_ remembers the highest
 * count already celebrated, so the effect plays only on a rise.
 */
#include "module/rolePanel/Recycle/RecycleView.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "module/rolePanel/Recycle/RecycleMsg.h"
#include "module/rolePanel/Recycle/RecycleProxy.h"
#include "module/rolePanel/RoleTables.h"
#include "module/rolePanel/RoleTexts.h"
#include "module/shop/ShopTables.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

// One row of the bonus lists: the names of its text nodes for the present and the next rebirth,
// the label, the blanks after it, and the columns to read.
struct Line {
    std::string_view now, next, label;
    int spaces;
    std::int64_t AttrBlock::*low;
    std::int64_t AttrBlock::*high; ///< Null for a single value.
};

// A row with both columns gives a range such as 5-12, one without a high column a single number.
std::string valueOf(const AttrBlock& row, const Line& line) {
    return line.high ? fmt::format("{}-{}", row.*line.low, row.*line.high) : fmt::format("{}", row.*line.low);
}

} // namespace

void RecycleView::onInit() {
    // Starts at the count already stored, so that opening the tab does not celebrate rebirths made
    // earlier.
    shownTurn_ = RecycleProxy::getZhuansheng().first;
    find<Button>("leftPart/reincarnation").setClick([] { RecycleMsg::C_Recycle_Up(); });
    find<Button>("rightPart/conversionQuality").setClick([] { RecycleMsg::C_Recycle_Buy(); });
    Node& grid = find<Node>("rightPart/ScrollRect/Viewport/Grid");
    for (const std::string_view id : goods) {
        const auto item = excel::Item.find(id);
        RowPtr<ShopRow> row;
        // The first sale of the item in table order wins; its tab and price go into the cell.
        for (const auto& [key, sale] : excel::Shop)
            if (!row && sale->itemId == id) row = sale;
        // Goods missing from either table get no cell, as name, tab and price are all needed.
        if (!item || !row) continue;
        cells_.add(grid).onInit(
            {.id = std::string(id), .name = item->name, .mode = row->tab, .goldNum = row->price()});
    }
    EventManager::AddListener(events::recycleUpdateInfo, {this, &RecycleView::updateRecycle});
    EventManager::AddListener(events::recycleStrengthUpdate, {this, &RecycleView::updateStrength});
}

void RecycleView::onShow() {
    updateRecycle();
    // The exchange event comes only when the exchanges left change, so a new hero level reaches
    // this part through the showing.
    updateStrength();
}

void RecycleView::updateRecycle() {
    const auto [pushedTurn, cultivation] = RecycleProxy::getZhuansheng();
    // The -1 from before the first push is shown as 0, but the effect check below uses the pushed
    // value itself.
    const std::int64_t turn = std::max<std::int64_t>(pushedTurn, 0);
    // Checked before anything is drawn, so the tab never mixes an old and a new rebirth.
    if (turn > 0 && !excel::ZhuanshengAttr.find(zhuanshengKey(PlayerManager::player().job, turn))) {
        // The drawing of the last known rebirth stays.
        Log::error("rebirth: no row for rebirth {}", turn);
        return;
    }
    const std::int64_t cost = RecycleProxy::getRecycleNeedExp();
    // A cost of 0 means that there is no next rebirth to buy or that nothing has been pushed yet;
    // both disable the button.
    enableButton(find<Button>("leftPart/reincarnation"), cost != 0);
    // With 2 shown, a push of 3 plays the effect and stores 3; a further push of 3, for example
    // after an exchange, plays nothing.
    if (pushedTurn > shownTurn_) {
        UISprite::playOn(node(), "UI/Effect/10027", 2.0, true);
        shownTurn_ = pushedTurn;
    }
    find<Text>("leftPart/reincarnation/reincarnationText")
        .setText(turn >= RecycleProxy::getMaxLv() ? "已满级" : "转 生");
    find<Text>("leftPart/reincarnationLevelValue").setText(turn);
    find<Text>("leftPart/consQualityValue").setText(cost);
    // The cultivation held is marked as enough when it equals the cost.
    find<Text>("leftPart/exisQualityValue").setText(sufficiency(cultivation, cultivation >= cost));

    // The blanks differ with the labels and set the gap before the value. To add an attribute, add
    // an entry here and text nodes of these names under nowProperty and nextProperty.
    static constexpr Line lines[] = {
        {"nowLifeUpLimit", "nextLifeUpLimit", "生命上限：", 10, &AttrBlock::maxHp, nullptr},
        {"nowMagicDefense", "nextMagicDefense", "魔法防御：", 9, &AttrBlock::mofangMin,
         &AttrBlock::mofangMax},
        {"nowPhysicalDefense", "nextPhysicalDefense", "物理防御：", 9, &AttrBlock::wufangMin,
         &AttrBlock::wufangMax},
        {"nowtaoistAttack", "nexttaoistAttack", "道术攻击：", 9, &AttrBlock::daogongMin,
         &AttrBlock::daogongMax},
        {"nowMagicAttack", "nextMagicAttack", "魔法攻击：", 9, &AttrBlock::mogongMin, &AttrBlock::mogongMax},
        {"nowPhysicalAttack", "nextPhysicalAttack", "物理攻击：", 9, &AttrBlock::wugongMin,
         &AttrBlock::wugongMax},
    };
    // At the top both halves are equal, so the two columns show the same values.
    const auto [now, next] = RecycleProxy::getRecycleAttr();
    for (const Line& line : lines) {
        const std::string gap(static_cast<std::size_t>(line.spaces), ' ');
        find<Text>(fmt::format("leftPart/nowProperty/{}", line.now))
            .setText(fmt::format("{}{}{}", line.label, gap, valueOf(now, line)));
        // The next rebirth's value is coloured green through markup in the text.
        find<Text>(fmt::format("leftPart/nextProperty/{}", line.next))
            .setText(fmt::format("{}{}<color=#00ff00>{}</color>", line.label, gap, valueOf(next, line)));
    }
}

void RecycleView::updateStrength() {
    const int level = RecycleProxy::getLevel();
    // The row is chosen by the hero's level, not by the rebirth count; without one the gain and
    // the price are 0.
    const auto row = RecycleProxy::getStrengthInfo(level);
    showExchange(node(),
                 {"rightPart/conditionsText", "rightPart/nowLevelText", "rightPart/conversionLevelText",
                  "rightPart/strengthGainText", "rightPart/conversionConsValue", "修为"},
                 level, Define::recycleView(), RecycleProxy::getExchangeTime(), row ? row->xiuwei : 0,
                 row ? row->bindmoney : 0);
}

} // namespace jade
