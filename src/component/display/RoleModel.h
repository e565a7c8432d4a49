#pragma once

#include "component/UIBase.h"

#include <cstdint>
#include <string>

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
    /// All three parts by the names of their models. A body or weapon of 0 or less, or an empty wing, hides
    /// that part, so that nothing of an earlier figure stays.
    void dress(std::int64_t body, std::int64_t weapon, std::string_view wing, int sex = 1);

    /// The picture of a model: "UI/roleModel/" and its name.
    static std::string pictureOf(std::string_view model);
};

} // namespace jade
