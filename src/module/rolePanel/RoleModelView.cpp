/*
 * Picks the weapon and clothing out of a worn list, finds their item rows and turns them into
 * pictures that RoleModel draws. onInit dresses the figure and clears the wing, so updateWingMode
 * has to come after it.
 */
#include "module/rolePanel/RoleModelView.h"

#include "module/wing/WingTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

// Empty entries are skipped, and a piece counts only with posId 1. The result points into the
// list, so it is valid only while the list is unchanged.
const ItemPtr* pieceAt(const ItemList& list, Area area) {
    const auto found = std::ranges::find_if(
        list, [area](const ItemPtr& piece) { return piece && piece->bodyId == area && piece->posId == 1; });
    return found == list.end() ? nullptr : &*found;
}

RowPtr<ItemRow> rowAt(const ItemList& list, Area area) {
    const ItemPtr* piece = pieceAt(list, area);
    return piece ? BagManager::getItemDataById((*piece)->id) : nullptr;
}

} // namespace

std::string modelPath(const ItemRow& row, Sex sex) {
    // A model number of 0 or less means no picture for that sex and gives an empty path.
    const int model = row.modelFor(sex);
    return model > 0 ? RoleModel::pictureOf(fmt::to_string(model)) : std::string();
}

std::string_view RoleModelView::defaultBody(Job, Sex sex) {
    return sex == SEX_MAN ? "10005" : "10006";
}

void RoleModelView::onInit(const ItemList* equipList, std::optional<Sex> sex, std::optional<Job> job) {
    updateEquip(equipList, sex, job);
    updateWing("");
}

void RoleModelView::updateEquip(const ItemList* equipList, std::optional<Sex> sex, std::optional<Job> job) {
    const PlayerRecord& hero = PlayerManager::player();
    // Without a list the hero's own is used, and if that is missing too the figure stays as it
    // was.
    const ItemList* list = equipList ? equipList : PlayerManager::equipList();
    if (!list) return;
    const Sex wearer = sex.value_or(hero.sex);
    const Job wearerJob = job.value_or(hero.job);
    updteWeaponMode(rowAt(*list, AREA_WEAPON).get(), wearer, wearerJob);
    updateClothesMode(rowAt(*list, AREA_CLOTHING).get(), wearer, wearerJob);
}

void RoleModelView::updteWeaponMode(const ItemRow* row, Sex sex, Job) {
    updateWeapon(row ? modelPath(*row, sex) : std::string(), sex);
}

void RoleModelView::updateClothesMode(const ItemRow* row, Sex sex, Job job) {
    if (!row) return updateBody(pictureOf(defaultBody(job, sex)));
    // An empty path is not passed on, so the body drawn before stays; the weapon, in contrast, is
    // passed its empty path and vanishes.
    if (const std::string path = modelPath(*row, sex); !path.empty()) updateBody(path);
}

void RoleModelView::updateWingMode(int wingId, Sex sex) {
    const auto wing = wingId > 0 ? excel::Wing.find(wingId) : nullptr;
    const std::string model = wing ? wing->modelFor(sex) : std::string();
    // The table may hold an empty text or "0" for a sex without a wing; both become an empty path,
    // which hides the wing.
    updateWing(model.empty() || model == "0" ? std::string() : pictureOf(model));
}

} // namespace jade
