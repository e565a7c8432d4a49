/*
 * Shows the war gods as a column of tabs, with the stats, pieces and figure of the selected one.
 * onInit builds the tabs and the item records from the tables; onShow then asks for the state, and
 * the reply reaches updateInfo through MarsProxy. updateInfo refreshes locks, marker and
 * countdown, and ends by selecting a war god. The countdown asks the server again when it runs
 * out, which starts the same path over.
 */
#include "module/Mars/MarsView.h"

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "module/Mars/MarsEvents.h"
#include "module/Mars/MarsTables.h"
#include "module/common/TipDecPanel.h"
#include "module/misc/MsgPanel.h"
#include "module/rolePanel/RoleModelView.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "utils/CoreTables.h"
#include "utils/DefineTables.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int bought = 5; ///< The war god that is bought rather than unlocked.

// The tabs stand in a column of fixed steps, so the frame and the marker are placed by number.
constexpr Vec2 firstTab{122, -120};
constexpr float tabStep = 104;
constexpr Vec2 besideTab{78, 24};

// `k` counts from 1, and y falls with each step: tab 3 stands at (122, -328), and the marker
// beside it at (200, -304).
Vec2 tabPlace(int k) {
    return {firstTab.x, firstTab.y - tabStep * static_cast<float>(k - 1)};
}

// `piece` runs from 0 to 4 and isn't checked.
std::string equipOf(const ZhanshenRow& row, int piece) {
    const std::string* pieces[] = {&row.equip1, &row.equip2, &row.equip3, &row.equip4, &row.equip5};
    return *pieces[piece];
}

} // namespace

void marsItem::onInit(const std::string& name) {
    find<Image>("tabBackground/marsName").setUrl("UI/Mars/" + name);
}

void MarsView::onInit() {
    find<Button>("Close").setClick(this, &MarsView::onClose);
    find<Button>("SummonMars").setClick(this, &MarsView::onSummon);
    find<Button>("btnExplain").setClick(this, [this] {
        TipDecPanel::instance().viewDec(350, MarsProxy::getMarsDec(), find<Node>("btnExplain"));
    });

    RoleModelView& model = RoleModelView::create();
    model_ = model;
    node().addChild(model);
    model.node().setAnchoredPosition({0, 0});
    node().addChild(find<Node>("chuzhan"));
    node().addChild(find<Node>("imgTips"));

    for (const auto& [number, row] : excel::Zhanshen) {
        // number - 1 serves as the index into the records and the states, so a row numbered
        // outside 1 to 5 is passed over.
        if (number < 1 || number > static_cast<int>(MarsProxy::count)) continue;
        auto& records = equipInfos_[static_cast<std::size_t>(number - 1)];
        for (int piece = 0; piece < 5; ++piece) {
            const std::string id = equipOf(*row, piece);
            const auto item = BagManager::getItemDataById(id);
            // An id that the item tables don't know still gets a record, with no body area.
            records[static_cast<std::size_t>(piece)] = {
                .id = id, .bodyId = item ? item->areaOfBody : AREA_NONE, .posId = 1};
        }
    }
    const auto tips = excel::Lang2.findOrLog("MarsTips");
    find<Text>("imgTips/tips").setText(tips ? unescapeLineBreaks(tips->val) : std::string());

    Node& grid = find<Node>("scrollView/Grid");
    for (const auto& [number, row] : excel::Zhanshen) {
        if (number < 1 || number > static_cast<int>(MarsProxy::count)) continue;
        marsItem& cell = PoolManager::take(TYPE_MARS_ITEM);
        cell.node().setName(fmt::format("marsItem{}", number));
        if (number == bought) cell.find<Image>("tabBackground/tabMask").setUrl("UI/Mars/tabMask3");
        cell.onInit(row->name);
        grid.addChild(cell);
        cell.find<Button>("tabBackground").setClick(this, [this, number] { selectMars(number); });
        // updateInfo takes a cell's position plus one as its number, which relies on the table
        // yielding 1, 2, 3 and so on, in order and without gaps.
        buttonItems_.emplace_back(cell);
        MarsIdList_.push_back(row->monsterId);
    }
}

void MarsView::onShow() {
    // Heard until the close button, not just while shown.
    EventManager::AddModuleListener(events::marsUpdateInfo, {this, &MarsView::updateInfo});
    // Sent once the listener is in place, so that updateInfo hears of the reply.
    Msg::zhanshenQuery();
}

// Gives back only the slots; the countdown and the listener go on until onClose.
void MarsView::onHide() {
    releaseSlots();
}

void MarsView::updateInfo() {
    const MarsProxy::Info& info = MarsProxy::getMarsInfo();
    time_ = info.secLeft;
    find<Text>("sumTime").setText(fmt::format("剩余召唤次数：{}", info.cntLeft));
    if (time_ > 0) {
        isCalculation_ = true;
        Timer::add({this, &MarsView::tick}, 1);
    } else {
        // With no seconds to wait for, the countdown's place is taken by a note on the day's added
        // charges.
        stopCountdown();
        find<Text>("countDown")
            .setText(fmt::format("(<color=#ff0000>当天已累计增加{}次</color>)", Define::callZhanshenCnt()));
    }

    // Taken over before the selection at the end, because selectMars reads state_ for the button's
    // text and the tip.
    state_ = info.state;
    for (std::size_t index = 0; index < buttonItems_.size() && index < state_.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        // The war god that is bought stays clickable while locked, since it must be selected
        // before it can be paid for.
        if (number == bought) continue;
        const bool isLocked = state_[index] == MarsProxy::LOCKED;
        find<Node>(fmt::format("conditions/{}", number)).SetActive(isLocked);
        marsItem& cell = *buttonItems_[index];
        cell.find<Button>("tabBackground").interactable = !isLocked;
        cell.node().setDisable(isLocked);
    }

    Node& marker = find<Node>("chuzhan");
    // The last match wins in both cases. States {1, 2, 1, 0, 0} give summoned = 2 and chosen = 3,
    // so the marker stands at the second tab while the third is selected.
    int summoned = 0, chosen = 0;
    for (std::size_t index = 0; index < state_.size(); ++index) {
        if (state_[index] == MarsProxy::SUMMONED) summoned = static_cast<int>(index) + 1;
        if (state_[index] > MarsProxy::LOCKED) chosen = static_cast<int>(index) + 1;
    }
    marker.SetActive(summoned > 0);
    if (summoned > 0) marker.setAnchoredPosition(tabPlace(summoned) + besideTab);
    // If all are locked, the selection is left as it was.
    if (chosen > 0) selectMars(chosen);
}

// Shows the time before taking a second off: from 3, the calls show 3, 2, 1 and 0, and the fourth
// one asks the server.
void MarsView::tick() {
    find<Text>("countDown")
        .setText(fmt::format("(<color=#00ff00>{}</color> 后增加1次)",
                             StringUtil::formatSecondsToString(static_cast<double>(time_), 2)));
    if (time_ <= 0) {
        time_ = 0;
        // Stopped before the request, so that it isn't repeated each second; updateInfo starts the
        // timer again if the reply brings more seconds.
        stopCountdown();
        Msg::zhanshenQuery();
    } else {
        --time_;
    }
}

void MarsView::stopCountdown() {
    Timer::remove(this, &MarsView::tick);
    isCalculation_ = false;
}

void MarsView::selectMars(int k) {
    const auto row = excel::Zhanshen.find(k);
    // A number without a row leaves the display and the selection untouched.
    if (!row) return;
    MarsIndex_ = k;
    // The slots of the war god shown before go back first, as the loop below fills them again.
    releaseSlots();
    find<Text>("MarsInfo/ATKshow/ATKnum").setText(row->zhandouli);
    find<Text>("MarsInfo/txtLifeR").setText(row->life);
    find<Text>("MarsInfo/txtAttackR").setText(row->attack);
    find<Text>("MarsInfo/txtDefenseR").setText(row->defense);
    find<Text>("MarsInfo/txtRevertR").setText(row->recover);
    const auto index = static_cast<std::size_t>(k - 1);
    find<Text>("SummonMars/txtSummonMars")
        .setText(state_[index] == MarsProxy::SUMMONED ? "已召唤" : "召唤战神");

    auto& frame = find<Image>("select");
    frame.setUrl(k == bought ? "UI/Mars/tabMask4" : "UI/Mars/tabMask2");
    frame.node().setAnchoredPosition(tabPlace(k));
    frame.node().SetActive(true);
    // The tip disappears only once the war god that is bought has been summoned.
    find<Node>("imgTips").SetActive(state_[bought - 1] != MarsProxy::SUMMONED);

    for (std::size_t piece = 0; piece < equipGrids_.size(); ++piece)
        equipGrids_[piece]
            .in(find<Node>(fmt::format("MarsInfo/equip{}", piece + 1)))
            .onInit(equipInfos_[index][piece]);

    if (const auto look = excel::playerMonster.find(row->monsterId))
        model_->dress(look->cloth, look->weapon, look->wing);
    else
        model_->dress(0, 0, "");
}

void MarsView::onSummon() {
    // Only the purchase asks for confirmation. Once that war god is unlocked, calling it sends the
    // same request straight away, as for the others.
    if (MarsIndex_ == bought && state_[bought - 1] == MarsProxy::LOCKED) {
        MsgPanel::instance().showVeiw("确定8888元宝购买吗？", [] { Msg::zhanshenCall(bought); });
        return;
    }
    // The server judges the charges and the ingots.
    Msg::zhanshenCall(MarsIndex_);
}

// Ends what onHide leaves running. The listener is removed with the same event and method that
// onShow registered, and the marker stays hidden until updateInfo places it again.
void MarsView::onClose() {
    stopCountdown();
    EventManager::RemoveModuleListener(events::marsUpdateInfo, {this, &MarsView::updateInfo});
    find<Node>("chuzhan").SetActive(false);
    hide();
}

void MarsView::releaseSlots() {
    for (PooledSlot& slot : equipGrids_) slot.release();
}

} // namespace jade
