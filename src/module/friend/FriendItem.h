#pragma once

#include "component/UIBase.h"

namespace jade {

struct FriendRecord;

/// A row of the friends window.
class FriendItem : public Cell<FriendItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/friend/FriendItem";

    void onInit(const FriendRecord& record);
};

} // namespace jade
