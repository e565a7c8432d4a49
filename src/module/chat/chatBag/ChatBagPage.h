#pragma once

#include "component/Grid.h"
#include "component/InstantController.h"

namespace jade {

/// Twelve slots of the picker. A click on one shares its item.
class ChatBagPage : public Cell<ChatBagPage> {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/ChatBagPage";

    void viewItemData(int pageIndex);
    void clarData();

private:
    void addSlot(Grid& slot, int number, bool more);
    void onGridClick(int entry);

    int pageIndex_ = 0;
    std::vector<Ref<Grid>> items_;
    InstantController creator_;
};

inline constexpr PoolType<ChatBagPage> TYPE_CHAT_BAG_PAGE{"TYPE_CHAT_BAG_PAGE"};

} // namespace jade
