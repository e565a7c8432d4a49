#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"

namespace jade {

/// A row of the demon invasion's ranking, in the colour of its place.
class LeftItem : public Cell<LeftItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/demonIntrude/LeftItem";

    void onInit(int rank, std::string_view name, std::int64_t score);
};

inline constexpr PoolType<LeftItem> TYPE_LEFT_ITEM{"TYPE_LEFT_ITEM"};

} // namespace jade
