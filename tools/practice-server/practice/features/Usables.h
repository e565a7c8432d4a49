#pragma once

#include "practice/Feature.h"
#include "store/ItemTables.h"

namespace jade::practice {

/// Using an item of the bag. The level and the daily limit are checked here, and the items taken; what the
/// use does is defined by the feature that it belongs to.
class Usables : public Feature<Usables> {
public:
    struct Use {
        const std::string& itemId;
        const ItemRow& row;
        std::int64_t count;
    };
    using Effect = std::function<void(Role&, const Use&)>;

    Usables();

    /// For the items whose `clickClosure` begins with this word. An effect that refuses spends nothing; one
    /// that `paysItself` takes what it costs, and the use takes nothing more.
    static void define(std::string action, Effect effect, bool paysItself = false);
    /// Uses so many of a stack of the bag.
    static void use(Role& role, BagGrid stack, std::int64_t count);
    /// Uses what the role is buying to use at once, as a delivery of `Wallet::payFor`: what a use of so many
    /// from the bag would refuse, this refuses before anything is paid, and otherwise it does what that use
    /// does, without the items ever lying in the bag.
    static void useBought(Role& role, const std::string& itemId, std::int64_t count, bool isBound);

private:
    struct Action {
        Effect effect;
        bool paysItself = false;
    };

    /// Refuses an item that has no use here.
    static const Action& action(std::string_view itemId);
    /// Checks the use, has its effect, and then calls `take` unless the effect has taken what it costs.
    static void apply(Role& role, const std::string& itemId, std::int64_t count,
                      const std::function<void()>& take);

    StringMap<Action> actions_;
};

} // namespace jade::practice
