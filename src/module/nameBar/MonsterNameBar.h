#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

class Obj;

/// A monster's name and health.
class MonsterNameBar : public NameBarBase {
public:
    static constexpr auto uiPath = "UI/Prefab/MonsterNameBar";
    static constexpr NameBarKind kind = NameBarKind::Monster;

    MonsterNameBar() : NameBarBase(kind) {}
    static MonsterNameBar* popInstance() { return pop<MonsterNameBar>(); }

    /// White without a colour.
    void init(const Obj& monster, std::optional<Color> color);
};

} // namespace jade
