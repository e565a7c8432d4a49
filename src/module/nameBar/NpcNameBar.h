#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

class ObjNpc;

/// An NPC's bar.
class NpcNameBar : public NameBarBase {
public:
    static NpcNameBar* popInstance() { return nullptr; }
    void init(const ObjNpc&) { notBuiltYet("NpcNameBar.init"); }
    void setNpcState(int) { notBuiltYet("NpcNameBar.setNpcState"); }
};

} // namespace jade
