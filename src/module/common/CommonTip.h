#pragma once

#include "component/Window.h"

namespace jade {

/// A text in the middle of the screen, which a click anywhere hides.
class CommonTip : public Window<CommonTip> {
public:
    static constexpr auto uiPath = "UI/Prefab/Common/CommonTip";

    /// A written backslash-n breaks the line. The caller shows the window.
    void setText(std::string_view text);

private:
    void onInit() override;
};

} // namespace jade
