#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

/// The name over a drop, a portal, a tomb or something to gather.
class OtherNameBar : public NameBarBase {
public:
    static constexpr auto uiPath = "UI/Prefab/OtherNameBar";
    static constexpr NameBarKind kind = NameBarKind::Other;

    OtherNameBar() : NameBarBase(kind) {}
    static OtherNameBar* popInstance() { return pop<OtherNameBar>(); }

    void init(const Base& object, std::optional<Color> color);
    void setName(std::string_view name);

private:
    Ref<UISprite> mineralEffect_;
};

} // namespace jade
