#pragma once

#include "engine/core/Context.h"
#include "store/BagManager.h"

namespace jade {

/// The items that the picker offers, and how they fall into pages. Pages and entries count from 1.
class ChatBagProxy : public Singleton<ChatBagProxy> {
public:
    static constexpr int maxGridTotal = 12;
    /// As many as there are markers, and more than any bag fills.
    static constexpr int maxPageTotal = 10;

    /// Worn pieces go in the order of their areas.
    static void setViewData(ItemList worn);
    /// A bag goes slot by slot, the empty ones too, up to the last that holds something.
    static void setViewData(const ItemStore& bag);

    static int pageCount();
    /// The slots on a page.
    static int getPageTotal(int page);
    /// Null for an empty slot.
    static ItemPtr getViewData(int index);

private:
    static int viewDataLen() { return static_cast<int>(instance().viewData_.size()); }

    ItemList viewData_;
};

} // namespace jade
