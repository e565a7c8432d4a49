#pragma once

#include "component/Window.h"

namespace jade {

/// Asks the player for a line of text.
class InputPanel : public Window<InputPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/inputPanel";

    /// Closing the dialog counts as cancelling it. A callback runs before the dialog hides.
    void showVeiw(Callback<const std::string&> onConfirm, Callback<> onCancel = {});
    /// In characters. It holds until the next showing, so set it after `showVeiw`.
    void setLimit(std::size_t limit);
    /// Says what is asked for: the dialog's title, and the hint in the empty field. Like the limit, it holds
    /// until the next showing.
    void setPrompt(std::string_view title, std::string_view hint);

private:
    void onInit() override;
    void confirm();
    void cancel();

    Callback<const std::string&> onConfirm_;
    Callback<> onCancel_;
};

} // namespace jade
