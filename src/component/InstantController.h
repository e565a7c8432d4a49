#pragma once

#include "engine/core/Callback.h"
#include "manager/PoolManager.h"

namespace jade {

/// How the making of a list's items is spread over frames.
struct Pace {
    /// The items made at once, inside the call.
    int beforeTotal = 0;
    /// The frames that pass idle between two later items.
    int intervalFrame = 1;
};

/// Gets each item to place and fill, its number from 1, and whether more will follow.
template <class Item>
using ItemCallback = std::type_identity_t<Callback<Item&, int, bool>>;

/// A hold on the making of a list's items, which goes on over several frames so that none of them stalls:
///
///     creator_ = CreateInstantController(rows_.size(), TYPE_SHOP_ITEM, {this, &Shop::addRow}, {.beforeTotal
///     = 4});
///
/// The work ends with the last item, with `stopCreate`, when its holder is assigned other work, or when the
/// callback's owner is gone. It goes on when nobody holds it.
class InstantController {
public:
    InstantController() = default;
    /// Calls `makeItem(number, more)` `max` times.
    InstantController(std::int64_t max, Callback<int, bool> makeItem, Pace pace);
    InstantController(InstantController&&) = default;
    InstantController& operator=(InstantController&& other);

    /// Does nothing when there is nothing to stop.
    void stopCreate();
    /// True while items remain to be made.
    explicit operator bool() const;

    /// Hands `callback` the items that `make()` gives.
    template <class Item, class Make>
    static InstantController of(std::int64_t max, Make make, ItemCallback<Item> callback, Pace pace) {
        if (!callback) return {};
        const auto makeItem = [make, callback](int number, bool more) { callback(make(), number, more); };
        return {max, {callback.owner(), makeItem}, pace};
    }

private:
    class Creator;

    Ref<Object> creator_;
};

/// Items from a pool, and new ones when it is empty.
template <class Item>
InstantController CreateInstantController(std::int64_t max, const PoolType<Item>& pool,
                                          ItemCallback<Item> callback, Pace pace = {}) {
    const auto make = [pool]() -> Item& { return PoolManager::take(pool); };
    return InstantController::of<Item>(max, make, std::move(callback), pace);
}

/// New items of a cell class: `CreateInstantController<MailItem>(...)`.
template <class Item>
InstantController CreateInstantController(std::int64_t max, ItemCallback<Item> callback, Pace pace = {}) {
    return InstantController::of<Item>(
        max, []() -> Item& { return Item::create(); }, std::move(callback), pace);
}

/// Copies of a template that needs no class, from `pool` first when one is given.
InstantController CreateInstantController(std::int64_t max, std::string_view uiPath,
                                          ItemCallback<Node> callback, Pace pace = {},
                                          std::optional<PoolType<Node>> pool = {});

} // namespace jade
