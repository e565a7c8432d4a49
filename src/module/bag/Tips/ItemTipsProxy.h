#pragma once

#include "engine/core/Color.h"
#include "store/Enums.h"
#include "store/ItemRecord.h"

namespace jade {

struct ItemRow;

/// The constants and small rules that the parts of the item tips share.
namespace ItemTipsProxy {

/// Of a requirement that is met, and of one that is not.
inline constexpr Color activeColor = Color::rgb(0xd1bf89), noActiveColor = Color::rgb(0xff0000);
inline constexpr int maxStart = 12;
inline constexpr std::string_view lightStar = "UI/Common/imgStart", normalStar = "UI/Common/imgStartLight";
inline constexpr std::string_view discardedDes = "绑定物品丢弃会被摧毁您确定要丢弃该物品？";

/// The animation around an icon of this quality.
std::string_view qualityIcon(Quality quality);
/// Empty for a type without a label.
std::string_view propType(ItemType type);
/// The lines under a piece's attributes.
std::vector<std::string> getEquipDec(std::string_view id, const ItemRow& row);
/// False for the areas whose pieces are only ever exchanged for better ones.
bool isShowDismount(Area area);
/// The worn piece to compare an item with: of two rings or bracelets, the weaker. Null when there is none.
ItemPtr wornRival(std::string_view itemId);

} // namespace ItemTipsProxy
} // namespace jade
