#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

namespace jade {

/// A row of the catalogue. Items and equipment share the type, so that a reader need not know which an id
/// names: the fields of the other kind are 0 or empty. Look rows up with `BagManager::getItemDataById`.
struct ItemRow : AttrRow {
    std::string name;
    std::string icon;
    Quality quality = QUALITY_WHITE;
    bool color = false; ///< The quality frame is animated, if it is red or orange.
    ItemType type = TYPE_PROP;
    int rebirth = 0; ///< The rebirths needed. When not 0, it is shown in place of the level.
    std::string description;
    std::int64_t donate = 0; ///< The guild contribution that it is worth; 0 when it cannot be donated.
    std::string audio;
    std::string dropIcon;
    std::string dropEffect;

    // Items.
    int level = 0;
    std::string sourceDes;
    std::string group;       ///< Items of one group share their daily uses.
    int canUseCntPerDay = 0; ///< 0 for no limit.
    bool canUseBatch = false;
    std::vector<Literal> clickClosure; ///< The use action's name and its arguments; empty when it has no use.
    bool red = false;                  ///< The bag marks it with a red dot while it can be used.
    bool fastUse = false;              ///< Offered for use as it enters the bag.
    bool quick = false;                ///< May go on the quick bar.
    int coolCD = 0;
    bool onlyOnce = false;

    // Equipment. Its base attributes are the AttrRow.
    Area areaOfBody = AREA_NONE;
    Job jobId = JOB_ANY;
    Sex sex = SEX_ANY;
    int equipLevel = 0;
    EquipType equipType = EquipType::Ordinary;
    int maxStars = 0;
    int initStars = 0; ///< The stars of a furnace piece within its tier.
    int ghostNum = 0;  ///< The spirit levels that it can take.
    bool isBaptize = false;
    std::string descriptionTwo;
    int modelId = 0; ///< 0 for none.
    int femodelId = 0;

    // Only a server reads these.
    std::vector<Literal> spobj; ///< What a use does, in the form of `clickClosure`.
    std::int64_t maxStackNumber = 1;
    int bindType = 0;
    int rebornHpRate = 0;

    bool isEquip() const { return type == TYPE_EQUIP; }
    bool suits(Job wearer) const { return jobId == JOB_ANY || jobId == wearer; }
    bool suits(Sex wearer) const { return sex == SEX_ANY || sex == wearer; }
    /// The upper half of the attack that counts for a class.
    std::int64_t maxAttack(Job wearer) const { return attackProperty(wearer).depend()->of(*this); }
    int modelFor(Sex wearer) const { return wearer == SEX_MAN ? modelId : femodelId; }
    std::string iconPath() const { return "UI/Icon/Items/" + icon; }

    ROW_FIELDS_WITH_BASE(AttrRow, name, icon, quality, color, type, rebirth, description, donate, audio,
                         dropIcon, dropEffect, level, sourceDes, group, canUseCntPerDay, canUseBatch,
                         clickClosure, red, fastUse, quick, coolCD, onlyOnce, areaOfBody, jobId, sex,
                         equipLevel, equipType, maxStars, initStars, ghostNum, isBaptize, descriptionTwo,
                         modelId, femodelId, spobj, maxStackNumber, bindType, rebornHpRate)
};
using EquipItemRow = ItemRow;

namespace excel {
inline constexpr Table<std::string, ItemRow> Item{"Item"};
inline constexpr Table<std::string, EquipItemRow> equipItem{"equip/equipItem"};
} // namespace excel

/// The items that stand for the currencies and for experience in rewards and prices.
namespace ItemId {
inline constexpr std::string_view gold = "item_gold";
inline constexpr std::string_view bindGold = "item_bindgold";
inline constexpr std::string_view money = "item_money";
inline constexpr std::string_view bindMoney = "item_bindmoney";
inline constexpr std::string_view exp = "item_exp";
} // namespace ItemId

} // namespace jade
