/*
 * Sorts the recipes of the hero's class into a tree of groups and sections and shows one section
 * at a time. A tab fills the section toggles, and the chosen toggle fills the recipe cells. The
 * cells and the red dots take their counts from usableMaterial, so they agree on what can be made.
 * A bag change recounts in place and leaves the lists and the selection as they are.
 */
#include "module/combination/CombinationPanel.h"

#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/ModuleRemindManager.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "store/StoreEvents.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// The position is the group number less one: group 2 is "God".
constexpr std::string_view tabToggles[] = {"BuildUp", "God", "Dragon"};

bool isLevelRecipe(const EquipCompundRow& row) {
    return row.conditionType == 1;
}

/// "50-59", or the one level.
std::string rangeText(const std::vector<int>& level) {
    // {50, 59} gives "50-59" and {60} gives "60". The list must not be empty, since at(0) would
    // throw; updateHaveNum checks this first.
    return level.size() >= 2 ? fmt::format("{}-{}", level[0], level[1]) : fmt::format("{}", level.at(0));
}

// With 5 needed, 4 in the bag are written in red and 5 in green.
std::string haveText(std::int64_t count, int needed) {
    return fmt::format("件（现有：<color={}>{}件</color>）", count < needed ? "#ff0000" : "#00ff00", count);
}

/// What a recipe makes, in the colour of its quality, with the level or the rebirths that wearing it takes.
std::string productName(const std::string& equipId) {
    const auto row = BagManager::getItemDataById(equipId);
    if (!row) return "";
    // Rebirths take precedence: a piece with 2 rebirths and level 80 reads "2转", and the level
    // goes unmentioned.
    const std::string need =
        row->rebirth != 0 ? fmt::format("{}转", row->rebirth) : fmt::format("{}级", row->equipLevel);
    return fmt::format("{}  {}", colored(row->name, BagManager::getItemColor(equipId).hex), need);
}

} // namespace

void CombinationItem::onInit(const RowPtr<EquipCompundRow>& data, const std::string& equipId) {
    data_ = data;
    equipId_ = equipId;
    find<Button>("BuildUp").setClick(this, &CombinationItem::onEquipCompoundClick);
    result_.in(find<Node>("resultGrid")).onInit({.id = equipId, .cnt = 0});
    find<Text>("txtName").setText(productName(equipId));
    find<Text>("txt3").setText(data->equipNum);
    // Has to follow the storing of data_, from which it reads the recipe.
    updateHaveNum();
    Node& place = find<Node>("materialGrid");
    place.SetActive(!data->equipItem.empty());
    if (!data->equipItem.empty()) material_.in(place).onInit({.id = data->equipItem, .cnt = 0});
}

void CombinationItem::updateHaveNum() {
    const EquipCompundRow& data = *data_;
    haveNum_ = CombinationPanel::usableMaterial(data);
    auto& line = find<Text>("txtDescribe3");
    // A level recipe names its level range and any other recipe names its material. The line is
    // hidden where the recipe has neither.
    if (isLevelRecipe(data)) {
        line.SetActive(!data.level.empty());
        if (!data.level.empty())
            line.setText(fmt::format("任意{}级装备{}{}", rangeText(data.level), data.equipNum,
                                     haveText(haveNum_, data.equipNum)));
    } else if (data.equipItem.empty()) {
        line.SetActive(false);
    } else {
        line.SetActive(true);
        if (const auto material = BagManager::getItemDataById(data.equipItem))
            line.setText(
                fmt::format("{}{}{}", material->name, data.equipNum, haveText(haveNum_, data.equipNum)));
    }
    auto& score = find<Text>("txtScoreNum");
    // A recipe without a score cost hides this line. With a cost of 300, a score of 300 is already
    // green.
    score.SetActive(data.digsScore > 0);
    if (data.digsScore > 0) {
        const bool isEnough = PlayerManager::player().digsscore >= data.digsScore;
        score.setText(
            fmt::format("宝藏积分：<color={}>{}</color>", isEnough ? "#00ff00" : "#ff0000", data.digsScore));
    }
}

void CombinationItem::onEquipCompoundClick() {
    const int day = static_cast<int>(PlayerManager::serverDay());
    // A startDay of 5 opens the hint and sends nothing on day 3, and lets the click through on day
    // 5. A startDay of 0 sets no limit.
    if (data_->startDay != 0 && data_->startDay > day) {
        if (CombinationPanel* window = CombinationPanel::ifShown())
            window->showCombinationMsg(data_->startDay);
        return;
    }
    // Uses the count of the last updateHaveNum, which bag changes renew while the window is shown.
    if (haveNum_ >= data_->equipNum)
        Msg::equipCompound(equipId_);
    else
        Tip::show("材料不足!");
}

void CombinationItem::recoveryGrid() {
    result_.release();
    material_.release();
}

void SuitItem::onInit(const RecipeSection& data) {
    section_ = data;
    find<Text>("txtSuit").setText(data.name);
    node().get<Toggle>().setClick(this, &SuitItem::tabClick);
    Node& red = find<Node>("red");
    // onInit runs again whenever the tab is filled, so the dot is created only if there is none;
    // otherwise dots would pile up.
    if (red.children().empty()) ModuleRemindManager::createDot(red);
    setRedDot(false);
}

void SuitItem::setRedDot(bool isShow) {
    find<Node>("red").SetActive(isShow);
}

void SuitItem::tabClick(bool flag) {
    // The toggle also reports being switched off, which must not select its section.
    if (!flag) return;
    if (CombinationPanel* window = CombinationPanel::ifShown()) window->selectSuitItem(section_.sectionId);
}

std::int64_t CombinationPanel::usableMaterial(const EquipCompundRow& row) {
    if (isLevelRecipe(row)) {
        if (row.level.empty()) return 0;
        // {50, 59} passes 59 as the upper bound, while {60} passes none. The empty list has
        // already returned 0, so level[0] exists.
        const std::optional<int> maxLv = row.level.size() >= 2 ? std::optional(row.level[1]) : std::nullopt;
        return static_cast<std::int64_t>(BagManager::getEuqipLevePeriod(row.level[0], maxLv).size());
    }
    return row.equipItem.empty() ? 0 : BagManager::getEuqipCompose(row.equipItem);
}

bool CombinationPanel::isEnoughNum(const EquipCompundRow& cItemData) {
    return usableMaterial(cItemData) >= cItemData.equipNum;
}

bool CombinationPanel::isEnoughNumByItem(const std::vector<Recipe>& items) {
    // A section with no recipes gives false and stays unlit.
    return std::ranges::any_of(items, [](const Recipe& recipe) { return isEnoughNum(*recipe.row); });
}

void CombinationPanel::onInit() {
    for (int group = 1; group <= 3; ++group) tabs_.add(group, find<Toggle>(tabToggles[group - 1]));
    find<Button>("Close").setClick(this, &CombinationPanel::hide);
    find<Button>("imgHindBg/btnHintOk").setClick(this, [this] { find<Node>("imgHindBg").SetActive(false); });
    find<Node>("imgHindBg").SetActive(false);
    readRecipes();
}

void CombinationPanel::readRecipes() {
    // Remembered so that onShow can tell when the tree belongs to another class.
    recipesClass_ = PlayerManager::player().job;
    tree_.clear();
    for (const auto& [equipId, row] : excel::equipCompund) {
        if (row->job != JOB_ANY && row->job != recipesClass_) continue;
        if (!BagManager::getItemDataById(equipId)) {
            Log::error("The synthesis recipe {} makes a piece that the catalogue lacks; it is left out",
                       equipId);
            continue;
        }
        // The first recipe of a group or section creates its entry. Each recipe writes the
        // section's name again, so the last one read decides it.
        RecipeSection& section = tree_[row->group][row->sectionId];
        section.sectionId = row->sectionId;
        section.name = row->filterName;
        section.recipes.push_back({equipId, row});
    }
    // Sorted once after all rows are in. The sort is not stable, so recipes with equal sortId have
    // no fixed order between them.
    for (auto& [group, sections] : tree_)
        for (auto& [sectionId, section] : sections)
            std::ranges::sort(section.recipes, {}, [](const Recipe& recipe) { return recipe.row->sortId; });
}

void CombinationPanel::onShow() {
    // A role of another class has other recipes.
    if (PlayerManager::player().job != recipesClass_) readRecipes();
    tabs_.select(1);
    listenWhileShown(events::BagChangeNotify, {this, &CombinationPanel::updateCombinationItem});
}

void CombinationPanel::onHide() {
    recoveryGrid();
}

void CombinationPanel::recoveryGrid() {
    cells_.clear();
}

void CombinationPanel::tabClick(int index) {
    // Set before any section is selected, because selectSuitItem looks in the group stored here.
    group_ = index;
    // Indexing adds an empty group if the class has no recipes there; the list then shows no
    // sections and the cells are cleared below.
    const auto& sections = tree_[index];
    Node& list = find<Node>("suitList/Viewport/Content");
    sections_.show(list, sections.size());
    std::size_t at = 0;
    for (const auto& [sectionId, section] : sections) {
        // Cells follow the map's ascending section ids. updateCombinationItem counts on the same
        // order to match dots with sections.
        SuitItem& item = sections_.at(at++);
        item.onInit(section);
        item.setRedDot(isEnoughNumByItem(section.recipes));
    }
    if (sections.empty()) return cells_.clear();
    auto& first = sections_.at(0).node().get<Toggle>();
    // A toggle that is already on has no change to report, so its section is selected directly.
    // Otherwise switching it on selects the section through SuitItem::tabClick.
    if (first.isOn())
        selectSuitItem(sections.begin()->first);
    else
        first.setIsOn(true);
}

void CombinationPanel::selectSuitItem(int sectionId) {
    sectionId_ = sectionId;
    const auto& sections = tree_[group_];
    const auto section = sections.find(sectionId);
    // Stands in for a section that the group lacks, which then shows no cells. It is a named local
    // because the reference below must not outlive it.
    const std::vector<Recipe> none;
    const std::vector<Recipe>& recipes = section != sections.end() ? section->second.recipes : none;
    Node& list = find<Node>("combinationList/Viewport/Content");
    cells_.resize(list, recipes.size());
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        CombinationItem& cell = cells_.at(index);
        cell.onInit(recipes[index].row, recipes[index].equipId);
        cell.SetActive(true);
    }
}

void CombinationPanel::showCombinationMsg(int day) {
    const auto& sections = tree_[group_];
    // The hint names the section selected last, or no section if the group does not contain it.
    const auto section = sections.find(sectionId_);
    const std::string name = section != sections.end() ? section->second.name : "";
    find<Node>("imgHindBg").SetActive(true);
    find<Text>("imgHindBg/txtHint").setText(fmt::format("开服第{}天开启{}", day, name));
}

void CombinationPanel::updateCombinationItem() {
    // Only counts and dots change here, so the player's tab and section stay selected.
    for (CombinationItem* cell : cells_.cells()) cell->updateHaveNum();
    const auto& sections = tree_[group_];
    std::size_t at = 0;
    for (const auto& [sectionId, section] : sections)
        sections_.at(at++).setRedDot(isEnoughNumByItem(section.recipes));
}

} // namespace jade
