#pragma once

#include "component/Window.h"

namespace jade {

class Text;

/// The banner that the queued notices cross from right to left, one after another. It only switches its node
/// on and off, so the main screen and the tutorial never take it for a window.
class NoticeSystemPanel : public Window<NoticeSystemPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/NoticeSystem/NoticeSystemPanel";

    /// Starts on the queue, unless a text is crossing.
    void showNotice();
    void clearData();

private:
    void onInit() override;
    void onShowNotice();
    void moveText(float startX, float rate);

    Ref<Text> text_;
    bool isShowing_ = false;
};

} // namespace jade
