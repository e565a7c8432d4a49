// BagManager's look-up of items, and the names and colours that go with their rows.

#include "store/BagManager.h"

#include "component/Grid.h"

namespace jade {
namespace {

// Indexed by quality, counted from QUALITY_WHITE. Each entry holds one colour in two notations
// that must be changed together: 0.5372 of 255 is 137, the 89 in "0089FFFF".
constexpr std::array<ItemColor, 6> qualityColors{{
    {{1, 1, 1}, "FFFFFFFF"},
    {{0.0039f, 0.9568f, 0.2235f}, "01F439FF"},
    {{0, 0.5372f, 1}, "0089FFFF"},
    {{0.796f, 0.3333f, 1}, "CB55FFFF"},
    {{1, 0.0941f, 0.0117f}, "FF1803FF"},
    {{1, 0.5333f, 0.0666f}, "FF8811FF"},
}};

const ItemColor& colorOf(int quality) {
    // Checked before the subtraction and the cast, because a quality below white would turn into a
    // huge index and make `at` throw.
    const bool isKnown = quality >= QUALITY_WHITE && quality <= QUALITY_ORANGE;
    return qualityColors.at(isKnown ? static_cast<std::size_t>(quality - QUALITY_WHITE) : 0);
}

std::string_view nameOf(int code, std::initializer_list<std::string_view> namesFrom0) {
    // The signed size keeps the comparison with a code sound. The views refer to string literals,
    // so they outlive the list.
    return code >= 0 && code < std::ssize(namesFrom0) ? namesFrom0.begin()[code] : "";
}

} // namespace

void BagManager::init() {
    Grids::instance().getItemDataById = [](const std::string& id) -> std::optional<Grids::ItemLook> {
        const auto row = getItemDataById(id);
        // An id in neither table yields no look at all, unlike getItemColor, which falls back to
        // white.
        if (!row) return std::nullopt;
        return Grids::ItemLook{row->icon, row->quality, row->color};
    };
}

RowPtr<ItemRow> BagManager::getItemDataById(std::string_view id) {
    // Equipment is searched first, so its row wins if both tables have the id.
    if (auto equipment = excel::equipItem.find(id)) return equipment;
    return excel::Item.find(id);
}

ItemColor BagManager::getItemColor(std::string_view id) {
    const auto row = getItemDataById(id);
    return colorOf(row ? row->quality : QUALITY_WHITE);
}

Color BagManager::colorName(int quality) {
    return colorOf(quality).color;
}

std::string_view BagManager::colorValue(int quality) {
    return colorOf(quality).hex;
}

std::string_view BagManager::equipEnumname(int area) {
    // The place in the list is the code, so a new name may only be appended. Codes 19 and 20 share
    // a name, and 22 yields an empty text.
    return nameOf(area,
                  {"",     "武器", "头盔", "项链", "戒指", "勋章", "衣服", "鞋子", "腰带", "手镯", "护肩",
                   "护膝", "面甲", "吊坠", "魂珠", "血符", "护盾", "宝石", "玉佩", "特戒", "特戒", "时装"});
}

std::string_view BagManager::jobEnumname(int job) {
    return nameOf(job, {"不限", "战士", "法师", "道士"});
}

std::string_view BagManager::sexEnumname(int sex) {
    return nameOf(sex, {"不限", "男", "女"});
}

std::string_view BagManager::getCurrencyIcon(std::string_view itemId) {
    if (itemId == ItemId::gold) return "gold";
    if (itemId == ItemId::bindGold) return "bindGold";
    if (itemId == ItemId::money) return "money";
    if (itemId == ItemId::bindMoney) return "bindMoney";
    return "";
}

bool BagManager::isNotFurnace(Area areaOfBody) {
    // The range test needs the enumerators from AREA_SOUL_BEAD to AREA_JADE to stay consecutive;
    // the medal is tested apart from them.
    return areaOfBody != AREA_MEDAL && (areaOfBody < AREA_SOUL_BEAD || areaOfBody > AREA_JADE);
}

bool BagManager::isSameEquip(const ItemPtr& a, const ItemPtr& b) {
    // Two nulls are not the same piece. A worn piece never equals one that is not worn, and two
    // worn copies of one item differ by position.
    if (!a || !b || a->id != b->id || a->isWorn() != b->isWorn()) return false;
    return a->isWorn() ? a->posId == b->posId : a->index == b->index;
}

} // namespace jade
