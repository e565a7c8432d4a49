#pragma once

#include "component/UIBase.h"

namespace jade {

/// A character's figure in a window: wings, body and weapon, each a picture under "UI/roleModel/". An empty
/// path hides its part.
class RoleModel : public Cell<RoleModel> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/RoleModel";

    void updateWing(std::string_view path);
    /// The hand that holds it is elsewhere on a woman's figure (sex 2).
    void updateWeapon(std::string_view path, int sex = 1);
    void updateBody(std::string_view path);
};

} // namespace jade
