#pragma once

#include "component/display/RoleModel.h"
#include "store/Enums.h"
#include "store/ItemRecord.h"

namespace jade {

struct ItemRow;

/// The dressed figure of a character: turns equipment rows, a class, a sex and a wing level into the pictures
/// of the three parts. Outfits are not its business; whoever shows them hands their rows in.
class RoleModelView : public RoleModel {
public:
    static RoleModelView& create() { return build<RoleModelView>(); }

    /// Absent arguments mean the hero's. Dresses the figure, in the default body without clothes, and takes
    /// its wing off.
    void onInit(const ItemList* equipList = nullptr, std::optional<Sex> sex = {},
                std::optional<Job> job = {});
    /// The weapon and the clothes of a worn list; without a list nothing changes.
    void updateEquip(const ItemList* equipList = nullptr, std::optional<Sex> sex = {},
                     std::optional<Job> job = {});
    /// Without a row, or a model for the sex, the weapon is hidden.
    void updteWeaponMode(const ItemRow* row, Sex sex, Job job);
    /// Without a row the default body shows; a row without a model for the sex leaves the body as it is.
    void updateClothesMode(const ItemRow* row, Sex sex, Job job);
    /// Level 0, or one that the wing table lacks, hides the wing.
    void updateWingMode(int wingId, Sex sex);

    /// The body of a figure that wears no clothes, by class and sex.
    static std::string_view defaultBody(Job job, Sex sex);
};

/// The model picture of a piece for a sex, or empty.
std::string modelPath(const ItemRow& row, Sex sex);

} // namespace jade
