/*
 * Runs a dialog for one text: `showVeiw` opens it with new callbacks, an empty field and the
 * default limit and wording, and a button then calls one callback and hides it. The cancel and
 * close buttons share one path.
 */
#include "module/misc/InputPanel.h"

#include "component/Widgets.h"
#include "engine/ui/InputField.h"

namespace jade {
namespace {

constexpr std::size_t defaultLimit = 999;
constexpr std::string_view defaultTitle = "请输入", defaultHint = "点击输入";

} // namespace

void InputPanel::onInit() {
    find<Button>("confirm").setClick(this, &InputPanel::confirm);
    find<Button>("cancel").setClick(this, &InputPanel::cancel);
    find<Button>("close").setClick(this, &InputPanel::cancel);
}

void InputPanel::showVeiw(Callback<const std::string&> onConfirm, Callback<> onCancel) {
    show();
    find<InputField>("Input").setText("");
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    setLimit(defaultLimit);
    setPrompt(defaultTitle, defaultHint);
}

void InputPanel::setLimit(std::size_t limit) {
    find<InputField>("Input").setCharacterLimit(limit);
}

void InputPanel::setPrompt(std::string_view title, std::string_view hint) {
    find<Text>("title").setText(title);
    find<Text>("Input/Placeholder").setText(hint);
}

void InputPanel::confirm() {
    const std::string text = find<InputField>("Input").text(); // The callback may empty the field.
    // Hiding comes last, so a callback that called `showVeiw` here would see its new question
    // hidden at once.
    onConfirm_(text);
    hide();
}

void InputPanel::cancel() {
    onCancel_();
    hide();
}

} // namespace jade
