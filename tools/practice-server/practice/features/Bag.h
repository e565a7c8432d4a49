#pragma once

#include "common/RewardItem.h"
#include "practice/Feature.h"

namespace jade::practice {

/// What a role carries, and what it keeps in its two warehouses. Every change is told to the client, and
/// whatever is refused changes nothing.
class Bag : public Feature<Bag> {
public:
    /// By slot, from 1.
    using Stacks = std::map<std::int64_t, BagGrid>;
    using Credit = std::function<void(Role&, std::int64_t count)>;

    Bag();

    // By item, in the bag.

    /// Gives any item, the currencies and experience too. Refuses when the item is unknown or the bag has no
    /// room for all of it.
    static void give(Role& role, std::string_view itemId, std::int64_t count = 1, bool isBound = false);
    /// The entries that are for the role's class: all of them, or none.
    static void give(Role& role, const RewardList& rewards);
    /// Refuses when the bag holds too few.
    static void take(Role& role, std::string_view itemId, std::int64_t count = 1);
    static std::int64_t count(Role& role, std::string_view itemId);
    /// Has `give` hand an item such as "item_ghost" to the feature that counts it, and not to the bag.
    static void keepAsAmount(std::string itemId, Credit credit);

    // By stack.

    static const Stacks& stacks(Role& role, BagKind kind = BagKind::Bag);
    static int freeSlots(Role& role, BagKind kind = BagKind::Bag);
    /// These two refuse when there is no such stack.
    static BagGrid at(Role& role, std::int64_t index, BagKind kind = BagKind::Bag);
    static BagGrid byKey(Role& role, std::string_view grid, BagKind kind = BagKind::Bag);
    /// Adds a stack with its binding, expiry and upgrades; its key and slot are chosen here.
    static void put(Role& role, const BagGrid& stack, BagKind kind = BagKind::Bag);
    /// Takes so many from a slot, or else all, and gives back what was taken.
    static BagGrid remove(Role& role, std::int64_t index, std::optional<std::int64_t> count = {},
                          BagKind kind = BagKind::Bag);
    /// Puts a changed stack in the place of the one in its slot.
    static void update(Role& role, const BagGrid& stack, BagKind kind = BagKind::Bag);
    static void move(Role& role, std::int64_t index, BagKind from, BagKind to);

    /// Today's uses by group or item. They reach the client with the bag's next change.
    static std::map<std::string, int>& usesToday(Role& role);

private:
    /// Changes `store` to hold the stack too, and gives the stacks that differ. A new stack gets a new key,
    /// or with `keepsKey` the first one gets that of `stack`.
    std::vector<BagGrid> pack(Stacks& store, BagKind kind, const BagGrid& stack, bool keepsKey = false);
    void onSort(Role& role, const request::bagSort& request);

    StringMap<Credit> amounts_;
    std::int64_t stacksMade_ = 0;
};

} // namespace jade::practice
