/*
 * Keeps one cached total per role, built when first asked for. The sum starts from the class and
 * level row, and the `AddingAttributes` event then lets other features add their share. A feature
 * whose share changes has to call `refresh`, as `of` goes on returning the old total.
 */
#include "practice/features/Attributes.h"

#include "store/Attributes.h"
#include "store/LevelTables.h"

#include <algorithm>

namespace jade::practice {
namespace {

struct Totals {
    std::optional<AttrBlock> block;
};

AttrBlock addUp(Role& role) {
    // A copy, so that the additions do not reach the table. Job 2 at level 35 reads row "2_35".
    AttrBlock total = *excel::RoleLevel.at(fmt::format("{}_{}", role.job, role.level));
    tell(AddingAttributes{role, total});
    return total;
}

} // namespace

Attributes::Attributes() {
    on<request::roleAttr>(refresh);
    listen<LevelChanged>([](const LevelChanged& change) { refresh(change.role); });
}

const AttrBlock& Attributes::of(Role& role) {
    std::optional<AttrBlock>& block = role.state<Totals>().block;
    if (!block) block = addUp(role);
    return *block;
}

void Attributes::refresh(Role& role) {
    role.state<Totals>().block.reset();
    role.send(server::roleAttr{.attr = of(role)});
}

void Attributes::grant(AttrBlock& total, const AttrBlock& row) {
    for (const Property& property : PROPERTY) {
        // The upper half of a pair is added together with its lower half below, and would count
        // twice here. A row holding 90 and 60 adds 60 to the lower end and 90 to the upper.
        if (property.kind == Property::PairMax) continue;
        if (const Property* upper = property.depend()) {
            const std::int64_t one = property.of(row), other = upper->of(row);
            total.*property.member += std::min(one, other);
            total.*upper->member += std::max(one, other);
        } else {
            total.*property.member += property.of(row);
        }
    }
}

PRACTICE_FEATURE(Attributes)

} // namespace jade::practice
