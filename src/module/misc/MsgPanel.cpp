/*
 * Puts one question at a time and leads each of the three buttons to its own callback through
 * `answer`, which then hides the dialog. Showing it again replaces all three callbacks, so one
 * left out becomes empty and does not linger from the question before.
 */
#include "module/misc/MsgPanel.h"

#include "component/Widgets.h"
#include "manager/UIManager.h"

namespace jade {
namespace {

constexpr float messageFontSize = 24;

} // namespace

void MsgPanel::onInit() {
    // The lambdas read the callback members at the tap, so buttons wired once serve whichever
    // question is showing.
    find<Button>("confirm").setClick(this, [this] { answer(onConfirm_); });
    find<Button>("cancel").setClick(this, [this] { answer(onCancel_); });
    find<Button>("close").setClick(this, [this] { answer(onClose_); });
}

void MsgPanel::onShow() {
    updateConfirmText("确 定");
    updateCloseText("取 消");
}

void MsgPanel::showVeiw(std::string_view text, Callback<> onConfirm, Callback<> onCancel,
                        Callback<> onClose) {
    show();
    Text& body = find<Text>("bodyText");
    body.setText(text);
    body.setFontSize(messageFontSize);
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    onClose_ = std::move(onClose);
}

void MsgPanel::updateConfirmText(std::string_view caption) {
    find<Text>("confirm/text").setText(caption);
}

void MsgPanel::updateCloseText(std::string_view caption) {
    find<Text>("cancel/text").setText(caption);
}

void MsgPanel::raiseAboveLayers() {
    UIManager::canvas().addChild(*this);
}

void MsgPanel::answer(const Callback<>& callback) {
    callback();
    hide();
}

} // namespace jade
