#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"

namespace jade {

/// The line that tells of one attribute's change.
class TipAttrItem : public Cell<TipAttrItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/TipAttrItem";

    void onInit(std::string_view value, std::optional<std::string_view> maxValue, std::optional<bool> up,
                std::string_view assetId);
    /// Stands in the column for a while, then leaves it, rises, fades, and returns to its pool.
    void showIn(Node& column);

private:
    void leaveColumn();
    void rise(float startY, float progress);
    void park();
};

inline constexpr PoolType<TipAttrItem> TYPE_TIP_ATTR{"TYPE_TIP_ATTR"};

/// Shows the child "up", the child "down" or neither.
void showChangeArrow(const Node& holder, std::optional<bool> up);

} // namespace jade
