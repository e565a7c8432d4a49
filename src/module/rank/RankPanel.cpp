/*
 * Choosing a tab clears the header texts, stops the list and sends a request. The reply comes in
 * through updateView, which keeps the records and restarts the list, and the list then has
 * updateCb fill its rows by place. selectIndex_ ties these steps together: it is set before the
 * request goes out, compared when a reply comes and read for each row. One menu node serves all
 * the rows, so it is moved beside the tapped row and hidden again by a scroll or a change of
 * board.
 */
#include "module/rank/RankPanel.h"

#include "component/LoopLayoutGroup.h"
#include "component/Widgets.h"
#include "module/friend/FriendMenuBut.h"
#include "store/FriendManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr float rowHeight = 84;
constexpr float menuX = 560;

struct Board {
    RankType type;
    std::string_view tab, valueTitle, hint;
};

constexpr Board boards[] = {
    {RankType::Level, "LVranking", "等级", "此榜根据玩家的等级排行"},
    {RankType::Warrior, "ZSranking", "攻击力", "此榜根据玩家的物理攻击排行"},
    {RankType::Master, "FSranking", "攻击力", "此榜根据玩家的魔法攻击排行"},
    {RankType::Taoist, "DSranking", "攻击力", "此榜根据玩家的道术攻击排行"},
    {RankType::Wing, "CBranking", "翅膀阶数", "此榜根据玩家的翅膀阶数排行"},
    {RankType::GodSuit, "SZranking", "神装", "此榜根据玩家的套装等级排行"},
};

const Board& boardOf(RankType type) {
    // The result of the search is used unchecked, so a new RankType needs its entry in `boards`
    // before it can be chosen.
    return *std::ranges::find(boards, type, &Board::type);
}

} // namespace

void RankPanel::onInit() {
    Node& view = find<Node>("rankingSz");
    list_ = LoopLayoutGroup::create<RankItem>(view, rowHeight, 0, {this, &RankPanel::updateCb});
    list_->setPadding(3, 5);
    view.get<ScrollView>().onValueChanged.add({this, &RankPanel::onScrollRectChanged});
    for (const Board& board : boards) tabs_.add(board.type, find<Toggle>(board.tab));
    find<Button>("Close").setClick(this, &RankPanel::hide);

    menuBody_ = find<Node>("menuBody");
    menuButton_ = FriendMenuBut::create();
    menuButton_->onInit(FriendManager::MENU_LIST.front());
    menuBody_->addChild(*menuButton_);
}

void RankPanel::onShow() {
    selectIndex_.reset();
    tabs_.select(RankType::Level);
}

void RankPanel::onHide() {
    selectIndex_.reset();
    list_->stopLayoutGroup();
}

void RankPanel::tabClick(RankType board) {
    // An empty selection differs from every board, so the first choice after a showing passes,
    // while the board already chosen is not asked for twice.
    if (GetActive() && board != selectIndex_) onSelectTabByIndex(board);
}

void RankPanel::onSelectTabByIndex(RankType board) {
    selectIndex_ = board;
    find<Text>("txtSZTitle").setText(boardOf(board).valueTitle);
    find<Text>("txthint").setText(boardOf(board).hint);
    find<Text>("txtrankingnum").setText("");
    find<Node>("empty").SetActive(false);
    menuBody_->SetActive(false);
    list_->stopLayoutGroup();
    Msg::rankRank(board);
}

void RankPanel::updateView(std::vector<server::RankRecord> list, std::int64_t selfRank, RankType rankType) {
    // A closed window has no selection, so a reply that comes after closing stops here too.
    if (rankType != selectIndex_) return;
    find<Text>("txtrankingnum").setText(selfRank == 0 ? "未上榜" : std::to_string(selfRank));
    find<Node>("empty").SetActive(list.empty());
    // The records must be in place before the list restarts, as updateCb reads them from here.
    data_ = std::move(list);
    list_->setMaxCarp(data_.size());
    list_->resetLayoutGroup();
}

void RankPanel::updateCb(RankItem& item, int place) const {
    // Places count from 1 and the vector from 0, so place 1 reads record 0. A missing selection or
    // a place past the end throws.
    item.onInit(selectIndex_.value(), data_.at(static_cast<std::size_t>(place - 1)), place);
}

void RankPanel::onItemClick(const MenuUserData& record, const Node& row) {
    // Just the height follows the row: its centre is brought from world space into this window's
    // space, while x is fixed.
    menuBody_->setPos(menuX, node().toLocal(row.worldRect().center()).y);
    menuButton_->setUserData(record);
    menuBody_->SetActive(true);
}

void RankPanel::onScrollRectChanged() {
    menuBody_->SetActive(false);
}

} // namespace jade
