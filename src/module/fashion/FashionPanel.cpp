/*
 * Shows the outfits by kind, with their summed attributes, and tries them on the role tab's
 * figure. The server's list fills list_, and from it and the player's record refreshAll() redraws
 * counts, cells, attributes and figure. Wearing and activating only send requests, so their result
 * shows after new data and a redraw; trying on stays local in fittingList and ends when the panel
 * hides. One kind is open at a time, and its cells alone are redrawn.
 */
#include "module/fashion/FashionPanel.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/common/CommonTip.h"
#include "module/fashion/FashionTables.h"
#include "module/misc/Tip.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/recharge/ChargeModel.h"
#include "module/rolePanel/RoleModelView.h"
#include "module/rolePanel/RolePanel.h"
#include "module/rolePanel/RoleView.h"
#include "module/shop/ShopPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/StoreEvents.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

#include <algorithm>

namespace jade {
namespace {

constexpr auto tipText =
    "1、时装穿戴只影响外观\\n2、已获得时装属性全部计入玩家属性\\n3、不同时装加成属性可叠加";
constexpr float rowHeight = 150, mostListHeight = 300, listWidth = 395;
constexpr double fitDelay = 0.1;

/// The outfits won by paying for a special offer, and the offer's tab in its window.
constexpr std::pair<std::string_view, int> specialOffers[] = {
    {"equip_2_1_sz", 3}, {"equip_2_2_sz", 3}, {"equip_3_1_sz", 4}, {"equip_6_1_sz", 2}};

/// A line of the summed attributes: one field shown as it is or as a rate, or a pair shown as a range.
struct SummedLine {
    // The fields are pointers to members, so one table drives both the adding up and the printing.
    // A null high means a single figure, not a range.
    std::string_view name;
    std::int64_t AttrBlock::*low;
    std::int64_t AttrBlock::*high = nullptr;
    bool isRate = false;
};

// The order here is the order of the lines on the panel. The last entry has neither an upper field
// nor the rate flag, so it prints as a plain number.
constexpr SummedLine attrDict[] = {
    {"物理防御", &AttrBlock::wufangMin, &AttrBlock::wufangMax},
    {"魔法防御", &AttrBlock::mofangMin, &AttrBlock::mofangMax},
    {"物理攻击", &AttrBlock::wugongMin, &AttrBlock::wugongMax},
    {"魔法攻击", &AttrBlock::mogongMin, &AttrBlock::mogongMax},
    {"道术攻击", &AttrBlock::daogongMin, &AttrBlock::daogongMax},
    {"物理免伤", &AttrBlock::wumian, nullptr, true},
    {"魔法免伤", &AttrBlock::momian, nullptr, true},
    {"生命加成", &AttrBlock::perHp, nullptr, true},
    {"暴击率", &AttrBlock::baolv, nullptr, true},
    {"暴击力", &AttrBlock::baoli},
};

// Types count from 1 and the arrays from 0: type 1 uses slot 0. A type of 0 would wrap to a huge
// index, so it must not be passed.
std::size_t slotOf(FashionType type) {
    return static_cast<std::size_t>(type) - 1;
}

/// Rates are in parts of 10000: 250 reads 2.5%.
std::string rate(std::int64_t sum) {
    return fmt::format("{}%", static_cast<double>(sum) / 100);
}

RoleView& roleView() {
    return RoleView::instance();
}

} // namespace

void FashionPanel::onInit() {
    // The figure that outfits are tried on belongs to the role tab, inside the character window.
    RolePanel::instance();
    // The tap only sends the request; the checkmark is drawn from the player's record in
    // refreshAll().
    find<Button>("Toggle").setClick([] { Msg::shizhuangState(); });
    find<Button>("Tip").setClick([] {
        CommonTip& tip = CommonTip::instance();
        tip.setText(tipText);
        tip.show();
    });
    // Each kind gets a header with a cell list of its own inside it. Headers are made for all the
    // kinds, and those without a table row are hidden later, so that a type's index stays type -
    // 1.
    types_ = RowList(find<Node>("typeList/Viewport/Content/type"));
    for (int type = 1; type <= kinds; ++type) {
        Node& header = types_.add();
        header.find<Button>("title").setClick(this, &FashionPanel::expand, type);
        cells_.at(static_cast<std::size_t>(type - 1)) =
            RowList(header.find<Node>("list/Viewport/Content/cell"));
    }
    attrLines_ = RowList(find<Node>("attrs/lines/line"));
}

// Replaces the whole list, which ends the use of any pointer that owned() gave out before. It
// draws nothing itself: the cells keep their old state until the next refresh.
void FashionPanel::setOutfits(const server::shizhuangQuery& message) {
    list_.clear();
    for (std::size_t index = 0; index < message.list.size(); ++index) {
        const std::string& id = message.list[index];
        // An outfit that this client does not know is left out; a missing time counts as none left.
        if (!excel::ShiZhuang.findOrLog(id)) continue;
        list_.push_back({id, index < message.time.size() ? message.time[index] : 0});
    }
    state_ = message.state;
    // The server's list, not the tap, tells whether an activation went through.
    if (const std::optional<std::string> won = std::exchange(activating_, std::nullopt); won && owned(*won))
        Tip::show(fmt::format("获得{}！", excel::ShiZhuang.at(*won)->name));
}

void FashionPanel::onShow() {
    listenWhileShown(events::BagChangeNotify, {this, &FashionPanel::refreshAll});
    RoleView& view = roleView();
    // The panel is hung under the role view so that it shares the window with the figure; the
    // check keeps later showings from adding it again.
    if (node().parent() != &view.node()) view.node().addChild(node());
    refreshAll();
}

// The tried outfits must be forgotten before the figure is redrawn, or it would go on wearing
// them. Clearing expanded_ makes the next showing open kind 1, and the timers are removed so that
// neither runs on a hidden panel.
void FashionPanel::onHide() {
    fittingList = {};
    expanded_.reset();
    refreshModel();
    Timer::remove({this, &FashionPanel::tick});
    Timer::remove({this, &FashionPanel::fitList});
}

// Gives null for an outfit the player lacks. The pointer leads into list_, so it must not be kept
// past the next setOutfits().
const FashionPanel::Owned* FashionPanel::owned(std::string_view id) const {
    const auto found = std::ranges::find(list_, id, &Owned::id);
    return found == list_.end() ? nullptr : &*found;
}

// An id without an item row fits nobody, so such an outfit is neither listed nor counted in the
// totals.
bool FashionPanel::fits(std::string_view id) {
    const auto item = BagManager::getItemDataById(id);
    return item && item->suits(PlayerManager::player().sex);
}

void FashionPanel::refreshAll() {
    find<Node>("Toggle/Background/Checkmark").SetActive(PlayerManager::player().shizhuanstate == 1);
    // The totals are zeroed first, since this runs again at every bag change and they would
    // otherwise add up. They must be ready before refreshTypes(), which prints them.
    totalTemp_ = {};
    for (const auto& [id, row] : excel::ShiZhuang)
        if (fits(id)) ++totalTemp_.at(slotOf(row->type));
    refreshTypes();
    refreshAttributes();
    refreshModel();
}

void FashionPanel::refreshTypes() {
    for (int type = 1; type <= kinds; ++type) {
        Node& header = types_.at(static_cast<std::size_t>(type - 1));
        const auto row = excel::ShiZhuangType.find(type);
        header.SetActive(row != nullptr);
        if (!row) continue;
        const auto ownedOfType = std::ranges::count_if(list_, [type](const Owned& outfit) {
            return static_cast<int>(excel::ShiZhuang.at(outfit.id)->type) == type;
        });
        header.find<Text>("title/typeName").setText(row->typeName);
        header.find<Text>("title/count")
            .setText(fmt::format("{}/{}", ownedOfType, totalTemp_.at(static_cast<std::size_t>(type - 1))));
        header.find<Node>("title/arrow").setRotate(180);
        header.find<Node>("list").SetActive(false);
    }
    // Every list was closed above; this opens one again, the kind that was open before the refresh
    // or else kind 1.
    expand(expanded_.value_or(1));
}

// Draws the cells of the opened kind alone; those of the others stay as they were until their
// turn, which is why each opening draws anew. A tap on the open kind redraws it and leaves it
// open.
void FashionPanel::expand(int type) {
    expanded_ = type;
    drawOutfits(type);
    for (int each = 1; each <= kinds; ++each) {
        Node& header = types_.at(static_cast<std::size_t>(each - 1));
        header.find<Node>("list").SetActive(each == type);
        header.find<Node>("title/arrow").setRotate(each == type ? 0 : 180);
    }
}

void FashionPanel::drawOutfits(int type) {
    std::vector<std::pair<std::string, RowPtr<ShiZhuangRow>>> outfits;
    for (const auto& [id, row] : excel::ShiZhuang)
        if (static_cast<int>(row->type) == type && fits(id)) outfits.emplace_back(id, row);
    // Owned outfits come first, and within each group the table's order decides: an owned one of
    // order 5 stands before others of order 1 and 3. Equal orders keep the table's sequence.
    std::ranges::stable_sort(outfits, [this](const auto& left, const auto& right) {
        const bool leftOwned = owned(left.first) != nullptr, rightOwned = owned(right.first) != nullptr;
        if (leftOwned != rightOwned) return leftOwned;
        return left.second->order < right.second->order;
    });

    RowList& cells = cells_.at(static_cast<std::size_t>(type - 1));
    cells.clear();
    const std::vector<std::string>& worn = PlayerManager::player().shizhuangList;
    for (const auto& [id, row] : outfits) {
        Node& cell = cells.add();
        cell.setName(id);
        cell.find<Grid>("icon").onInit(GridSlotData{.id = id});
        cell.find<Text>("name").setText(row->name);
        const Owned* mine = owned(id);
        const bool isWorn = std::ranges::find(worn, id) != worn.end();
        cell.find<Node>("worn").SetActive(mine && isWorn);
        Text& action = cell.find<Text>("action/Text");
        if (mine) {
            action.setText(isWorn ? "脱下" : "穿戴");
            // isWorn is captured as it was drawn, so the request matches the label the player
            // tapped.
            cell.find<Button>("action").setClick([this, id, isWorn] { onWear(id, isWorn); });
        } else {
            // At most one outfit per kind is tried on, so the cancel label can show on one cell
            // only.
            action.setText(fittingList.at(slotOf(row->type)) == id ? "取消" : "试穿");
            cell.find<Button>("action").setClick([this, id] { onTryOn(id); });
        }

        Text& material = cell.find<Text>("material");
        // Without a material to pay there is nothing to activate with, so the button is hidden and
        // the description takes the material's place.
        cell.find<Node>("avtivate").SetActive(!row->conusme.empty());
        if (row->conusme.empty()) {
            material.setText(row->des);
        } else {
            const RewardItem& cost = row->conusme.front();
            const auto item = BagManager::getItemDataById(cost.itemId);
            const std::string name = item ? item->name : cost.itemId;
            // Having exactly the amount needed is enough. When short, only the amount turns red
            // and the name stays green.
            material.setText(
                BagManager::getPropExistTotal(cost.itemId) >= cost.cnt
                    ? fmt::format("<color=#00ff12>{}*{}</color>", name, cost.cnt)
                    : fmt::format("<color=#00ff12>{}*</color><color=#ff0000>{}</color>", name, cost.cnt));
        }
        Text& countdown = cell.find<Text>("time");
        countdown.node().SetActive(false);
        if (mine) {
            cell.find<Text>("avtivate/Text").setText("已激活");
            // An owned outfit's button still shows, so it gets a handler that does nothing.
            cell.find<Button>("avtivate").setClick([] {});
            if (row->limitTime && mine->seconds > 0) {
                // Only the last such outfit counts down.
                counted_ = id;
                countdownText_ = countdown;
                countdown.node().SetActive(true);
                countdown.setText(
                    fmt::format("{}后失效", StringUtil::formatSecondsToString(double(mine->seconds))));
                Timer::add({this, &FashionPanel::tick}, 1);
            }
        } else {
            cell.find<Text>("avtivate/Text").setText("激活");
            cell.find<Button>("avtivate").setClick([this, id] { onActivate(id); });
        }
    }
    Timer::once({this, &FashionPanel::fitList}, fitDelay);
}

void FashionPanel::fitList() {
    // With no kind open there is no list to size.
    if (!expanded_) return;
    // Every outfit of the kind counts, those of the other sex too.
    int rows = 0;
    for (const auto& [id, row] : excel::ShiZhuang)
        if (static_cast<int>(row->type) == *expanded_) ++rows;
    Node& list = types_.at(static_cast<std::size_t>(*expanded_ - 1)).find<Node>("list");
    // The list grows by 150 a row up to 300: one row gives 150, two give 300, and five still give
    // 300, with the rest reached by scrolling.
    list.setSize(listWidth, std::min(mostListHeight, rowHeight * static_cast<float>(rows)));
}

// Counts down in list_ itself, so that a redraw goes on from the lowered time instead of starting
// over; a new list from the server overwrites it. At 0 the text stays as last written, and an
// outfit no longer in the list is left alone.
void FashionPanel::tick() {
    if (!counted_ || !countdownText_) return;
    const auto outfit = std::ranges::find(list_, *counted_, &Owned::id);
    if (outfit == list_.end() || outfit->seconds <= 0) return;
    outfit->seconds = std::max<std::int64_t>(0, outfit->seconds - 1);
    countdownText_->setText(
        fmt::format("{}后失效", StringUtil::formatSecondsToString(double(outfit->seconds))));
}

// Every owned outfit counts, worn or not, so putting one on or off changes nothing here. Two
// outfits with 5 - 10 and 3 - 6 read 8 - 16; an outfit without an item row adds nothing.
void FashionPanel::refreshAttributes() {
    AttrBlock sum;
    for (const Owned& outfit : list_)
        if (const auto item = BagManager::getItemDataById(outfit.id))
            for (const SummedLine& line : attrDict) {
                sum.*line.low += (*item).*line.low;
                if (line.high) sum.*line.high += (*item).*line.high;
            }
    attrLines_.clear();
    for (const SummedLine& line : attrDict) {
        Node& shown = attrLines_.add();
        shown.find<Text>("name").setText(line.name);
        shown.find<Text>("value").setText(line.high ? fmt::format("{} - {}", sum.*line.low, sum.*line.high)
                                          : line.isRate ? rate(sum.*line.low)
                                                        : fmt::format("{}", sum.*line.low));
    }
}

// Each part of the figure takes the tried outfit first, then the worn one. Clothes and weapon fall
// back further, to the equipped piece; a footprint has no such piece and is simply removed.
void FashionPanel::refreshModel() {
    const PlayerRecord& player = PlayerManager::player();
    RoleView& view = roleView();
    RoleModelView& model = *view.roleModelView;
    const auto lookOf = [this](FashionType type, std::optional<std::string> worn) {
        const std::optional<std::string>& tried = fittingList.at(slotOf(type));
        return tried ? tried : worn;
    };
    // An outfit without an item row also falls through to the equipped piece. With neither, the
    // result is null and the model gets a null pointer.
    const auto rowOf = [](const std::optional<std::string>& outfit, Area area) -> RowPtr<ItemRow> {
        if (outfit)
            if (const auto row = BagManager::getItemDataById(*outfit)) return row;
        const ItemPtr piece = PlayerManager::getEquipByArea(area, 1);
        return piece ? BagManager::getItemDataById(piece->id) : nullptr;
    };
    model.updateClothesMode(
        rowOf(lookOf(FashionType::Clothes, PlayerManager::getFashionClothId()), AREA_CLOTHING).get(),
        player.sex, player.job);
    model.updteWeaponMode(
        rowOf(lookOf(FashionType::Weapon, PlayerManager::getFashionWeaponId()), AREA_WEAPON).get(),
        player.sex, player.job);
    const std::optional<std::string> footprint =
        lookOf(FashionType::Footprint, PlayerManager::getFashionFootprint());
    const auto row = footprint ? excel::ShiZhuang.find(*footprint) : nullptr;
    // A row that names no model counts as no footprint.
    if (row && !row->modelId.empty())
        view.updateFootprintMode("Effect/" + row->modelId);
    else
        view.updateFootprintMode(std::nullopt);
}

void FashionPanel::onTryOn(const std::string& id) {
    const auto row = excel::ShiZhuang.at(id);
    std::optional<std::string>& tried = fittingList.at(slotOf(row->type));
    // A second tap on the same outfit takes it off again, and another of its kind replaces it.
    // Outfits tried for other kinds stay on, so clothes and weapon can be judged together.
    tried = tried == id ? std::nullopt : std::optional<std::string>(id);
    refreshModel();
    // The redraw turns the button labels over. It stands last because it rebuilds the cell whose
    // handler holds id.
    drawOutfits(static_cast<int>(row->type));
}

void FashionPanel::onWear(const std::string& id, bool isWorn) {
    if (isWorn)
        Msg::shizhuangPutOff(id);
    else
        Msg::shizhuangPutOn(id);
}

// With enough material the request goes out; otherwise the player is led to a way of getting it.
// Outfits of a special offer lead to that offer while it is on, time-limited ones only get the
// shortage notice, and the rest open the shop at the material.
void FashionPanel::onActivate(const std::string& id) {
    const auto row = excel::ShiZhuang.at(id);
    // An outfit that no material buys has no activation; its hidden button does nothing.
    if (row->conusme.empty()) return;
    const RewardItem& cost = row->conusme.front();
    if (BagManager::getPropExistTotal(cost.itemId) >= cost.cnt) {
        // Remembered before sending, so that setOutfits() can announce the outfit once the
        // server's list holds it.
        activating_ = id;
        Msg::shizhuangAct(id);
        return;
    }
    const auto item = BagManager::getItemDataById(cost.itemId);
    const std::string shortage = fmt::format("{}不足！", item ? item->name : cost.itemId);
    const auto offer =
        std::ranges::find(specialOffers, std::string_view(id), &std::pair<std::string_view, int>::first);
    if (offer != std::end(specialOffers)) {
        if (ChargeModel::getSpecialShow() != 1) return Tip::show(shortage);
        // The tab is chosen before the offer's data is asked for; nothing here shows the window.
        SpecialPrintPanel::instance().selectIndex = offer->second;
        Msg::specialchargeInfo();
        return;
    }
    if (row->limitTime) return Tip::show(shortage);
    ShopPanel::compelOpen(cost.itemId);
}

} // namespace jade
