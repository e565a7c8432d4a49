/*
 * Shows the title collection from the server's list of owned titles and the worn one.
 * chenghaoQuery stores the reply, sums the attributes of the owned titles and rebuilds the cells,
 * which ends in selecting one of them. Selecting a cell moves the shared frame to it, lists its
 * attributes and sets up the wear button. That button only sends a request, and the reply comes
 * round through chenghaoQuery again.
 */
#include "module/titleSystem/TitleSystemPanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/ui/Canvas.h"
#include "module/chenghao/ChenghaoTables.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

constexpr auto owned = "<color=#00FF00FF>已获得</color>";
constexpr auto notOwned = "<color=#FF0000FF>未获得</color>";
constexpr std::size_t linesWithoutBar = 5;

/// A sum of rates in parts per 10000 as a percentage, without trailing zeros: 250 is "2.5%".
std::string percentOf(std::int64_t parts) {
    return fmt::format("{}%", static_cast<double>(parts) / 100);
}

std::string range(std::int64_t low, std::int64_t high) {
    return fmt::format("{}-{}", low, high);
}

} // namespace

void TitleItem::onInit(const std::string& key, const ChenghaoRow& row, bool isOwned, Callback<> onSelect) {
    node().setName(key);
    find<Text>("txtCondition").setText(row.condition);
    find<Text>("txtState").setText(isOwned ? owned : notOwned);
    find<Image>("imgTitle/picture").setUrl("UI/Title/" + row.picture);
    find<Button>("imgTitle").setClick(std::move(onSelect));
    Node& holder = find<Node>("imgTitle/effect");
    const std::string sheet = fmt::format("Effect/{}", row.modelId);
    // A cell that still has its sprite loads the new sheet into it; only a cell without one starts
    // another.
    if (effect_) {
        effect_->load(sheet, 1.0);
    } else {
        effect_ = UISprite::playOn(holder, sheet, 1.0);
    }
}

// Gives the light back to its pool. The exchange empties effect_ first, so the cell keeps no hold
// on a pooled sprite and a second call does nothing.
void TitleItem::clearData() {
    if (const Ref<UISprite> effect = std::exchange(effect_, {})) PoolManager::push(TYPE_UI_SPRITE, *effect);
}

// Lengths are in UTF-8 bytes. Six bytes are taken as two Chinese characters of three bytes each
// and split after the first; eight as two ASCII letters followed by two such characters, split
// after the letters. Another mix of the same length could be cut inside a character.
std::string TitleSystemPanel::spacedName(std::string_view name) {
    if (name.size() == 6) return fmt::format("{}       {} ：", name.substr(0, 3), name.substr(3));
    if (name.size() == 8) return fmt::format("{}   {} ：", name.substr(0, 2), name.substr(2));
    return fmt::format("{} ：", name);
}

void TitleSystemPanel::chenghaoQuery(const std::vector<std::string>& list, const std::string& nowId) {
    TitleSystemPanel& window = instance();
    window.titleList_ = list;
    window.nowId_ = nowId;
    // The same ids as a set, for the lookups of ownership; it must be filled before the cells are
    // built, as their state and order depend on it.
    window.list_ = {list.begin(), list.end()};
    window.refreshUI();
    window.createtTitleItem();
}

void TitleSystemPanel::onInit() {
    find<Button>("Close").setClick(this, [this] { hide(); });
    lines_ = RowList(find<Node>("propretyScroll/Viewport/Content/line"));
    frame_ = find<Node>("imgSelect");
    find<ScrollView>("propretyScroll").scrollToTop();
}

void TitleSystemPanel::refreshUI() {
    AttrBlock sum;
    for (const std::string& id : titleList_) {
        const auto row = excel::Chenghao.findOrLog(id);
        // An owned id without a row adds nothing to the sum, and the rest still count.
        if (!row) continue;
        // Pointers to members let one loop add every field shown below; a new total needs its
        // field in this list as well as its own text.
        for (auto member :
             {&AttrBlock::wugongMin, &AttrBlock::wugongMax, &AttrBlock::mogongMin, &AttrBlock::mogongMax,
              &AttrBlock::daogongMin, &AttrBlock::daogongMax, &AttrBlock::maxHp, &AttrBlock::wumian,
              &AttrBlock::momian, &AttrBlock::shanbi, &AttrBlock::pkHarm, &AttrBlock::pkAvoid})
            sum.*member += (*row).*member;
    }
    find<Text>("totalAttr/txtHp").setText(sum.maxHp);
    find<Text>("totalAttr/txtWugong").setText(range(sum.wugongMin, sum.wugongMax));
    find<Text>("totalAttr/txtMogong").setText(range(sum.mogongMin, sum.mogongMax));
    find<Text>("totalAttr/txtDaogong").setText(range(sum.daogongMin, sum.daogongMax));
    find<Text>("totalAttr/txtShanbi").setText(sum.shanbi);
    find<Text>("totalAttr/txtWumian").setText(sum.wumian);
    find<Text>("totalAttr/txtMomian").setText(sum.momian);
    find<Text>("totalAttr/txtPkHarm").setText(percentOf(sum.pkHarm));
    find<Text>("totalAttr/txtPkAvoid").setText(percentOf(sum.pkAvoid));
}

void TitleSystemPanel::createtTitleItem() {
    struct Listed {
        std::string key;
        RowPtr<ChenghaoRow> row;
        bool isOwned;
    };
    std::vector<Listed> rows;
    for (const auto& [key, row] : excel::Chenghao) rows.push_back({key, row, list_.contains(key)});
    // False sorts before true, so owned titles lead: an owned title of order 5 gives (false, 5)
    // and precedes an unowned one of order 1, (true, 1). Equal pairs keep the table's order.
    std::ranges::stable_sort(rows, {},
                             [](const Listed& title) { return std::pair(!title.isOwned, title.row->order); });

    // Out of the cells before they go back to their pool.
    node().addChild(*frame_);
    frame_->SetActive(false);
    cells_.clear();
    // onShow resets this to 0, so it is 1 during the first fill after the window is shown.
    ++count_;

    Node& content = find<Node>("titleList/Viewport/Content");
    for (const Listed& title : rows) {
        // A title without a picture gets no cell, though it still counts in the totals when owned.
        if (title.row->picture.empty()) continue;
        TitleItem& cell = cells_.add(content);
        // The key is copied into the handler, because rows is gone by the time of a click.
        cell.onInit(title.key, *title.row, title.isOwned,
                    {this, [this, key = title.key] { refreshTitleProprety(key); }});
        SelectedBoxList_[title.key] = cell;
    }
    // The first reply since the window was shown starts on the first title; later ones stay on the title
    // just worn or taken off.
    if (cells_.empty()) return;
    // The call does the selecting as well as the test; if the title last sent has no usable cell,
    // the first one is selected instead.
    if (count_ > 1 && sendId_ && refreshTitleProprety(*sendId_)) return;
    // The cell's node was named after its title's key in onInit, so the name serves as the id.
    refreshTitleProprety(cells_.at(0).node().name());
}

bool TitleSystemPanel::refreshTitleProprety(const std::string& id) {
    const auto cell = SelectedBoxList_.find(id);
    const auto row = excel::Chenghao.find(id);
    // Everything is checked before anything is drawn, so a false result leaves the current
    // selection as it was.
    if (cell == SelectedBoxList_.end() || !cell->second || !cell->second->GetActive() || !row) return false;
    selectedId_ = id;
    cell->second->node().addChildAt(*frame_, 0);
    frame_->SetActive(true);

    createPropretyItem(*row);

    auto& button = find<Button>("btnShow");
    const bool isOwned = list_.contains(id);
    // Only an owned title can be worn, so for the others the button is disabled and its image lets
    // hits through.
    button.interactable = isOwned;
    button.setDisable(!isOwned, true);
    find<Image>("btnShow").takesHits = isOwned;
    find<Text>("btnShow/Text").takesHits = false;
    find<Text>("btnShow/Text").setText(isOwned && id == nowId_ ? "隐  藏" : "显  示");
    button.setClick(this, [this, id] { onButtonClick(id); });
    return true;
}

void TitleSystemPanel::createPropretyItem(const ChenghaoRow& row) {
    const AttrLines entries = attr::excelAttrToStr(row);
    lines_.clear();
    find<CanvasGroup>("propretyScroll/Scrollbar").alpha = entries.size() > linesWithoutBar ? 1.0f : 0.0f;
    for (const AttrLine& entry : entries) {
        // Attributes that the title does not raise are left out of the list.
        if (entry.number == "0") continue;
        Node& line = lines_.add();
        line.find<Text>("txtName").setText(spacedName(entry.name));
        line.find<Text>("txtValue").setText(entry.number);
    }
}

void TitleSystemPanel::onButtonClick(const std::string& id) {
    // Remembered so that the reply, which rebuilds every cell, can return to this title.
    sendId_ = id;
    if (id == nowId_) {
        Msg::chenghaoPutOff(id);
    } else {
        Msg::chenghaoPutOn(id);
    }
}

} // namespace jade
