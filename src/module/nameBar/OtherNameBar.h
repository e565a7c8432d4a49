#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

/// The name over a drop, a portal, a tomb or something to gather.
class OtherNameBar : public NameBarBase {
public:
    static OtherNameBar* popInstance() { return nullptr; }
    void init(const Base&, std::optional<Color>) { notBuiltYet("OtherNameBar.init"); }
    void setName(std::string_view) { notBuiltYet("OtherNameBar.setName"); }
};

} // namespace jade
