/*
 * Mirrors an input field's text into `lastText_`, cut to the limit whenever the field reports a
 * change.
 */
#include "component/InputLimitCotroller.h"

#include "engine/ui/InputField.h"
#include "utils/StringUtil.h"

namespace jade {

InputLimitCotroller& InputLimitCotroller::create(Node& field, std::size_t maxCharacters) {
    return field.addComponent<InputLimitCotroller>(maxCharacters);
}

void InputLimitCotroller::Awake() {
    node().get<InputField>().setValueChanged(this, &InputLimitCotroller::onValueChanged);
}

// Reads the field directly, so the result may be longer than `maxLimit_` until the next change.
void InputLimitCotroller::updateInputText() {
    lastText_ = node().get<InputField>().text();
}

void InputLimitCotroller::onValueChanged(const std::string& text) {
    lastText_ = StringUtil::makeChineseFixLen(text, maxLimit_);
}

} // namespace jade
