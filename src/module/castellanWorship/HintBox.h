#pragma once

#include "component/Window.h"

namespace jade {

/// Asks before a gold worship, with its price and its experience, and leads a player short of gold to a
/// top-up.
class HintBox : public Window<HintBox> {
public:
    static constexpr auto uiPath = "UI/Prefab/castellanWorship/HintBox";

    /// With `worship` 1 the box closes; otherwise it shows the next gold worship.
    void worshipUpdateInfo(int goldNum, int worship);

private:
    void onInit() override;
    void redraw();
    void onConfirm() const;

    int goldNum_ = 0;
    std::int64_t num_ = 0, exp_ = 0; ///< Of the row last shown.
};

} // namespace jade
