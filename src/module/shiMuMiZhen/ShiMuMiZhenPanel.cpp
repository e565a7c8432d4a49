/*
 * Lists the rank rewards once from the table and keeps the hero's rank, on which the button's
 * action depends. Each opening clears the rank and asks for it again, and `updateMyRankd` takes
 * the answer.
 */
#include "module/shiMuMiZhen/ShiMuMiZhenPanel.h"

#include "component/Widgets.h"
#include "module/shiMuMiZhen/MiZhenRankItem.h"
#include "wire/Msg.h"

namespace jade {

void ShiMuMiZhenPanel::onInit() {
    Node& list = find<Node>("rankView/rankBody/rankContent");
    for (const auto& [key, row] : excel::huodong::MiZhenReward) {
        MiZhenRankItem& line = MiZhenRankItem::create();
        list.addChild(line.node());
        line.onInit(*row);
    }
    rememberPosition();
    find<Button>("closeBtn").setClick([this] { onHideEff(); });
    find<Button>("rankView/Dengji").setClick(this, &ShiMuMiZhenPanel::onEnterBoss);
}

void ShiMuMiZhenPanel::showViewByJob(NpcJob) {
    find<Node>("rankView").SetActive(true);
    myRank = 0;
    find<Text>("rankView/txtNowRank").setText("");
    Msg::mizhenRank();
    onShowEff();
}

// The caption follows the same test as `onEnterBoss`: rank 0 offers registration, any other rank
// the chamber. Change both together.
void ShiMuMiZhenPanel::updateMyRankd(std::int64_t rank) {
    myRank = rank;
    find<Text>("rankView/txtNowRank")
        .setText(rank == 0 ? "还未登记" : fmt::format("我的名次：第 {} 名", rank));
    find<Text>("rankView/Dengji/txt14").setText(rank == 0 ? "登记排名" : "进入密室");
}

void ShiMuMiZhenPanel::onEnterBoss() const {
    if (myRank == 0) return Msg::mizhenCheckIn();
    Msg::mizhenBossEnter();
}

} // namespace jade
