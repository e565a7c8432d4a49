#pragma once

#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// Keeps the first characters of what an input field holds. The field's own text is never changed.
class InputLimitCotroller final : public ScriptBehaviour {
public:
    /// Takes the place of the field's listeners for changes.
    static InputLimitCotroller& create(Node& field, std::size_t maxCharacters);
    explicit InputLimitCotroller(std::size_t maxCharacters) : maxLimit_(maxCharacters) {}

    const std::string& lastText() const { return lastText_; }
    /// Both take over the field's text as it stands, uncut.
    void initComplete() { updateInputText(); }
    void updateInputText();

private:
    void Awake() override;
    void onValueChanged(const std::string& text);

    std::size_t maxLimit_;
    std::string lastText_;
};

} // namespace jade
