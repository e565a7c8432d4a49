#pragma once

#include "component/Window.h"

namespace jade {

/// Asks the player to confirm something.
///
///     MsgPanel::instance().showVeiw("确定要退出行会吗?", [] { Msg::guildQuit(); });
class MsgPanel : public Window<MsgPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/msgPanel";

    /// Takes the place of an earlier question, whose callbacks are never called. A callback runs before the
    /// dialog hides, so it cannot ask the next question itself.
    void showVeiw(std::string_view text, Callback<> onConfirm = {}, Callback<> onCancel = {},
                  Callback<> onClose = {});
    /// Both captions hold until the next showing, so set them after `showVeiw`.
    void updateConfirmText(std::string_view caption);
    /// The caption of the cancel button.
    void updateCloseText(std::string_view caption);
    /// Puts the dialog over every layer, the login windows' too, where closing all windows does not reach it.
    void raiseAboveLayers();

private:
    void onInit() override;
    void onShow() override;
    void answer(const Callback<>& callback);

    Callback<> onConfirm_;
    Callback<> onCancel_;
    Callback<> onClose_;
};

} // namespace jade
