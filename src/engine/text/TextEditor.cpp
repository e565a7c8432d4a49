/*
 * Edits a row of characters between two positions, `anchor_` and `caret_`, with nothing selected
 * where they are equal. Typing and erasing end in `moveTo`, which keeps the caret within the text,
 * and erasing a single character first selects it.
 */
#include "engine/text/TextEditor.h"

#include "engine/core/Utf8.h"

namespace jade {
namespace {

/// A field without a limit of its own still must not swallow a clipboard of any size.
constexpr std::size_t mostCharacters = 16'000;

} // namespace

bool TextEditor::allows(char32_t character) const {
    // Overrules `multiLine`: a line feed is not a digit.
    if (rules.digitsOnly) return character >= U'0' && character <= U'9';
    return character == U'\n' ? rules.multiLine : character >= U' ' && character != U'\x7f';
}

void TextEditor::assign(std::string_view text) {
    characters_.clear();
    // The old caret may lie past the end of the emptied text, and `insert` returns early when
    // nothing may be entered.
    moveTo(0);
    insert(text);
}

void TextEditor::insert(std::string_view text) {
    std::u32string entered = unicode::decode(text);
    std::erase_if(entered, [this](char32_t character) { return !allows(character); });
    if (entered.empty()) return;

    // Goes first, so that the selection's room counts. With a limit of 5, and 2 of 4 characters
    // selected, 3 can be entered.
    eraseSelection();
    const std::size_t limit = rules.characterLimit > 0 ? rules.characterLimit : mostCharacters;
    entered.resize(std::min(entered.size(), limit - std::min(limit, characters_.size())));
    characters_.insert(caret_, entered);
    moveTo(caret_ + entered.size());
}

void TextEditor::eraseSelection() {
    characters_.erase(selectionBegin(), selectionEnd() - selectionBegin());
    moveTo(selectionBegin());
}

void TextEditor::eraseBackward() {
    // At the start of the text this selects nothing, and nothing is erased.
    if (!hasSelection()) moveLeft(true);
    eraseSelection();
}

void TextEditor::eraseForward() {
    if (!hasSelection()) moveRight(true);
    eraseSelection();
}

void TextEditor::moveTo(std::size_t position, bool select) {
    caret_ = std::min(position, characters_.size());
    if (!select) anchor_ = caret_;
}

void TextEditor::moveLeft(bool select) {
    if (hasSelection() && !select) return moveTo(selectionBegin());
    moveTo(caret_ > 0 ? caret_ - 1 : 0, select);
}

void TextEditor::moveRight(bool select) {
    if (hasSelection() && !select) return moveTo(selectionEnd());
    moveTo(caret_ + 1, select);
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = characters_.size();
}

std::string TextEditor::selectedText() const {
    return unicode::encode(characters_.substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

} // namespace jade
