#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

class ObjHuman;

/// A player's bar.
class NameBar : public NameBarBase {
public:
    static NameBar* popInstance(bool /*notLimit*/) { return nullptr; }
    void init(const ObjHuman&, Color) { notBuiltYet("NameBar.init"); }
    void setNg(double) { notBuiltYet("NameBar.setNg"); }
};

} // namespace jade
