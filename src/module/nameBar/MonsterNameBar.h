#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

class ObjMonster;

/// A monster's bar.
class MonsterNameBar : public NameBarBase {
public:
    static MonsterNameBar* popInstance() { return nullptr; }
    void init(const ObjMonster&, std::optional<Color>) { notBuiltYet("MonsterNameBar.init"); }
};

} // namespace jade
