#include "practice/features/Attributes.h"

#include "store/LevelTables.h"

namespace jade::practice {
namespace {

struct Totals {
    std::optional<AttrBlock> block;
};

AttrBlock addUp(Role& role) {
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

PRACTICE_FEATURE(Attributes)

} // namespace jade::practice
