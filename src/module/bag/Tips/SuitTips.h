#pragma once

#include "component/Window.h"

namespace jade {

/// Explains a set bonus. The character window composes the texts; this one only grows to hold them.
class SuitTips : public Window<SuitTips> {
public:
    static constexpr auto uiPath = "UI/Prefab/itemTip/SuitTip";

    /// A written backslash-n breaks the line.
    void updateSuitData(std::string_view title, std::string_view description, std::string_view current,
                        std::string_view next);

private:
    void onInit() override;

    // The heights that the template was laid out for.
    float describeHeight_ = 0, bonusHeight_ = 0, boxHeight_ = 0, windowHeight_ = 0;
};

} // namespace jade
