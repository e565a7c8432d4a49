/*
 * Keeps one list of items for the picker, either worn pieces sorted by place or bag slots with
 * their gaps, and cuts it into pages of twelve.
 */
#include "module/chat/chatBag/ChatBagProxy.h"

namespace jade {
namespace {

/// Pieces in a place that the figure does not have come last, as they stood.
std::pair<int, int> rankOf(const ItemPtr& piece) {
    // Only rings and bracelets have a second position.
    const int positions = piece->bodyId == AREA_RING || piece->bodyId == AREA_BRACELET ? 2 : 1;
    const bool isListed = piece->bodyId >= AREA_WEAPON && piece->bodyId <= AREA_TOJUE2 && piece->posId >= 1 &&
                          piece->posId <= positions;
    if (!isListed) return {AREA_TOJUE2 + 1, 0};
    return {piece->bodyId, piece->posId};
}

} // namespace

void ChatBagProxy::setViewData(ItemList worn) {
    std::ranges::stable_sort(worn, {}, rankOf);
    instance().viewData_ = std::move(worn);
}

void ChatBagProxy::setViewData(const ItemStore& bag) {
    ItemList slots;
    for (const auto& [index, item] : bag) {
        if (index < 1 || index > maxPageTotal * maxGridTotal) continue;
        // Relies on rising indexes: 2 and then 5 grow the list to five slots with gaps left null,
        // while a smaller index after a larger one would cut items off.
        slots.resize(static_cast<std::size_t>(index));
        slots.back() = item;
    }
    instance().viewData_ = std::move(slots);
}

int ChatBagProxy::pageCount() {
    // Rounds up, so 25 entries make 3 pages and none make 0.
    return std::min(maxPageTotal, (viewDataLen() + maxGridTotal - 1) / maxGridTotal);
}

int ChatBagProxy::getPageTotal(int page) {
    // Of 25 entries page 3 holds 1, and a page past the end holds 0.
    return std::clamp(viewDataLen() - (page - 1) * maxGridTotal, 0, maxGridTotal);
}

ItemPtr ChatBagProxy::getViewData(int index) {
    return index >= 1 && index <= viewDataLen() ? instance().viewData_[static_cast<std::size_t>(index - 1)]
                                                : nullptr;
}

} // namespace jade
