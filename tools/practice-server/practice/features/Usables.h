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

private:
    struct Action {
        Effect effect;
        bool paysItself = false;
    };

    StringMap<Action> actions_;
};

} // namespace jade::practice
