/*
 * Fills a box with a gift's drop list for the player's job and turns a tapped choice into a use
 * request. openGift stores the gift in useData_, onOpenGift reads it and onHide drops it.
 */
#include "module/giftOpen/GiftOpenPanel.h"

#include "common/Drop.h"
#include "component/Widgets.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {

void GiftOpenPanel::onInit() {
    find<Button>("Close").setClick(this, &GiftOpenPanel::hide);
}

void GiftOpenPanel::openGift(const std::string& grid, const std::string& id, std::int64_t cnt) {
    GiftOpenPanel& box = instance();
    box.fill({grid, id, cnt});
    box.show();
}

void GiftOpenPanel::fill(UseData data) {
    itemList_.clear();
    // The id is read here, before data is moved from below.
    const std::optional<RewardList> list = drop::getDrop(PlayerManager::player().job, data.id);
    useData_ = std::move(data);
    if (!list) return;
    Node& content = find<ScrollView>("Scroll").content();
    // Three items get the indices 1, 2 and 3.
    for (std::size_t place = 0; place < list->size(); ++place)
        itemList_.add(content).onInit({(*list)[place], static_cast<std::int64_t>(place) + 1});
    find<ScrollView>("Scroll").scrollToTop();
}

void GiftOpenPanel::onOpenGift(std::int64_t index) {
    if (!useData_) return;
    // One request takes one choice of one gift, whatever count the tips showed.
    Msg::itemUse1(useData_->grid, useData_->id, index);
    // Must follow the request, since onHide resets useData_.
    hide();
}

void GiftOpenPanel::onHide() {
    useData_.reset();
    itemList_.clear();
}

} // namespace jade
