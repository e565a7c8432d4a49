/*
 * Fills the mine window from the single "kuangdong" row. Building it places the reward cells once
 * and keeps the exchange text as a template; refUi then refills that template with the current
 * counts. The exchange and the way in are only requested here, by message.
 */
#include "module/huodong/KuangdongPanel.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/huodong/MineTables.h"
#include "store/ActivityManager.h"
#include "store/BagManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto enough = "00FF00FF", lacking = "FF0000FF";

RowPtr<KuangdongRow> mine() {
    return excel::huodong::kuangdong.at("kuangdong");
}

} // namespace

void KuangdongPanel::onInit() {
    find<Button>("close").setClick(this, &KuangdongPanel::hide);
    find<Button>("kuangdong/exchange/Button").setClick([] { Msg::kuangdongExChange(); });
    find<Button>("kuangdong/into/Button").setClick(this, &KuangdongPanel::onInto);

    const auto row = mine();
    for (std::size_t i = 0; i < row->exItem.size(); ++i) {
        // Holders are named from item1 on; a reward without a holder in the prefab is passed over.
        Node* holder = node().find(fmt::format("kuangdong/exchange/item{}", i + 1));
        if (!holder) continue;
        Grid& cell = Grid::create();
        holder->addChild(cell);
        cell.onInit(GridSlotData::of(row->exItem[i]));
        holder->SetActive(true);
    }
    Node& preview = find<Node>("kuangdong/into/Panel");
    Node& original = find<Node>("kuangdong/into/Panel/item");
    // Clears the active children. The item node that is cloned below is a child of this panel too,
    // so it has to be inactive in the prefab to survive.
    for (Node* child : preview.children())
        if (child->GetActive()) child->destroy();
    for (const RewardItem& item : row->intoShow) {
        Node& copy = original.clone();
        preview.addChild(copy);
        copy.SetActive(true);
        Grid& cell = Grid::create();
        copy.addChild(cell);
        cell.onInit(GridSlotData::of(item));
    }
    // Must be read before refUi first runs, since that overwrites the text and its places to fill.
    des_ = find<Text>("kuangdong/exchange/des").text();
}

void KuangdongPanel::refUi() {
    const auto row = mine();
    // With a cost of 10, owning 10 shows green and 9 red; the exchanges left turn red at 0.
    const std::int64_t owned = BagManager::getPropExistTotal(row->consume.itemId);
    const int left = ActivityManager::getKuangdongNum();
    find<Text>("kuangdong/exchange/des")
        .setText(fillFormat(des_, row->consume.cnt,
                            colored(owned, owned >= row->consume.cnt ? enough : lacking),
                            colored(left, left > 0 ? enough : lacking)));
    find<Text>("kuangdong/into/des").setText(excel::ActivityMgr.at("zskd")->time_desc + "开启钻石矿");
}

void KuangdongPanel::onInto() {
    Msg::kuangdongInto();
    hide();
}

} // namespace jade
