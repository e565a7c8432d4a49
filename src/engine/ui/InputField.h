#pragma once

#include "engine/input/Keyboard.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/Selectable.h"

namespace jade {

class Text;

/// A box to type in. It shows what is typed in its child "Text", which it scrolls inside that child's parent,
/// and shows its child "Placeholder", if there is one, while it is empty.
///
/// An edit ends with Escape, with Return in a field of one line, with a press anywhere else, or when the
/// field is hidden.
class InputField final : public Selectable, public TypingHandler {
public:
    InputField() { darkensWhenHeld = false; }

    /// Both replace every listener, and take what makes a Callback.
    template <class... Parts>
    void setEndEdit(Parts&&... parts) {
        onEndEdit.set({std::forward<Parts>(parts)...});
    }
    template <class... Parts>
    void setValueChanged(Parts&&... parts) {
        onValueChanged.set({std::forward<Parts>(parts)...});
    }

    const std::string& text() const { return text_; }
    /// Keeps to the field's rules as typing does. Listeners hear a change at once.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    const TextEditor::Rules& rules() const { return editor_.rules; }
    /// Rules hold for what is entered from now on.
    void setRules(const TextEditor::Rules& rules);
    /// 0 for none.
    void setCharacterLimit(std::size_t limit) { editor_.rules.characterLimit = limit; }

    /// Starts an edit, with the caret after the last character.
    void focus();
    bool isFocused() const { return Keyboard::instance().focus() == this; }

    bool wants(PointerEventType type, const Pointer& pointer) const override;
    void onPointer(PointerEventType type, const Pointer& pointer) override;
    void onKey(Key key) override;
    void onText(std::string_view text) override;
    void onComposition(std::string_view text, int caret) override;
    void onFocusLost() override;
    Rect caretRect() const override;

    Signal<> onEndEdit;
    Signal<const std::string&> onValueChanged;
    /// Shows a dot for each character, and lets nothing be copied.
    bool password = false;

private:
    Text& label() const;
    void onShortcut(Key key);
    void moveCaret(Key key, bool select);
    /// Shows the editor's state, and tells the listeners if its text has changed.
    void edited();
    void show();
    void scrollToCaret();
    void showMarks();
    /// In the text as shown, which includes the composition.
    std::size_t shownCaret() const { return editor_.caret() + compositionCaret_; }

    TextEditor editor_;
    std::string text_;
    std::u32string composition_;
    std::size_t compositionCaret_ = 0;
};

} // namespace jade
