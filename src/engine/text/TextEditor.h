#pragma once

#include <string>
#include <string_view>

namespace jade {

/// A text being edited, with its caret and selection. Positions count characters.
class TextEditor {
public:
    /// What may be entered. Whatever breaks a rule is left out.
    struct Rules {
        std::size_t characterLimit = 0; ///< 0 for none.
        bool multiLine = false;
        bool digitsOnly = false;
    };

    /// Replaces the whole text, and puts the caret at its end.
    void assign(std::string_view text);
    /// Types over the selection. A text of which nothing may be entered leaves the selection alone.
    void insert(std::string_view text);
    /// Both erase the selection, or else the character on their side of the caret.
    void eraseBackward();
    void eraseForward();

    /// With `select`, the selection's other end stays where it is.
    void moveTo(std::size_t position, bool select = false);
    void moveLeft(bool select);
    void moveRight(bool select);
    void selectAll();

    const std::u32string& characters() const { return characters_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;

    Rules rules;

private:
    bool allows(char32_t character) const;
    void eraseSelection();

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

} // namespace jade
